/*
 * Writes one passive's standing into the detail panel in a single pass, reading the level, costs
 * and lock anew on each call. It keeps no selection of its own, so the panel stays as it was until
 * the next call.
 */
#include "ui/ingame/passive/UIPassiveInform.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/passive/PassiveStanding.h"

REGISTER_COMPONENT(UIPassiveInform)

void UIPassiveInform::UpdateInform(GameDefine::PassiveType inPassiveType) {
    const PassiveStanding passive(inPassiveType);
    passiveImg->SetSprite(passive.table.passiveImg);
    nameLabel->SetText(LocaleText(passive.table.passiveName));
    descLabel->SetText(LocaleText(passive.table.passiveDesc));
    curlevelLabel->SetText(LevelText(passive.level));
    curStatLabel->SetText(passive.EffectText(passive.level));

    const bool isMax = passive.IsMaxLevel();
    maxLevelMark->SetActive(isMax);
    nextLevelLabel->Object().SetActive(!isMax);
    // Costs are asked for only below the top level; at the top both labels are blanked, or the
    // last passive's prices would stay.
    needCubeLabel->SetText(isMax ? "" : std::to_string(passive.NeedGold()));
    needPointLabel->SetText(isMax ? "" : std::to_string(passive.NeedPoint()));
    if (!isMax) {
        nextLevelLabel->SetText(LevelText(passive.level + 1));
        nextStateLabel->SetText(passive.EffectText(passive.level + 1));
    }

    closeMark->SetActive(passive.IsLocked());
    // The unlocking passive is looked up only while locked, since a passive without a condition
    // may name none.
    if (passive.IsLocked()) {
        closePassiveTypeLabel->SetText(LocaleText(PassiveStanding(passive.table.openPassiveType).table.passiveName));
        closeLevelLabel->SetText(LevelText(passive.table.openLevel));
    }
}
