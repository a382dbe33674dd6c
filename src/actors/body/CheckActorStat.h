#pragma once

#include "engine/scene/Component.h"

class AUnitActor;

/// A developer's aid: put on a unit, it mirrors the unit's final stats once a second for a debugger to watch.
class CheckActorStat final : public Component {
public:
    void OnFirstFrame() override { StartRoutine(&CheckActorStat::Cor_Check); }

    int AttackPower = 0;
    float AttackSpeed = 0;
    float CriRate = 0;
    int Hp = 0;
    int Armor = 0;
    float MoveSpeed = 0;
    float Evoid = 0;
    float RecoveryStemina = 0;
    float MaxStemina = 0;
    float ResistDebuff = 0;
    float ReduceCoolTime = 0;

private:
    Routine Cor_Check();

    Ref<AUnitActor> unitActor;

    COMPONENT(CheckActorStat, Component)
};
