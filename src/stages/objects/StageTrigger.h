#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/Layer.h"

class AActorBase;

/// Something that answers when a collider on one of its layers, the hero's, walks into its volume.
class StageTrigger : public Component {
public:
    void OnTriggerEnter(Collider& inOther) final;
    void OnTriggerExit(Collider& inOther) final;
    /// While the hero who was turned away stands in the volume, he is let in once the fight near has ended.
    void OnFrame() final;

protected:
    virtual void OnEnter(Collider& inOther) = 0;
    virtual void OnExit(Collider& /*inOther*/) {}

    /// Switches the volume on or off.
    void SetArmed(bool isArmed);
    static bool IsHero(const Collider& inOther);
    /// Whether a living monster is too close for the hero to stop here.
    bool IsFightNear() const;
    /// Keeps the hero turned away for a fight near, to let him in as it ends if he still stands here.
    void WaitForPeace(Collider& inHero);

private:
    LayerMask checkMask;
    Ref<Collider> waitingHero;  // turned away for a fight, and still in the volume

    COMPONENT(StageTrigger, Component, checkMask)
};
