#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

namespace StaticFunction {

/// One element, each as likely as the next. The list must not be empty.
template <class List>
auto PickOne(const List& inList) {
    return inList[Random::Range(0, static_cast<int>(inList.size()))];
}

/// `inCount` distinct elements in the order drawn; none when the list is too short.
template <class M>
std::vector<M> GetRandomItem(std::vector<M> inItem, int inCount) {
    std::vector<M> picks;
    if (std::ssize(inItem) < inCount) {
        Log::Error("아이템 갯수가 부족합니다{}", inCount);
        return picks;
    }
    while (std::ssize(picks) < inCount) {
        const auto pick = inItem.begin() + Random::Range(0, static_cast<int>(inItem.size()));
        picks.push_back(*pick);
        inItem.erase(pick);
    }
    return picks;
}

/// `inCount` distinct indices below `inIndexLength`; none when there are too few.
std::vector<int> GetRandomIndex(int inIndexLength, int inCount);
/// A key drawn by its weight. All weights 0 give the last key, an empty map gives 0.
int GetRateValueToKey(const OrderedMap<int, int>& inMonsterRate);

GameDefine::Buff GetGoodBuff();
GameDefine::Buff GetBadBuff();
bool IsGoodBuff(GameDefine::Buff buff);

}  // namespace StaticFunction
