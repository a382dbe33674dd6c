/*
 * Builds an actor's stats in separate groups of fields and folds them into totals. Each setter
 * overwrites its own group, reading the run and the account through LocalPlayer where it needs
 * them, and AfterSetting combines the groups. Order matters: the cube step reads the weapon's
 * range, the stone step reads the armor and hit points of the unit row and the passives, and the
 * totals read all groups. A changed part shows in the totals only once AfterSetting runs again.
 */
#include "data/combat/UnitStat.h"

#include "data/LocalPlayer.h"
#include "data/helpers/AccFunctions.h"
#include "data/helpers/LevelFunctions.h"

namespace {

constexpr float OwnWeaponRelicBonus = 0.2f;
constexpr float OtherWeaponRelicBonus = -0.1f;
constexpr float EvoidRelicBonus = 0.1f;
constexpr float MoveRelicBonus = 5;
constexpr float ScoutNeutralRange = 1.5f;  // shorter weapons gain from Scout cubes, longer ones lose

// Relics for other weapons count too, and pull the factor down. With the Dagger and Bow relics a
// dagger gets 0.2 - 0.1 = 0.1, and with the Bow relic alone it gets -0.1.
float WeaponRelicBonus(GameDefine::WeaponType inWeaponType) {
    using GameDefine::RelicItem, GameDefine::WeaponType;
    constexpr std::pair<RelicItem, WeaponType> WeaponRelics[] = {
        {RelicItem::Dagger, WeaponType::Dagger},        {RelicItem::Bow, WeaponType::Bow},
        {RelicItem::TwoHandAxe, WeaponType::GreateAxe}, {RelicItem::TwoHandSword, WeaponType::GreateSword},
        {RelicItem::Staff, WeaponType::Staff},          {RelicItem::OneHandSword, WeaponType::Sword},
    };
    float bonus = 0;
    for (const auto& [relic, weaponType] : WeaponRelics)
        if (LocalPlayer::Run().relicItems[relic])
            bonus += weaponType == inWeaponType ? OwnWeaponRelicBonus : OtherWeaponRelicBonus;
    return bonus;
}

// An inactive cube counts as 0 without its value being looked up, so callers can add up a whole
// series unconditionally.
float ActiveCubeValue(GameDefine::WeaponCube inCube) {
    return LocalPlayer::Run().isAbleWeaponCube[inCube] ? LocalPlayer::TableManager().weaponCubeValue.at(inCube) : 0;
}

// Level 0 means the stone is not owned and gives null, which callers must check. The row is found
// by level alone, so red and blue share rows and read different columns of them.
const TMindStone* MindStoneRow(GameDefine::MindStone inStone) {
    const int level = LocalPlayer::Run().mindStoneLevel[inStone];
    return level > 0 ? LocalPlayer::TableManager().mindStoneData[level] : nullptr;
}

// The two levels are looked up separately in one list and their values added: levels 2 and 1 give
// the entry at 2 plus the entry at 1, not the entry at 3. A type without a growth row gives 0.
float GrowthValue(GameDefine::GrowthType inType) {
    const auto& growths = LocalPlayer::TableManager().growthData;
    if (!growths.contains(inType)) return 0;
    const AccountData& account = LocalPlayer::Account();
    const auto& values = growths.at(inType)->levelUpValue;
    return values.at(account.cubeGrowthLevel[inType]) + values.at(account.stoneGrowthLevel[inType]);
}

}  // namespace

