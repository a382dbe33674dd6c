#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class AActorBase;
class AUnitActor;
class UIHpHudPool;
class UIInGameBossHpHud;
class UIInGameBossMeterHud;
class UIInGameBuffHud;

/// The enemies' side of the battle screen: the boss has a fixed bar, everybody else a floating one.
class UIInGameEnemyHud final : public Component {
public:
    void SetInit();
    void DeactiveUI();

    void UpdateHp(const AUnitActor& inActor);
    void TargetDie(const AActorBase& inActor);
    void StartBuff(const AUnitActor& inActor, GameDefine::Buff inBuff);
    void EndBuff(const AUnitActor& inActor, GameDefine::Buff inBuff);

    Ref<UIInGameBossMeterHud> bossMeterHud;

private:
    /// Null while the actor has no bar.
    UIInGameBuffHud* BuffRowOf(const AActorBase& inActor) const;

    Ref<UIHpHudPool> hpHudPool;
    Ref<UIInGameBossHpHud> bossHpHud;

    COMPONENT(UIInGameEnemyHud, Component, hpHudPool, bossHpHud, bossMeterHud)
};
