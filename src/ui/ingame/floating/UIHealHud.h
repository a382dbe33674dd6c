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
    /// Keeps off the counts of the loot the hero takes and the goddess's face as they are drawn.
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
    int aside = 0;                  // the side it was moved to last, of what it keeps clear of

    COMPONENT(UIHealHud, Component, healLabel, anim)
};
