/*
 * Gives each trap of the group the same unit id, then initialises it.
 */
#include "stages/dungeon/TrapGroup.h"

#include "actors/traps/ATrapActor.h"

REGISTER_COMPONENT(TrapGroup)

void TrapGroup::SetInit(int inTrapUnitID) {
    for (const Ref<ATrapActor>& trap : trapList) {
        trap->trapUnitID = inTrapUnitID;
        trap->InitTrap();
    }
}
