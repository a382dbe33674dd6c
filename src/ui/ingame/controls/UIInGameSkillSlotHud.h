#pragma once

#include "actors/combat/ActorSkillBase.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class UICustomButton;
class UIInGameSkillHud;
class UISkillInform;

/// One skill button, with its cool time and its charge.
class UIInGameSkillSlotHud final : public Component {
public:
    /// Without a skill the button does nothing.
    void SetInit(SkillPtr inSkill, UIInGameSkillHud& inEventSender);
    void OnStartSkill();
    /// The whole part is the level reached, the fraction the way to the next.
    void OnBuildUp(float inCharge);

    int skillID = 0;

private:
    Routine Cor_CheckCoolTime();
    void ShowChargeLevel(int inLevel);

    Ref<UISkillInform> skillInform;
    Ref<Sprite> skillRoot;
    Ref<SceneObject> disableMark;
    Ref<UICustomButton> customButton;
    Ref<Sprite> coolTimeImg;
    Ref<Label> coolTimeLabel;
    Ref<Sprite> buildUpImg, buildUpGaugeImg;
    SkillPtr skillData;
    float curBuildUp = 0;

    COMPONENT(UIInGameSkillSlotHud, Component, skillInform, skillRoot, disableMark, customButton, coolTimeImg,
              coolTimeLabel, buildUpImg, buildUpGaugeImg)
};
