/*
 * Joins a passive's table row with its level in the current run, read once at construction, so the
 * level does not follow later changes to the run.
 */
#include "ui/ingame/passive/PassiveStanding.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"

PassiveStanding::PassiveStanding(GameDefine::PassiveType inType)
    : table(*LocalPlayer::TableManager().passiveData.at(inType)), level(LocalPlayer::Run().heroPassive[inType]) {}

bool PassiveStanding::IsLocked() const {
    // Max as the required passive means that nothing has to be raised first.
    return table.openPassiveType != GameDefine::PassiveType::Max &&
           LocalPlayer::Run().heroPassive[table.openPassiveType] < table.openLevel;
}

std::string PassiveStanding::EffectText(int inLevel) const {
    return inLevel == 0 ? "+0" : StaticFunction::GetPassiveValueText(table.passiveType, table.levelUpTable.at(inLevel));
}
