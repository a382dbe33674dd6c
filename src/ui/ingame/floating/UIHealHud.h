#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class AActorBase;
class ClipPlayer;
class Label;
class UIDamageHudPool;

/// One actor's latest heal.
class UIHealHud final : public Component {
public:
    void ShowHealHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inHeal);
    /// Keeps off the goddess's face as it is drawn.
    void OnAfterAnimation() override;

    int64_t idx = 0;  // of the actor

private:
    Routine Cor_HealDirection(Ref<UIDamageHudPool> inPool);
    /// What it keeps off as it moves off the goddess's face, in its parent's units.
    std::vector<Rect> KeptOffHer() const;

    Ref<Label> healLabel;
    Ref<ClipPlayer> anim;
    std::vector<Rect> keptNumbers;  // the numbers it rose over in the frame, in its parent's units
    bool isKept = false;            // while it is placed frame by frame

    COMPONENT(UIHealHud, Component, healLabel, anim)
};
