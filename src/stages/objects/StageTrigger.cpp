/*
 * Filters trigger events by layer and hands them to OnEnter and OnExit, which derived classes fill
 * in. A hero turned away for a fight is kept in waitingHero through WaitForPeace; OnFrame watches
 * for the fight's end and then calls OnEnter for him again.
 */
#include "stages/objects/StageTrigger.h"

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

REGISTER_COMPONENT(StageTrigger)

namespace {

constexpr float PeaceRadius = 15;

}  // namespace

void StageTrigger::OnTriggerEnter(Collider& inOther) {
    if (IsEnabled() && checkMask.Has(inOther.Object().layer)) OnEnter(inOther);
}

void StageTrigger::OnTriggerExit(Collider& inOther) {
    // Forgotten as he leaves, else OnFrame would let in a hero who has walked off.
    if (&inOther == waitingHero.Get()) waitingHero = nullptr;
    if (checkMask.Has(inOther.Object().layer)) OnExit(inOther);
}

void StageTrigger::OnFrame() {
    if (!waitingHero || IsFightNear()) return;
    // Emptied before OnEnter, which may call WaitForPeace and fill it anew.
    Collider& hero = *std::exchange(waitingHero, nullptr);
    if (const AActorBase* actor = hero.Object().Get<AActorBase>(); actor && !actor->IsDie()) OnEnter(hero);
}

void StageTrigger::WaitForPeace(Collider& inHero) {
    if (IsHero(inHero)) waitingHero = &inHero;
}

void StageTrigger::SetArmed(bool isArmed) {
    SetEnabled(isArmed);
    if (Collider* volume = Object().Get<Collider>()) volume->SetEnabled(isArmed);
}

bool StageTrigger::IsHero(const Collider& inOther) {
    const AActorBase* actor = inOther.Object().Get<AActorBase>();
    return actor && actor->actorType == GameDefine::EActorType::Hero;
}

// Traps and talking actors never die, so counting them would keep a stone shut for good.
bool StageTrigger::IsFightNear() const {
    // The mask is inverted: layers that set the trigger off are left out, and the others are
    // searched.
    for (const Collider* other : Physics::OverlapSphere(Object().Position(), PeaceRadius, ~checkMask))
        if (const AMonsterActor* monster = other->Object().Get<AMonsterActor>(); monster && !monster->IsDie())
            return true;
    return false;
}
