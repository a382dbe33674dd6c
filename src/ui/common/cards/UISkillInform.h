#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct TSkill;

/// Describes a skill. Every widget is optional, so the same card serves a full sheet and a bare icon.
class UISkillInform final : public Component {
public:
    void SetSkillInform(int inSkillID);
    /// Without a row the card stays as it is.
    void SetSkillInform(const TSkill* inSkill);

    const TSkill* skillTable = nullptr;

private:
    void SetInform();

    Ref<Sprite> skillIcon, buffIcon, buffIcon2, outLine;
    Ref<Label> skillName, skillDesc, skillCoolTime, skillNeedStemina, skillBuff, skillAttackType;
    Ref<Sprite> damageMeter, holdingMeter, roundUpMeter, deleyMeter;

    COMPONENT(UISkillInform, Component, skillIcon, buffIcon, buffIcon2, skillName, skillDesc, skillCoolTime,
              skillNeedStemina, skillBuff, skillAttackType, outLine, damageMeter, holdingMeter, roundUpMeter,
              deleyMeter)
};
