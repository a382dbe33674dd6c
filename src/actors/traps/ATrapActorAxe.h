#pragma once

#include "actors/traps/ATrapActor.h"

/// Blades that hit whatever they touch.
class ATrapActorAxe final : public ATrapActor {
public:
    void InitTrap() override;
    void OnTriggerEnter(Collider& inOther) override;

    COMPONENT(ATrapActorAxe, ATrapActor)
};
