#pragma once

#include <string>

#include "data/GameDefine.h"

struct TPassiveLevelUp;

namespace StaticFunction {

std::string GetBuffImgName(GameDefine::Buff inBuff);
std::string GetBuffName(GameDefine::Buff inBuff);
std::string GetBuffDesc(GameDefine::Buff inBuff);

std::string GetWeaponTypeName(GameDefine::WeaponType inWeaponType);
std::string GetStateName(GameDefine::StateHudType inStateHud);
std::string GetSkillAttackTypeName(GameDefine::AttackType inAttackType);

/// Two lines: the passive's name and what this level of it gives.
std::string GetPassiveValueText(GameDefine::PassiveType inPassiveType, const TPassiveLevelUp* inLevelTable);
std::string GetHeroGrowthValueText(GameDefine::GrowthType inGrowthType, float value);

}  // namespace StaticFunction
