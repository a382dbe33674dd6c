/*
 * Hides the strike object on each use, then has one coroutine wait out the delay, grow the object
 * to full size, hold it and shrink it away before ending the use. IsAwaited reads the same
 * visibility, so it turns false once the delay is over.
 */
#include "actors/colliders/DelayCollider.h"

#include "actors/AUnitActor.h"
#include "actors/combat/RunPerks.h"
#include "data/tables/TSkill.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(DelayCollider)

namespace {

constexpr int TrapperExtraHits = 2;
constexpr float StrikeShrinkTime = 0.1f;

}  // namespace

void DelayCollider::SetData(const HitPtr& inData) {
    BeginUse(inData);
    attackObject->Hide();

    const SkillPtr& skill = Attacker().unitSkill->currentSkill;
    const bool isTrapSkill = skill && skill->skillTable->attackType == GameDefine::AttackType::Trap;
    if (Attacker().IsHero() && isTrapSkill && RunPerks::HasCube(GameDefine::WeaponCube::Trapper))
        curHitCount += TrapperExtraHits;
    RestartRoutine(&DelayCollider::Cor_CheckDelay);
}

Routine DelayCollider::Cor_CheckDelay() {
    // Set to zero while hidden, so that the later tween grows the object from nothing.
    attackObject->SetLocalScale(Vec3{0});
    co_await Seconds(delayTime);

    attackObject->Show();
    Tween::Scale(*attackObject, Vec3{1}, attackSpeed);
    // The growth runs inside remainTime, not before it.
    co_await Seconds(remainTime);

    Tween::Scale(*attackObject, Vec3{0}, StrikeShrinkTime);
    co_await Seconds(StrikeShrinkTime);
    DeactiveTrigger();
}
