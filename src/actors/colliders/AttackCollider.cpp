/*
 * Carries one hit record from activation to the end of its use. SetData stores the record, works
 * out the attacker's side and the hit budget, and starts the life timer. Trigger contacts then
 * deal the hit or hand out the buff until the timer or the budget runs out, and DeactiveTrigger
 * returns the collider to the pool. The foe queries lean on the same ignoreMask and hitData, so
 * BeginUse has to come before them.
 */
#include "actors/colliders/AttackCollider.h"

#include "actors/AUnitActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/RunPerks.h"
#include "actors/events/AnimEvent.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(AttackCollider)

namespace {
// A speed of 0.01 is read as 0.05, so a time divided by it grows at most twentyfold.
constexpr float SlowestAttackSpeed = 0.05f;
}

void AttackCollider::SetData(const HitPtr& inData) {
    BeginUse(inData);
    RestartRoutine(&AttackCollider::Check_Deactive);
}

void AttackCollider::BeginUse(const HitPtr& inData) {
    hitData = inData;
    hitData->attackTr = &Object();
    ignoreMask = Attacker().ignoreLayer;
    // With the relic a hero's budget of 100 becomes 200; hitCount itself stays as it is, so
    // repeated uses don't keep doubling it.
    const bool isDoubled = Attacker().IsHero() && RunPerks::HasRelic(GameDefine::RelicItem::DoubleHitCount);
    curHitCount = isDoubled ? hitCount * 2 : hitCount;
}

Routine AttackCollider::Check_Deactive() {
    co_await Seconds(remainTime);
    DeactiveTrigger();
}

void AttackCollider::DeactiveTrigger() {
    // The timer must not outlive this use, or it would cut short the next one of the pooled
    // collider.
    StopAllRoutines();
    AttackManage::Instance().DeactiveAttackTrigger(*this);
}

void AttackCollider::OnTriggerEnter(Collider& inOther) {
    // A good buff replaces the blow altogether: foes are left alone, and the allies who get it
    // spend none of the budget.
    if (const GameDefine::Buff buff = hitData->attackEvent->buff; StaticFunction::IsGoodBuff(buff)) {
        auto* ally = IsAlly(inOther) ? inOther.Object().Get<AUnitActor>() : nullptr;
        if (ally && !ally->IsDie()) ally->StartBuff(buff);
    } else if (AActorBase* foe = LiveFoeOf(inOther)) {
        foe->TakeHit(hitData);
        if (--curHitCount <= 0) DeactiveTrigger();
    }
}

void AttackCollider::OnFirstFrame() {
    if (render) render->SetEnabled(LocalPlayer::isActionTool);
}

AUnitActor& AttackCollider::Attacker() const {
    return *hitData->attackActor;
}

float AttackCollider::AttackerSpeed() const {
    return std::max(Attacker().unitStat.AttackSpeed(), SlowestAttackSpeed);
}

void AttackCollider::ShowEffect(const std::string& inName, float inSize) const {
    if (inName.empty()) return;
    if (EffectChecker* effect = EffectManager::Instance().CreateEffectOnWorldPos(inName, Object().Position(), inSize))
        effect->maker = hitData->attackActor.Get();
}

void AttackCollider::GrowFromNothing(float inSeconds) {
    // Read before the scale is zeroed, or the tween would grow towards nothing. Size() follows the
    // current scale, so a caller that needs the full size takes it before this call.
    const Vec3 fullSize = Object().LocalScale();
    Object().SetLocalScale(Vec3{0});
    Tween::Scale(Object(), fullSize, inSeconds);
}

bool AttackCollider::IsAlly(const Collider& inOther) const {
    return ignoreMask.Has(inOther.Object().layer);
}

AActorBase* AttackCollider::FoeOf(const Collider& inOther) const {
    return IsAlly(inOther) ? nullptr : inOther.Object().Get<AActorBase>();
}

AActorBase* AttackCollider::LiveFoeOf(const Collider& inOther) const {
    AActorBase* foe = FoeOf(inOther);
    return foe && !foe->IsDie() ? foe : nullptr;
}

std::vector<AActorBase*> AttackCollider::LiveFoesWithin(float inRadius) const {
    std::vector<AActorBase*> foes;
    for (const Collider* collider : Physics::OverlapSphere(Object().Position(), inRadius, ~ignoreMask))
        if (AActorBase* foe = LiveFoeOf(*collider)) foes.push_back(foe);
    return foes;
}

AActorBase* AttackCollider::FirstLiveFoeWithin(float inRadius) const {
    const std::vector<AActorBase*> foes = LiveFoesWithin(inRadius);
    // The first in the order of the overlap query, which need not be the nearest.
    return foes.empty() ? nullptr : foes.front();
}

void AttackCollider::HitFoesWithin(float inRadius) {
    for (AActorBase* foe : LiveFoesWithin(inRadius)) {
        foe->TakeHit(hitData);
        // Stops at an empty budget but does not end the use; that is left to the caller.
        if (--curHitCount <= 0) return;
    }
}