namespace GameStruct {

// The row must not be null and must outlive the stats, since its pointer is kept.
void UnitStat::SetUnitStat(const TUnit* inUnitTable) {
    unitTable = inUnitTable;
    attackPower = unitTable->attackPower;
    attackSpeed = unitTable->attackSpeed;
    criRate = unitTable->criRate;
    criPower = unitTable->criPower;
    hp = unitTable->hp;
    armor = unitTable->armor;
    moveSpeed = unitTable->moveSpeed;
    evoid = unitTable->evoid;
    recoveryStemina = unitTable->steminaRecovery;
    resistDebuff = unitTable->resistDebuff;
    reduceCoolTime = unitTable->reduceCoolTime;
    EndureHit = unitTable->endureHit;
    unitAttackRange = unitTable->attackRange;
}

void UnitStat::SetLevelUpPassiveStat() {
    using GameDefine::PassiveType, StaticFunction::GetCurPassiveValue;
    levelUpAttackSpeed = GetCurPassiveValue(PassiveType::AttackSpeed);
    // Attack, armor and hit points are whole numbers, so their passives are rounded here, before
    // any share is taken of them.
    levelUpAttackPower = RoundToInt(GetCurPassiveValue(PassiveType::AttackPower));
    levelUpArmor = RoundToInt(GetCurPassiveValue(PassiveType::Armor));
    levelUpMoveSpeed = GetCurPassiveValue(PassiveType::MoveSpeed);
    levelUpCriRate = GetCurPassiveValue(PassiveType::CriPer);
    levelUpCriPower = GetCurPassiveValue(PassiveType::CriPower);
    levelUpRecoveryStemina = GetCurPassiveValue(PassiveType::SteminaRecovery);
    levelUpHp = RoundToInt(GetCurPassiveValue(PassiveType::Hp));
    levelUpResistDebuff = GetCurPassiveValue(PassiveType::ResistDebuff);
    levelUpCoolTime = GetCurPassiveValue(PassiveType::CoolTimeDown);
    levelUpMaxStemina = GetCurPassiveValue(PassiveType::SteminaMaxUp);
    levelUpEvoid = GetCurPassiveValue(PassiveType::Evoid);
}

void UnitStat::SetWeaponAttackPower(const WeaponData& inWeaponData, GameDefine::EActorType inActorType) {
    const bool isHero = inActorType == GameDefine::EActorType::Hero;
    // Relics belong to the player's run, so an actor that is not the hero gets the weapon's own
    // factor alone.
    weaponPer = (isHero ? WeaponRelicBonus(inWeaponData.weaponTable->weaponType) : 0) + inWeaponData.AttackDamagePer();
    weaponAttackRange = inWeaponData.AttackRange();
    // The weapon's speed is a factor around 1, but the total adds it to the unit's speed: 1.2
    // becomes +0.2 and 0.9 becomes -0.1.
    weaponAttackSpeed = inWeaponData.AttackSpeed() - 1;
    weaponAttackPower = inWeaponData.attackDamage;
    weaponCriPer = inWeaponData.criticalPer;
}

void UnitStat::SetWeaponCubeRelicStat() {
    using enum GameDefine::WeaponCube;
    // The loops below add to these, so without the reset a second call would count the cubes
    // twice.
    weaponCubeAttackPower = 0;
    weaponCubeCriPower = weaponCubeCriPer = 0;
    // Each value is cut to a whole number before it is added: 2.9 and 1.9 give 3, not 4.
    for (const auto cube : {Warrior_1, Warrior_2, Warrior_3})
        weaponCubeAttackPower += static_cast<int>(ActiveCubeValue(cube));
    // Needs the weapon's range, so the weapon must be set first. A cube value of 0.5 gives +0.25
    // at range 1 and -0.75 at range 3.
    for (const auto cube : {Scout_1, Scout_2, Scout_3})
        weaponCubeCriPower += (ScoutNeutralRange - weaponAttackRange) * ActiveCubeValue(cube);
    for (const auto cube : {Rogue_1, Rogue_2, Rogue_3}) weaponCubeCriPer += ActiveCubeValue(cube);

    const auto& relics = LocalPlayer::Run().relicItems;
    relicEvoid = relics[GameDefine::RelicItem::EvoidUp] ? EvoidRelicBonus : 0;
    relicMoveSpeed = relics[GameDefine::RelicItem::MoveUp] ? MoveRelicBonus : 0;
}

void UnitStat::SetMindStoneStat() {
    mindStoneArmor = mindStoneHp = 0;
    // The shares are of the unit row plus the passives, so growth does not multiply what the
    // stones give. Each stone is rounded by itself: armor 100 with 20 from passives and a share of
    // 0.25 adds 30.
    const auto add = [&](float inArmorShare, float inHpShare) {
        mindStoneArmor += RoundToInt(inArmorShare * (armor + levelUpArmor));
        mindStoneHp += RoundToInt(inHpShare * (hp + levelUpHp));
    };
    if (const TMindStone* red = MindStoneRow(GameDefine::MindStone::Red)) add(red->combatArmorPer, red->combatHpPer);
    if (const TMindStone* blue = MindStoneRow(GameDefine::MindStone::Blue)) add(blue->guardArmorPer, blue->guardHpPer);
}

void UnitStat::SetAccStat() {
    using GameDefine::AccAbility;
    const AccountData& account = LocalPlayer::Account();
    EnumArray<AccAbility, float> values;  // of two accessories with one ability, the later slot's holds
    for (const int accID : account.equipAcc) {
        // An equipped id that is not in the collection adds nothing.
        if (!account.accCollections.contains(accID)) continue;
        const AccData& worn = *account.accCollections.at(accID);
        if (worn.accTable && worn.accTable->accAbility != AccAbility::Max)
            values[worn.accTable->accAbility] =
                StaticFunction::GetAccAbilityValue(worn.accTable->accAbility, worn.accCount);
    }
    accAttackSpeed = values[AccAbility::AttackSpeed];
    accAttackRange = values[AccAbility::AttackRange];
    accHp = static_cast<int>(values[AccAbility::Hp]);
    accMoveSpeed = values[AccAbility::MoveSpeed];
    accCoolTime = values[AccAbility::CoolTime];
}

// These stay shares until AfterSetting, which decides what each is a share of: attack alone, the
// unit row plus passives, or the passives alone.
void UnitStat::SetHeroGrowthStat() {
    using GameDefine::GrowthType;
    heroGrowthAddAttackPower = GrowthValue(GrowthType::AttackPowerPer);
    heroGrowthAddAttackSpeed = GrowthValue(GrowthType::AttackSpeed);
    heroGrowthCriper = GrowthValue(GrowthType::CriPer);
    heroGrowthArmorPer = GrowthValue(GrowthType::Armor);
    heroGrowtHpPer = GrowthValue(GrowthType::Hp);
    heroGrowthMoveSpeed = GrowthValue(GrowthType::MoveSpeed);
    heroGrowthCoolTimePer = GrowthValue(GrowthType::CoolTime);
}

void UnitStat::AfterSetting() {
    const int ownAttack = attackPower + levelUpAttackPower;
    // Growth is a term of its own, outside the weapon's factor, and both terms are cut to whole
    // numbers. With own attack 120, growth 0.5, cubes 10, weapon 50 and factor 1.5 this is 60 +
    // 1.5 * 180 = 330.
    totalAttackPower = static_cast<int>(heroGrowthAddAttackPower * ownAttack) +
                       static_cast<int>(weaponPer * (ownAttack + weaponCubeAttackPower + weaponAttackPower));
    // Stones and accessories come in after growth: 200 + 50 hit points at growth 0.5 make 375, and
    // 25 from stones and 30 from accessories bring it to 430.
    totalHp = RoundToInt((heroGrowtHpPer + 1) * (hp + levelUpHp)) + mindStoneHp + accHp;
    totalArmor = RoundToInt((heroGrowthArmorPer + 1) * (armor + levelUpArmor)) + mindStoneArmor;
    totalRecoveryStemina = recoveryStemina + levelUpRecoveryStemina;
    totalCriPower = criPower + levelUpCriPower + weaponCubeCriPower;
    // Growth scales the unit's and the passives' rate, while the weapon's and the cubes' rates are
    // added unscaled.
    totalCriRate = weaponCubeCriPer + (weaponCriPer + (criRate + levelUpCriRate) * (heroGrowthCriper + 1));
    totalAttackRange = unitAttackRange + weaponAttackRange + accAttackRange;

    // For these three, growth scales only what the passives give.
    totalMoveSpeed = accMoveSpeed + (moveSpeed + relicMoveSpeed + levelUpMoveSpeed * (heroGrowthMoveSpeed + 1));
    totalAttackSpeed =
        accAttackSpeed + (attackSpeed + weaponAttackSpeed + levelUpAttackSpeed * (heroGrowthAddAttackSpeed + 1));
    totalReduceCoolTime = accCoolTime + (reduceCoolTime + levelUpCoolTime * (heroGrowthCoolTimePer + 1));

    // Must follow totalHp, of which it is a share: 0.25 of 430 is 107.5, cut to 107.
    passiveDeathHeal =
        static_cast<int>(StaticFunction::GetCurPassiveValue(GameDefine::PassiveType::DrainDeathHp) * totalHp);
}

}  // namespace GameStruct
