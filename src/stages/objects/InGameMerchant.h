#pragma once

#include "stages/objects/StageTrigger.h"

class ADialogActor;

/// The pedlar's stall. He trades only while no fight is near.
class InGameMerchant final : public StageTrigger {
public:
    void OnFirstFrame() override;

private:
    void OnEnter(Collider& inOther) override;
    void OnExit(Collider& inOther) override;

    Ref<ADialogActor> merchantActor;
    int merchantUnitID = 0;  // whose model he has

    COMPONENT(InGameMerchant, StageTrigger, merchantActor, merchantUnitID)
};
