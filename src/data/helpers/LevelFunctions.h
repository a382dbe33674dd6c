#pragma once

#include <vector>

#include "data/GameDefine.h"

struct THeroExp;

namespace StaticFunction {

/// Sets the run's level and progress from its total experience. Returns whether the level changed.
bool CalculHeroLevel(const std::vector<const THeroExp*>& inExpList);
/// One more than all the growth levels that the account has bought.
int GetHeroGrowthLevel();
/// A passive's value at the level that the run has it.
float GetCurPassiveValue(GameDefine::PassiveType inPassiveType);

}  // namespace StaticFunction
