#pragma once

#include <vector>

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class ClipPlayer;
class Label;
class Sprite;
class UICustomButton;
class UISkillInform;
class UIWorldDungeonScreen;
class UIWorldSkillCollection;
class UIWorldSkillManager;
struct TSkill;

/// A skill by its name, with a mark for the chosen one.
class UIWorldSelectSkillSlot final : public Component {
public:
    void SetInit(UIWorldSkillManager& inEventSender, int inSkillID);
    void SetInform();
    void SetSelectMark(bool isActive);

    int skillID = 0;

private:
    Ref<Sprite> skillImg;
    Ref<Label> skillName;
    Ref<Button> slotButton;
    Ref<SceneObject> selectMark;
    const TSkill* skillTable = nullptr;

    COMPONENT(UIWorldSelectSkillSlot, Component, skillImg, skillName, slotButton, selectMark)
};

/// The dungeon screen's skill view: the hero's three skills for the next run, shown off on request and rerolled for
/// free with a roll of three dice.
class UIWorldSkillManager final : public Component, public IBackKeyPopUp {
public:
    /// Takes the pool of skills once; it only changes when a run is booked, outside the lobby.
    void SetInit(UIWorldDungeonScreen& inEventSender, AHeroActor& inTarget);
    void ShowSkillWIndow();
    void DisableWindow();
    /// One level up: out of the collection open over the view, as its close button, else to the dungeon view.
    void BackKeyResponse() override;
    void OnDungeonScreenBtn();
    void OnPressSlot_1() { OnPressSlot(0); }
    void OnPressSlot_2() { OnPressSlot(1); }
    void OnPressSlot_3() { OnPressSlot(2); }
    void OnPressEnd();
    void OnChangeRandomSkill();
    void OnCollectionBtn();
    void OnModelDrag(Vec2 inDelta);
    void OnDisable() override;

    bool isDiceDirection = false;  // while the dice roll

private:
    /// How the layout left one object below the dice, so that a roll cut short can put it back.
    struct RestPose {
        Ref<SceneObject> object;
        Transform local;
        bool isActive = true;
    };

    void OnPressSlot(int inSlot);
    Routine Cor_CheckSkillEnd();
    Routine Cor_DiceDirection();
    /// Ends a roll at once, with the dice at rest on the new skills.
    void FinishRoll();
    void ShowNewSkills();

    Ref<SceneObject> skillRoot;
    Ref<UIWorldSkillCollection> skillCollect;
    Ref<UICustomButton> modelDrag;
    Ref<ClipPlayer> diceAnim;
    std::vector<Ref<UISkillInform>> skillInforms;
    std::vector<Ref<UICustomButton>> skillBtns;
    std::vector<Ref<Sprite>> randomDiceImg;  // the hero's skills
    std::vector<Ref<Sprite>> otherDiceImg;   // shown only while rolling
    Ref<Button> dungeonBtn, changeSkillButton, skillCollectionButton;
    Ref<AHeroActor> target;
    std::vector<int> selectSkillIDs;
    std::vector<int> randomSkillIDs;  // the pool
    std::vector<RestPose> diceRest;
    Ref<UIWorldDungeonScreen> eventSender;

    COMPONENT(UIWorldSkillManager, Component, skillRoot, skillCollect, modelDrag, diceAnim, skillInforms, skillBtns,
              randomDiceImg, otherDiceImg, dungeonBtn, changeSkillButton, skillCollectionButton)
};
