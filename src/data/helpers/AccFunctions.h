#pragma once

#include <memory>
#include <string>

#include "data/GameDefine.h"
#include "data/records/AccData.h"

namespace StaticFunction {

// An accessory key packs the owned count and the three offsets into one saved number.
std::shared_ptr<AccData> AccKeyToAccData(int inAccID, int AccKey);
int AccDataToAccKey(const AccData& inData);
/// The key itself, if an accessory could have been saved as it.
int NearestAccKey(int inKey);

/// Whether the account still has room for any accessory.
bool IsAbleAcquireAcc();
/// The same, for one slot's accessories (Max: for any).
bool IsAbleAcquireAcc(GameDefine::AccType inAccType);
/// Draws from one slot's accessories (Max: from all), unowned ones first. 0 when all of them are full.
int GetNewAccCollectionID(GameDefine::AccType inAccType);

float GetAccAbilityValue(GameDefine::AccAbility accAbility, int inCount);
std::string GetAccAbilityValueString(GameDefine::AccAbility accAbility, int inCount);
std::string GetAccAbilityDesc(GameDefine::AccAbility accAbility);

}  // namespace StaticFunction
