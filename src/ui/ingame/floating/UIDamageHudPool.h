#pragma once

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AActorBase;
class UIDamageHud;
class UIHealHud;

/// The numbers that float over actors: at most one for damage and one for healing each.
class UIDamageHudPool final : public Component {
public:
    void SetInit();
    void DeactiveUI();

    void CreateDamageHud(const AActorBase& inActor, int inDamage, GameDefine::Damage inDamageType);
    void CreateHealHud(const AActorBase& inActor, int inHeal);
    void DeactiveDamageHud(UIDamageHud& ioNumber);
    void DeactiveHealHud(UIHealHud& ioNumber);

private:
    Ref<SceneObject> damageHudRoot, damageHudPrefab, healHudPrefab;
    WidgetPool<UIDamageHud> damageNumbers;
    WidgetPool<UIHealHud> healNumbers;

    COMPONENT(UIDamageHudPool, Component, damageHudRoot, damageHudPrefab, healHudPrefab)
};
