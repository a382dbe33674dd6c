#pragma once

#include "actors/traps/ATrapActor.h"

/// A plate that rattles when stepped on, shoots its spikes and re-arms.
class ATrapActorSpike final : public ATrapActor {
public:
    void InitTrap() override;
    void OnTriggerEnter(Collider& inOther) override;

private:
    Routine Cor_CheckTime();

    Ref<Collider> trigger;
    Ref<SceneObject> trapSpike;
    Vec3 upPos{0};
    Vec3 downPos{0};
    bool isTrapStart = false;

    COMPONENT(ATrapActorSpike, ATrapActor, trigger, trapSpike, upPos, downPos)
};
