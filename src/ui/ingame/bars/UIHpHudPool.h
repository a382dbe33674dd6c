#pragma once

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class AActorBase;
class AUnitActor;
class UIActorHpHud;

/// The bars that float over monsters, one for each that was hit lately.
class UIHpHudPool final : public Component {
public:
    void SetInit() { object_HpHudSlot->Hide(); }
    void DeactiveUI();

    void UpdateHpHud(const AUnitActor& inActor);
    void TargetDie(const AActorBase& inActor);
    void DeactiveHpHud(UIActorHpHud& ioBar);
    UIActorHpHud* FindHpHud(const AActorBase& inActor) const;

    /// Places a bar over its foe. Where two foes stand close, the farther's bar and name rise over the nearer's, which
    /// is drawn in front, and over the numbers over the other foes: once a frame, at the first bar's ask, every bar is
    /// placed in turn from the nearest, each making room for those placed before it; a bar shown since is placed at its
    /// own ask.
    void LayOut(UIActorHpHud& ioBar);

private:
    /// A bar just placed over its foe makes room for the nearer foes' bars as they stand, and the others' numbers.
    void MakeRoom(UIActorHpHud& ioBar);

    UIActorHpHud& GetHpHud(const AUnitActor& inActor);

    Ref<SceneObject> object_HpHudRoot, object_HpHudSlot;
    WidgetPool<UIActorHpHud> hpHuds;
    int64_t orderedAt = -1;  // the frame of the order
    std::vector<Ref<UIActorHpHud>> nearestFirst;
    std::vector<std::pair<Ref<UIActorHpHud>, Rect>> boxes;  // where each was last placed

    COMPONENT(UIHpHudPool, Component, object_HpHudRoot, object_HpHudSlot)
};
