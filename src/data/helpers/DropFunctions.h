#pragma once

#include <string>
#include <vector>

#include "data/combat/DropItemData.h"

namespace StaticFunction {

/// The DropItem ids that pass their roll, in the order given.
std::vector<int> GetDropItemIDs(const std::vector<int>& dropItemIDs);
/// Turns an Item row into a concrete drop, drawing the weapon, skill, relic or cube if it is a random one.
GameStruct::DropItemData ItemIDToDropItemData(int inItemID);

/// A weapon id drawn with the weights of the named chest grade; 0 when the grade drawn has no weapons.
int GetRandomWeapon(const std::string& inGradeType);
/// A skill id from the in-run pool; 0 when the pool is empty.
int GetRandomSkill();
/// The id of a relic that the run does not own, while there is one.
int GetRelicItem();
/// The id of a weapon cube that the run has not found, while there is one.
int GetRandomWeaponCubeID();

}  // namespace StaticFunction
