#pragma once

class AUnitActor;

namespace StaticFunction {

/// Rolls an attacker's raw damage: critical hit, attack buffs and spread.
void CalculrateDamage(AUnitActor* inActor, bool& isCritical, float& damage);
/// What armour leaves of a damage; never less than 1.
int CalculArmorDamage(int inDamage, int inArmor);
/// The damage factor of a charge stage.
float GetSkillUpPowerPer(int inSkillUpCount);

}  // namespace StaticFunction
