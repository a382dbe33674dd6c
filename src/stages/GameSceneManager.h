#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "engine/scene/ComponentKind.h"

class AActorBase;
class AGoddessActor;
class AHeroActor;
class AUnitActor;
class BulletTimer;
class DropItemObject;
class InGameCamera;
class RoomFinder;
class UIInGameManager;
struct TStage;

namespace GameStruct {
struct SkillData;
}

/// The hub of a playable scene: it runs the start-up, hears from actors and windows, and is the one way out.
/// Each scene holds one of a derived kind.
class GameSceneManager : public Singleton<GameSceneManager> {
public:
    void OnFirstFrame() override;

    // Hooks of the stage kinds
    virtual ::RoomFinder* RoomFinder() const { return nullptr; }
    virtual void SetInitStage() {}
    virtual void OnBossStageEnter() {}
    virtual void OnBossStageStart() {}
    virtual void OnCraftMonsterSummon() {}
    virtual void OnHeroLevelUp() {}
    /// After each line of the cut-scene window, and when it closes.
    virtual void OnTalkSpeakersChanged() {}
    virtual void OnMonsterLevelUp() {}
    virtual void OnMoveHero(const Vec3& inPos);
    virtual void StartSkill(AUnitActor* inActor, const std::shared_ptr<GameStruct::SkillData>& inSkill);
    virtual void ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState);
    virtual void OnDieActor(AActorBase* inActor);
    virtual void GetItem(DropItemObject* inDrop);
    virtual void EnterNextStagePortal(SceneObject& inPortal);

    // Loot, by DropItem row. Only a monster's list is rolled.
    void MakeDropItem(const std::vector<int>& inDropIDs, const Vec3& inPos);
    void MakeDropItem(int inDropID, const Vec3& inPos);
    void MakeDropItem(const AActorBase& inMonster);

    void UpdateHitSound();
    /// After a change to what the hero's stats are made of; nothing while the scene has no hero.
    void UpdateHeroStat();
    void ShakeCamera(float inAmount, float inDuration);
    void ZoomCamera(float inZoom, float inSpeed);
    void SetWinCamera();
    /// Fades out in scaled time, empties the pools and loads. A second call replaces the first.
    void LoadScene(const std::string& inSceneName);

    /// Makes the battle screen unless one is alive.
    static void EnsureInGameUI();

    Ref<UIInGameManager> ingameUIManager;
    Ref<InGameCamera> inGameCamera;
    Ref<BulletTimer> bulletTimer;
    Ref<AHeroActor> heroActor;
    Ref<AGoddessActor> goddessActor;
    const TStage* stageTable = nullptr;
    std::string hitSoundName;
    bool disableBackKey = false;

protected:
    static constexpr float MusicVolume = 0.3f;

    // Steps that the kinds' set-ups share
    void SetUI();
    void PlayStageMusic() const;
    /// Builds the player's hero on the hero object of the scene.
    void CreateHero();
    /// Hit points and stamina, as the previous stage left them.
    void ApplyCarriedCondition();
    void ShowUpHero();
    void FollowHero();
    void MakeGodness(const Vec3& inPos);
    /// An analytics event about the dungeon in play, valued with the hero's growth.
    static void ReportDungeonEvent(const std::string& inName);

private:
    Routine Cor_Start();
    Routine Cor_MoveNextStage();
    Routine Cor_Load(std::string inSceneName);
    void BookHeroDeath();
    void BookKill(const AActorBase& inVictim);

    COMPONENT(GameSceneManager, Component, inGameCamera, bulletTimer, heroActor)
};
