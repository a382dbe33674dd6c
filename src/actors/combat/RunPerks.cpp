/*
 * Works out what the current run's relics and cubes add to a fight, reading LocalPlayer::Run() at
 * each call and keeping no state of its own. HasRelic and HasCube are the basic checks, and
 * CubeValue and the damage and reward rolls build on them. A cube's table value serves as a bonus
 * in some places and as a chance in others.
 */
#include "actors/combat/RunPerks.h"

#include "actors/AUnitActor.h"
#include "data/LocalPlayer.h"
#include "data/combat/DropItemData.h"
#include "engine/core/Random.h"
#include "ui/ingame/UIInGameManager.h"

using GameDefine::Buff;
using GameDefine::RelicItem;
using GameDefine::WeaponCube;

namespace {

constexpr int GoldPerMerchantStep = 100;
constexpr float BerserkerHpShare = 0.5f;
constexpr float GuardianHpShare = 0.8f;
constexpr float SlowButStrongBonus = 0.3f;
constexpr int GoldItemID = 2;

bool RollCube(WeaponCube inCube) {
    // The cube's value is its chance: 0.25 succeeds about one time in four. Without the cube
    // nothing is drawn.
    return RunPerks::HasCube(inCube) && Random::Range(0.0f, 1.0f) < RunPerks::CubeValue(inCube);
}

}  // namespace

bool RunPerks::HasRelic(RelicItem inRelic) {
    return LocalPlayer::Run().relicItems[inRelic];
}

bool RunPerks::HasCube(WeaponCube inCube) {
    return LocalPlayer::Run().isAbleWeaponCube[inCube];
}

float RunPerks::CubeValue(WeaponCube inCube) {
    return HasCube(inCube) ? LocalPlayer::TableManager().weaponCubeValue.at(inCube) : 0;
}

int RunPerks::BoostHeroDamage(int inDamage, const AUnitActor& inHero, const AUnitActor& inTarget) {
    const DungeonData& run = LocalPlayer::Run();
    const struct {
        WeaponCube cube;
        int times;  // how often its value counts
    } bonuses[] = {
        {WeaponCube::Merchant, run.goldCount / GoldPerMerchantStep},
        {WeaponCube::Carrier, run.carrierCount},
        {WeaponCube::Berserker, inHero.GetHpPer() <= BerserkerHpShare},
        {WeaponCube::Guardian, inHero.GetHpPer() >= GuardianHpShare},
        {WeaponCube::FireWizard, inTarget.unitBuff.IsBuff(Buff::Burn_1)},
        {WeaponCube::IceWizard, inTarget.unitBuff.IsBuff(Buff::FrostBite_1)},
        {WeaponCube::ElecWizard, inTarget.unitBuff.IsBuff(Buff::ElectricShock_1)},
        {WeaponCube::Necromancer, run.deadMonsterCount},
        {WeaponCube::Alchemist, run.potionCount},
    };

    float factor = HasRelic(RelicItem::DamageUpButCoolTimUp) ? 1 + SlowButStrongBonus : 1;
    // Bonuses are summed before they multiply the damage, and a condition that does not hold
    // counts 0 times. With 250 gold Merchant counts twice; at a value of 0.05, and with the
    // relic's 0.3, the factor is 1.4 and 100 damage becomes 140.
    for (const auto& [cube, times] : bonuses) factor += CubeValue(cube) * float(times);
    // Doubles the whole sum, so it has to come after the loop.
    if (RollCube(WeaponCube::Gambler)) factor *= 2;
    return RoundToInt(float(inDamage) * factor);
}

void RunPerks::RollHitRewards() {
    // The two rolls are independent, so one hit can bring both rewards.
    if (RollCube(WeaponCube::Pickpocket)) {
        const GameStruct::DropItemData coin{
            .itemType = GameDefine::ItemType::Gold, .itemID = GoldItemID, .itemImg = GameDefine::GoldImgName};
        LocalPlayer::Run().GetDungeonDropItem(coin);
        UIInGameManager::Instance().GetDropItem(coin);
    }
    if (int unshown = 0; RollCube(WeaponCube::Monk)) LocalPlayer::Run().AddExp(1, unshown);
}
