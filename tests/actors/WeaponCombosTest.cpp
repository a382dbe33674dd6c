#include <map>
#include <set>

#include "data/combat/SkillData.h"
#include "data/tables/TSkill.h"
#include "data/tables/TWeapon.h"
#include "tests/actors/ActorYard.h"

namespace {

/// What a weapon's combo did to a dummy before the hero, with the attack button pressed whenever it takes a press.
struct Combo {
    std::set<int> steps;  // the skill rows of the blows struck
    int hits = 0;
    std::set<GameDefine::Buff> debuffs;
};

class WeaponCombos : public ActorYard {
protected:
    Combo Strike(int inWeaponID) {
        Enter();
        hero->ChangeWeapon(inWeaponID);
        const SkillPtr first = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Normal).at(0);
        AMonsterActor& dummy = PlaceDummy({0, 0, first->attackRange * 0.6f});
        Step(30);

        Combo combo;
        for (int frame = 0, hpBefore = dummy.CurrentHp(); frame < 8 * 60; ++frame) {
            if (hero->aiStateData.isEnableReserve) hero->OnPressStartNormalHud(first->skillID);
            Step(1);
            if (const SkillPtr& current = hero->unitSkill->currentSkill) combo.steps.insert(current->skillID);
            combo.hits += dummy.CurrentHp() < hpBefore;
            hpBefore = dummy.CurrentHp();
            for (const GameDefine::Buff buff : dummy.unitBuff.GetCurrentBuff()) combo.debuffs.insert(buff);
        }
        return combo;
    }

    static constexpr int BareHands = 1;  // the traps' weapon, which no hero holds
};

}  // namespace

TEST_F(WeaponCombos, EveryWeaponStrikesItsWholeComboAndItsLastBlowInflictsWhatItSays) {
    using enum GameDefine::Buff;
    const std::map<int, GameDefine::Buff> inflicts{
        {102, FrostBite_1}, {104, Burn_1},      {106, ElectricShock_1}, {202, Addiction_1},     {203, AttackDown_1},
        {302, ArmorDown_1}, {303, FrostBite_1}, {402, Addiction_1},     {403, ElectricShock_1}, {404, Burn_1},
        {502, ArmorDown_1}, {503, Burn_1},      {602, FrostBite_1},     {603, Burn_1},          {604, ElectricShock_1},
    };
    Enter();  // loads the tables
    // Each strike starts the game afresh, and the tables with it: the rows are copied before.
    std::vector<std::pair<int, std::vector<int>>> weapons;
    for (const TWeapon* row : LocalPlayer::TableManager().weaponData.GetAllTable())
        if (row->id != BareHands) weapons.emplace_back(row->id, row->skillIDList);

    for (const auto& [weaponID, comboIDs] : weapons) {
        SCOPED_TRACE("weapon " + std::to_string(weaponID));
        const Combo combo = Strike(weaponID);
        for (const int step : comboIDs) EXPECT_TRUE(combo.steps.contains(step)) << "never struck " << step;
        EXPECT_GE(combo.hits, std::ssize(comboIDs));
        if (const auto debuff = inflicts.find(weaponID); debuff != inflicts.end()) {
            EXPECT_TRUE(combo.debuffs.contains(debuff->second));
        } else {
            EXPECT_TRUE(combo.debuffs.empty());
        }
    }
}
