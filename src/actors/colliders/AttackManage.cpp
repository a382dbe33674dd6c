/*
 * Lends out attack colliders and takes them back. AttackToEnemy draws one from the idle queue of
 * its template name, or instantiates it, places it by the attacker and starts it;
 * DeactiveAttackTrigger hides it and queues it again. A collider in use stands in activeList, and
 * the bulk methods pick from that list and return each match the same way.
 */
#include "actors/colliders/AttackManage.h"

#include "actors/AUnitActor.h"
#include "actors/events/AnimEvent.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/services/ResourceManager.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(AttackManage)

AttackCollider* AttackManage::AttackToEnemy(const HitPtr& inHitData) {
    const AnimAttackEvent& event = *inHitData->attackEvent;
    AttackCollider* collider = TakeCollider(event.prefab);
    if (!collider) return nullptr;

    SceneObject& object = collider->Object();
    // Range stretches both reach and size: at range 2, an offset of 1.5 becomes 3 and the scale
    // doubles.
    const float range = inHitData->attackActor->unitStat.AttackRange();
    object.SetParent(&inHitData->attackActor->Object(), false);
    object.SetLocal({event.offset * range, Euler(event.rot), event.scale * range});
    // The attacker was the parent so that offset and rotation count from it; a blow that isn't to
    // follow it is then handed to the manager.
    if (!event.parent) object.SetParent(&Object());

    // Listed before SetData, because a use that ended during that call would otherwise be ignored
    // by DeactiveAttackTrigger and never reach the pool.
    activeList.push_back(collider);
    object.Show();
    collider->SetData(inHitData);
    return collider;
}

AttackCollider* AttackManage::TakeCollider(const std::string& inName) {
    // Null entries are dropped on the way; an unknown name just gets an empty queue.
    for (auto& idle = attackPrefabDic[inName]; !idle.empty();) {
        AttackCollider* collider = idle.front();
        idle.pop_front();
        if (collider) return collider;
    }

    const ObjectTemplate* source = LocalPlayer::ResourceManager().LoadAttackPrefab(inName);
    if (!source) return nullptr;
    SceneObject& object = source->Instantiate(&Object());
    object.Hide();
    return object.Get<AttackCollider>();
}

void AttackManage::DeactiveAttackTrigger(AttackCollider& inTrigger) {
    // Queuing a collider twice would let two hits share it, so a second return stops here.
    if (std::erase(activeList, &inTrigger) == 0) return;

    SceneObject& object = inTrigger.Object();
    inTrigger.hiddenLooks.Show();  // for its next use
    object.Hide();
    object.SetParent(&Object());
    if (auto* growth = object.Get<TweenScale>()) growth->SetEnabled(false);  // it would go on in the next use
    // The key is the name TakeCollider was asked for, so hitData must still be the record of this
    // use.
    attackPrefabDic[inTrigger.hitData->attackEvent->prefab].push_back(&inTrigger);
}

void AttackManage::HideLooks(bool isHidden) {
    for (AttackCollider* collider : activeList) {
        if (!collider) continue;
        // Looks are put back first even when hiding, so a repeated call starts from the full
        // looks.
        collider->hiddenLooks.Show();
        if (isHidden) collider->hiddenLooks.Hide(collider->Object());
    }
}

void AttackManage::DeactiveAwaitedAttacks(const AActorBase& inAttacker) {
    // Walks a copy, since each return erases from activeList.
    for (AttackCollider* collider : std::vector(activeList))
        if (collider && collider->IsAwaited() && collider->hitData->attackActor.Get() == &inAttacker)
            DeactiveAttackTrigger(*collider);
}

void AttackManage::DeactiveAttacksOf(const AActorBase& inAttacker) {
    for (AttackCollider* collider : std::vector(activeList))
        if (collider && collider->hitData->attackActor.Get() == &inAttacker) DeactiveAttackTrigger(*collider);
}

void AttackManage::DeactiveFoesAttacks() {
    for (AttackCollider* collider : std::vector(activeList)) {
        const AUnitActor* attacker = collider ? collider->hitData->attackActor.Get() : nullptr;
        // A blow whose attacker is gone counts as a foe's and is taken back too.
        if (collider && !(attacker && attacker->IsHero())) DeactiveAttackTrigger(*collider);
    }
}

void AttackManage::DeactiveAttackObject() {
    for (AttackCollider* collider : std::vector(activeList))
        if (collider) DeactiveAttackTrigger(*collider);
    // Drops the null entries that the loop passed over.
    activeList.clear();
}
