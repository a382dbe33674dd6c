#pragma once

#include "data/GameDefine.h"

class AUnitActor;

/// What the run's relics and weapon cubes mean for a fight.
namespace RunPerks {

bool HasRelic(GameDefine::RelicItem inRelic);
bool HasCube(GameDefine::WeaponCube inCube);
/// The cube's table value while it is equipped, else 0.
float CubeValue(GameDefine::WeaponCube inCube);

/// The damage of one of the hero's hits once the cubes and relics that depend on the moment have had their say.
int BoostHeroDamage(int inDamage, const AUnitActor& inHero, const AUnitActor& inTarget);
/// Rolls the gold and experience that a landed hit can bring.
void RollHitRewards();

}  // namespace RunPerks
