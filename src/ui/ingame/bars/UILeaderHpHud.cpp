/*
 * Shows the hero's health as a bar and figures, and derives the bar's colour and the warning mark
 * from one state.
 */
#include "ui/ingame/bars/UILeaderHpHud.h"

#include "actors/AUnitActor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/bars/HpState.h"

REGISTER_COMPONENT(UILeaderHpHud)

void UILeaderHpHud::SetInit(const AUnitActor& inHero) {
    hudRoot->SetActive(StageKind() != GameDefine::StageType::Craft);
    UpdateHp(inHero);
}

void UILeaderHpHud::UpdateHp(const AUnitActor& inHero) {
    hpBar->SetValue(inHero.GetHpPer());
    const HpState state = HpStateOf(hpBar->GetValue());
    warningMark->SetActive(state == HpState::Warning);
    hpBar->foreground->color = HpColorOf(state);
    // Health below zero is shown as none: -15 of 200 reads 0/200.
    hpLabel->SetText(fmt::format("{}/{}", std::max(0, inHero.currentHp), inHero.unitStat.Hp()));
}
