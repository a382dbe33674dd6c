/*
 * Fills a skill card from a table row, given directly or looked up by ID. The row is remembered in
 * skillTable, and SetInform then writes icons, texts, meters and outline from it. Absent widgets
 * are skipped.
 */
#include "ui/common/cards/UISkillInform.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/OptionalWidgets.h"

REGISTER_COMPONENT(UISkillInform)

namespace {

constexpr int meterWidth = 31;  // for each point
constexpr Color NoneColor = Color::Hex(0xffffff);
constexpr Color RedColor = Color::Hex(0xff4141);
constexpr Color BlueColor = Color::Hex(0x4141ff);

void FillMeter(Sprite* ioMeter, int inPoints) {
    // The width grows linearly with the points: 3 points give 3 * 31 = 93, and 0 points give no
    // width.
    if (ioMeter) ioMeter->size.x = static_cast<float>(inPoints * meterWidth);
}

}  // namespace

void UISkillInform::SetSkillInform(int inSkillID) {
    SetSkillInform(LocalPlayer::TableManager().skillData[inSkillID]);
}

void UISkillInform::SetSkillInform(const TSkill* inSkill) {
    if (!inSkill) return;
    // Stored before SetInform, which takes no argument and dereferences this pointer.
    skillTable = inSkill;
    SetInform();
}

void UISkillInform::SetInform() {
    const TSkill& skill = *skillTable;
    FillSprite(skillIcon, skill.skillImg);
    FillLabel(skillName, LocaleText(skill.skillName));
    FillLabel(skillDesc, LocaleText(skill.skillDesc));
    FillLabel(skillCoolTime, Text::FromFloat(skill.coolTime));
    FillLabel(skillNeedStemina, Text::FromFloat(skill.needStemina));
    FillLabel(skillBuff, StaticFunction::GetBuffName(skill.buff));
    FillLabel(skillAttackType, StaticFunction::GetSkillAttackTypeName(skill.attackType));
    FillBuffIcon(buffIcon, skill.buff);
    FillBuffIcon(buffIcon2, skill.buff2);
    FillMeter(damageMeter, skill.damage);
    FillMeter(holdingMeter, skill.holding);
    FillMeter(roundUpMeter, skill.roundUp);
    FillMeter(deleyMeter, skill.delay);

    // The outline is tested here because it is tinted directly, without one of the null-checking
    // helpers. It comes last, so returning early skips nothing else.
    if (!outLine) return;
    switch (skill.skillColor) {
        case GameDefine::SkillColor::Red: outLine->color = RedColor; break;
        case GameDefine::SkillColor::Blue: outLine->color = BlueColor; break;
        case GameDefine::SkillColor::None: outLine->color = NoneColor; break;
    }
}
