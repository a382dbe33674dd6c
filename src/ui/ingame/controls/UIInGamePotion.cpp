/*
 * Runs the potion button: a press is refused for a dead hero, an empty stock or full health;
 * otherwise it heals, adds what the relics grant, plays effects and spends one potion. The stock
 * lives in the run's data, while the maximum is kept from SetInit, so SetInform relies on that
 * having run.
 */
#include "ui/ingame/controls/UIInGamePotion.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGamePotion)

namespace {

constexpr float RelicHealShare = 0.3f;
constexpr float PotionPillarScale = 4;
constexpr float PotionGlowScale = 1.5f;

}  // namespace

void UIInGamePotion::SetInit() {
    root->SetActive(StageKind() != GameDefine::StageType::Craft);
    potionButton->onClick = [this] { OnPotionBtn(); };
    maxPotion = LocalPlayer::Account().GetMaxPotionCount();
    SetInform();
}

void UIInGamePotion::SetInform() {
    potionCount->SetText(fmt::format("{}/{}", LocalPlayer::Run().potionCount, maxPotion));
}

void UIInGamePotion::OnPotionBtn() {
    // Held by reference, so the decrement below reaches the run itself.
    DungeonData& run = LocalPlayer::Run();
    AHeroActor& hero = StageHero();
    const int maxHp = hero.unitStat.Hp();
    if (hero.IsDie()) return;
    if (run.potionCount <= 0) return UIDialog::Instance().ShowInGameSlideMessage("포션이 부족합니다.");
    if (hero.currentHp == maxHp) return UIDialog::Instance().ShowSlideMessage("이미 체력이 최대치입니다");

    int heal = RoundToInt(static_cast<float>(maxHp) * GameDefine::PotionHealValue);
    if (run.relicItems[GameDefine::RelicItem::PotionPowerUp])
        heal += RoundToInt(static_cast<float>(maxHp) * RelicHealShare);
    hero.TakeHeal(heal);
    if (run.relicItems[GameDefine::RelicItem::AllBuffPotion]) {
        using enum GameDefine::Buff;
        for (const auto buff : {AttackUp_2, ArmorUp_2, AttackSpeedUp_2, CriUp_2, DebuffImmune_2}) hero.StartBuff(buff);
    }
    EffectManager::Instance().CreateEffectOnWorldPos("MagicPillarBlastYellow", hero.Position(), PotionPillarScale);
    EffectManager::Instance().CreateEffectOnChild("HealGreen", hero.centerTransform, PotionGlowScale);

    --run.potionCount;
    // Comes after the decrement, so that the label shows the new stock.
    SetInform();
}
