/*
 * Copies a unit's stats into plain fields at a steady interval.
 */
#include "actors/body/CheckActorStat.h"

#include "actors/AUnitActor.h"

REGISTER_COMPONENT(CheckActorStat)

namespace {
// Leaves time for the unit to be set up before its stats are first read.
constexpr float SetUpGraceTime = 3;
}

Routine CheckActorStat::Cor_Check() {
    co_await Seconds(SetUpGraceTime);
    // The unit must be on the same object; without one the loop ends at once and the fields stay
    // at 0.
    for (unitActor = Object().Get<AUnitActor>(); unitActor; co_await Seconds(1)) {
        const GameStruct::UnitStat& stat = unitActor->unitStat;
        AttackPower = stat.AttackPower();
        AttackSpeed = stat.AttackSpeed();
        CriRate = stat.CriRate();
        Hp = stat.Hp();
        Armor = stat.Armor();
        MoveSpeed = stat.MoveSpeed();
        Evoid = stat.Evoid();
        RecoveryStemina = stat.RecoveryStemina();
        MaxStemina = stat.MaxStemina();
        ResistDebuff = stat.ResistDebuff();
        ReduceCoolTime = stat.ReduceCoolTime();
    }
}
