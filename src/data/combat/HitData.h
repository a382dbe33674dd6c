#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

class AUnitActor;
class SceneObject;
struct AnimAttackEvent;

namespace GameStruct {

/// One blow on its way from an attacker to whatever it meets.
struct HitData {
    HitData(AUnitActor* inActor, std::shared_ptr<AnimAttackEvent> inAttackEvent, float inSkillDamagePer,
            int inSkillUpCount);

    /// Rolls `damage` and `isCri` against one target.
    void CalculDamage(AUnitActor* inTarget, int inArmor);

    Ref<AUnitActor> attackActor;
    Ref<SceneObject> attackTr;  // of the collider that carries the hit
    LayerMask ignoreMask{};
    std::shared_ptr<AnimAttackEvent> attackEvent;
    int damage = 0;
    bool isCri = false;
    int attackLevel = 0;  // weighed against the target's endure level
    float skillDamagePer;
    int skillUpCount;
};

}  // namespace GameStruct
