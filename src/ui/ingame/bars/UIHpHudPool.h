#pragma once

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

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

private:
    UIActorHpHud& GetHpHud(const AUnitActor& inActor);

    Ref<SceneObject> object_HpHudRoot, object_HpHudSlot;
    WidgetPool<UIActorHpHud> hpHuds;

    COMPONENT(UIHpHudPool, Component, object_HpHudRoot, object_HpHudSlot)
};
