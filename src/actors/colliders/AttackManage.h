#pragma once

#include <deque>
#include <map>

#include "actors/colliders/AttackCollider.h"
#include "data/Singleton.h"

/// Places an attack collider for each hit record, and pools the colliders by template name.
class AttackManage final : public Singleton<AttackManage> {
public:
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }

    /// Null when there is no such template.
    AttackCollider* AttackToEnemy(const HitPtr& inHitData);
    /// Does nothing for a collider that is idle already.
    void DeactiveAttackTrigger(AttackCollider& inTrigger);
    /// Takes back every collider in use; a scene change does so before their attackers are destroyed.
    void DeactiveAttackObject();
    /// Takes back the blows of that creature that are still to land after their warning: a fallen foe's.
    void DeactiveAwaitedAttacks(const AActorBase& inAttacker);
    /// Takes back every blow of that creature still in use: one that is gone strikes in no one's name.
    void DeactiveAttacksOf(const AActorBase& inAttacker);
    /// Takes back every blow of the hero's foes, when the fight is over.
    void DeactiveFoesAttacks();

    /// Takes what the colliders in use draw off the screen, or puts it back, while a talk holds the fight still: on
    /// the stopped clock a hero's turning blades, say, would stand still over the talk. They go on when it ends.
    void HideLooks(bool isHidden);

    const std::vector<Ref<AttackCollider>>& ActiveColliders() const { return activeList; }

private:
    AttackCollider* TakeCollider(const std::string& inName);

    std::vector<Ref<AttackCollider>> activeList;
    std::map<std::string, std::deque<Ref<AttackCollider>>> attackPrefabDic;  // the idle ones

    COMPONENT(AttackManage, Component)
};
