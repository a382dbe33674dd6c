/*
 * Builds one hit record for its shots on each use, then looks for a foe after every attackDelay
 * and fires at it, with an extra pause after each full volley. Shoot chooses the directions and
 * Launch spawns and places a shot, so a subclass can change the pattern alone.
 */
#include "actors/colliders/totems/TotemContinueCollider.h"

#include "actors/AUnitActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"

REGISTER_COMPONENT(TotemContinueCollider)

namespace {
constexpr float RangeMarkerDepth = 0.2f;
}

void TotemContinueCollider::SetData(const HitPtr& inData) {
    TotemCollider::SetData(inData);
    // The check keeps a size of zero out of the division.
    if (Size() > 0)
        attackDistanceEffect->SetLocalScale(Vec3{2 * checkDistance, 2 * checkDistance, RangeMarkerDepth} / Size());

    // The event is copied so that the new prefab does not alter the one the totem itself came
    // from.
    const auto shot = std::make_shared<AnimAttackEvent>(*inData->attackEvent);
    shot->prefab = instanceAttackName;
    instanceAttackData =
        std::make_shared<GameStruct::HitData>(&Attacker(), shot, inData->skillDamagePer, inData->skillUpCount);
    RestartRoutine(&TotemContinueCollider::Cor_CheckAttack);
}

Routine TotemContinueCollider::Cor_CheckAttack() {
    for (int shots = 0;;) {
        co_await Seconds(attackDelay);
        if (const AActorBase* foe = FirstLiveFoeWithin(checkDistance)) {
            Shoot(foe->centerTransform->Position());
            // Only passes that found a foe count, so a volley broken off when foes leave is
            // resumed with the next one.
            ++shots;
        }
        if (shots == groupShotCount) {
            shots = 0;
            co_await Seconds(groupShotDelay);
        }
    }
}

void TotemContinueCollider::Shoot(const Vec3& inTarget) {
    Launch(LookRotation(Flat(inTarget - shotPos->Position())));
}

void TotemContinueCollider::Launch(const Quat& inRotation) {
    if (AttackCollider* shot = AttackManage::Instance().AttackToEnemy(instanceAttackData)) {
        shot->Object().SetPosition(shotPos->Position());
        shot->Object().SetRotation(inRotation);
    }
}
