#pragma once

#include <vector>

#include "actors/combat/ActorSkillBase.h"
#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class AGoddessActor;
class AHeroActor;
class UICustomButton;
class UIInGameSkillSlotHud;

/// The attack, dodge and skill buttons. They only ask the hero; its AI states decide what happens.
class UIInGameSkillHud final : public Component {
public:
    /// Binds the buttons to the skills that the hero has now.
    void SetInit();
    void StartSkill(const GameStruct::SkillData& inSkill);
    void SkillBuildUp(int inSkillID, float inCharge);
    void EnableSkillHud(GameDefine::EnableSkillHudType inType);

    // From a button that has a skill
    void OnPressStartSkillHud(const SkillPtr& inSkill);
    void OnPressSkillHud(const SkillPtr& inSkill);
    void OnPressEndSkillHud(const SkillPtr& inSkill);

private:
    UIInGameSkillSlotHud* FindSkillSlot(int inSkillID) const;
    void OnPressAvoid(const SkillPtr& inAvoidSkill);
    void OnPressNormalSkill();

    Ref<UICustomButton> normalSkillButton;
    std::vector<Ref<UIInGameSkillSlotHud>> activeSkillSlotHuds;
    Ref<UIInGameSkillSlotHud> avoidSkillSlotHud;
    std::vector<Ref<SceneObject>> disableSkillMark;  // the first greys the attack button
    Ref<AHeroActor> actor;
    Ref<AGoddessActor> goddess;
    SkillPtr normalSkillData;

    COMPONENT(UIInGameSkillHud, Component, normalSkillButton, activeSkillSlotHuds, avoidSkillSlotHud, disableSkillMark)
};
