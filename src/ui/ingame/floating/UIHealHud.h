#pragma once

#include "engine/scene/Component.h"

class AActorBase;
class ClipPlayer;
class Label;
class UIDamageHudPool;

/// One actor's latest heal.
class UIHealHud final : public Component {
public:
    void ShowHealHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inHeal);

    int64_t idx = 0;  // of the actor

private:
    Routine Cor_HealDirection(Ref<UIDamageHudPool> inPool);

    Ref<Label> healLabel;
    Ref<ClipPlayer> anim;

    COMPONENT(UIHealHud, Component, healLabel, anim)
};
