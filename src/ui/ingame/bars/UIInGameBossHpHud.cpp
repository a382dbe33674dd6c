/*
 * Keeps the boss's bar hidden until a health update shows it, with figures and buff icons
 * refreshed by the same call.
 */
#include "ui/ingame/bars/UIInGameBossHpHud.h"

#include "actors/AUnitActor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/ingame/bars/UIInGameBuffHud.h"

REGISTER_COMPONENT(UIInGameBossHpHud)

void UIInGameBossHpHud::SetInit() {
    bossHp->Object().Hide();
}

void UIInGameBossHpHud::UpdateHp(const AUnitActor& inBoss) {
    bossHp->Object().Show();
    bossHp->SetValue(inBoss.GetHpPer());
    bossHpLabel->SetText(fmt::format("{}/{}", inBoss.currentHp, inBoss.unitStat.Hp()));
    // Rebuilds the icon row from the buffs he has now.
    buffHud->SetInit(inBoss);
}

void UIInGameBossHpHud::TargetDie() {
    bossHp->Object().Hide();
}
