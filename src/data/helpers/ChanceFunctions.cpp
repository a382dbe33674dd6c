/*
 * Makes the random choices: distinct indices, weighted keys and buffs. Random::Range leaves out
 * its upper bound for whole numbers, which is why list sizes and weight totals are passed to it
 * unchanged.
 */
#include "data/helpers/ChanceFunctions.h"

#include <array>
#include <numeric>

std::vector<int> StaticFunction::GetRandomIndex(int inIndexLength, int inCount) {
    if (inIndexLength < inCount) {
        Log::Error("인덱스 갯수가 부족합니다{}", inCount);
        return {};
    }
    std::vector<int> indices(inIndexLength);
    std::iota(indices.begin(), indices.end(), 0);
    return GetRandomItem(std::move(indices), inCount);
}

int StaticFunction::GetRateValueToKey(const OrderedMap<int, int>& inMonsterRate) {
    int total = 0;
    for (const auto& [key, weight] : inMonsterRate) total += weight;
    // With weights 1 and 3 the draw is 0 to 3. A draw of 2 is not below 1, so it drops to 1, which
    // is below 3, and the second key is returned.
    int draw = Random::Range(0, total);
    for (const auto& [key, weight] : inMonsterRate) {
        if (draw < weight) return key;
        draw -= weight;
    }
    return inMonsterRate.empty() ? 0 : inMonsterRate.back().first;
}

GameDefine::Buff StaticFunction::GetGoodBuff() {
    using enum GameDefine::Buff;
    constexpr std::array goodBuffs{AttackUp_1, ArmorUp_1,       AttackSpeedUp_1, CriUp_1,     DebuffImmune, AttackUp_2,
                                   ArmorUp_2,  AttackSpeedUp_2, CriUp_2,         MoveSpeed_1, MoveSpeed_2};
    return PickOne(goodBuffs);
}

GameDefine::Buff StaticFunction::GetBadBuff() {
    using enum GameDefine::Buff;
    constexpr std::array badBuffs{AttackDown_1, ArmorDown_1,     FrostBite_1, CriDown_1,
                                  Burn_1,       ElectricShock_1, Addiction_1};
    return PickOne(badBuffs);
}

bool StaticFunction::IsGoodBuff(GameDefine::Buff buff) {
    using enum GameDefine::Buff;
    // Tests two runs of enum values, so it depends on the order of Buff. A new good buff must fall
    // inside one of them, and needs its own entry in GetGoodBuff to be drawn.
    return (buff >= AttackUp_1 && buff <= DebuffImmune) || (buff >= AttackUp_2 && buff <= MoveSpeed_2);
}
