#pragma once

#include <map>
#include <vector>

#include "stages/GameSceneManager.h"

class Button;
class TutoMonsterBuilder;
class TutorialMovePortal;

/// The goddess's lessons: seven yards, each opened by doing what the one before it taught.
class GameSceneTutoManager final : public GameSceneManager {
public:
    static constexpr int StepCount = 7;
    static constexpr int PortalCount = 6;

    void SetInitStage() override;
    void OnMoveHero(const Vec3& inPos) override;
    void StartSkill(AUnitActor* inActor, const std::shared_ptr<GameStruct::SkillData>& inSkill) override;
    void ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState) override;
    /// A foe's death pays as in a dungeon, by the stage row's drops: the goddess promises cubes for kills.
    void OnDieActor(AActorBase* inActor) override;

    /// Shows portal 1 to 6; any other number does nothing.
    void OpenPortalEnter(int inPortal);
    /// Ends every step's conversation: the goddess's bubbles of that step follow.
    void StartTutoDialog();

    int tutoStep = 0;    // 1 to 7 once set up
    int taughtStep = 0;  // the last step whose lines she has said to the end

private:
    void MakeHero();
    void MakeMonster();
    void MakeGodness();
    void PlayStepConversation();
    Routine Cor_TutoDialog(int inStep);
    void OnLobbyBtn();
    void OnConfirmBtn();
    bool IsLessonUnmet(const AUnitActor* inActor, const std::shared_ptr<GameStruct::SkillData>& inSkill,
                       int inStep) const;
    void SayAgainWhatOpensTheWay(int inLineID);
    /// The reminder goes once the way opens, if she is saying it.
    void TakeDownReminder();

    std::vector<Ref<TutorialMovePortal>> movePortal;  // portal n is entry n - 1
    std::vector<Ref<TutoMonsterBuilder>> totuMonsters;
    Ref<Button> lobbyBtn;
    bool isReminding = false;  // her bubble is a reminder of what opens the way
    /// Her figure in the talks' window, and where she stands there in the talk that opens a step, where the yard
    /// behind her needs her elsewhere than her own place.
    Ref<SceneObject> goddessSpeaker;
    std::map<int, Vec3> goddessTalkPlaces;
    Vec3 goddessOwnPlace{0};

    COMPONENT(GameSceneTutoManager, GameSceneManager, movePortal, totuMonsters, lobbyBtn, goddessSpeaker,
              goddessTalkPlaces)
};
