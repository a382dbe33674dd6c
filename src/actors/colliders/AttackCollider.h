#pragma once

#include "actors/AActorBase.h"
#include "engine/render/HiddenLooks.h"

class AUnitActor;
class MeshRenderer;

/// A short-lived volume that carries one hit to the foes it touches, or a good buff to the allies.
class AttackCollider : public Component {
public:
    /// Starts one use.
    virtual void SetData(const HitPtr& inData);
    /// Ends the use and goes back to the pool.
    virtual void DeactiveTrigger();
    /// True while the blow that a warning on the ground shows is still to land.
    virtual bool IsAwaited() const { return false; }
    void OnTriggerEnter(Collider& inOther) override;
    void OnFirstFrame() override;

    LayerMask ignoreMask;  // the attacker's side
    HitPtr hitData;
    HiddenLooks hiddenLooks;  // while a talk holds the fight still, and until it is taken back

protected:
    /// The life timer.
    virtual Routine Check_Deactive();

    /// SetData without the life timer.
    void BeginUse(const HitPtr& inData);
    AUnitActor& Attacker() const;
    /// Stays above zero however much the attacker is slowed.
    float AttackerSpeed() const;
    /// The collider's scale along x, which its radii and effects go by.
    float Size() const { return Object().LocalScale().x; }
    void ShowEffect(const std::string& inName, float inSize) const;
    void GrowFromNothing(float inSeconds);

    bool IsAlly(const Collider& inOther) const;
    /// The actor on that collider, dead or alive, unless it is an ally.
    AActorBase* FoeOf(const Collider& inOther) const;
    AActorBase* LiveFoeOf(const Collider& inOther) const;
    std::vector<AActorBase*> LiveFoesWithin(float inRadius) const;
    AActorBase* FirstLiveFoeWithin(float inRadius) const;
    /// Hits them for as long as the budget lasts.
    void HitFoesWithin(float inRadius);

    float remainTime = 0.1f;  // seconds that one use lasts
    int hitCount = 100;       // the budget of hits of one use
    int curHitCount = 0;

private:
    Ref<MeshRenderer> render;  // shows the volume, in the action tool only

    COMPONENT(AttackCollider, Component, remainTime, render, hitCount)
};
