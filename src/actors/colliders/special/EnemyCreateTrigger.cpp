/*
 * Summons a random number of monsters around the attacker on each use and switches their AI on,
 * except in the action tool.
 */
#include "actors/colliders/special/EnemyCreateTrigger.h"

#include "actors/AMonsterActor.h"
#include "data/LocalPlayer.h"
#include "engine/core/Random.h"
#include "stages/StageBuilder.h"

REGISTER_COMPONENT(EnemyCreateTrigger)

void EnemyCreateTrigger::SetData(const HitPtr& inData) {
    AttackCollider::SetData(inData);
    if (!LocalPlayer::isActionTool) CreateEnemey();
}

void EnemyCreateTrigger::CreateEnemey() {
    Object().SetParent(nullptr);
    Object().SetLocal({.scale = Vec3{0}});

    const SkillPtr skill = Attacker().unitSkill->currentSkill;
    if (!skill) return;
    for (int left = Random::Range(5, 9); left > 0; --left) {
        // This is a point inside the disc, not a unit vector, so a minion can stand nearer than
        // the rolled distance: (0.5, 0) times 4 is 2 units away.
        const Vec2 direction = Random::InsideUnitCircle();
        const Vec3 spot = Attacker().Position() + Vec3{direction.x, 0, direction.y} * float(Random::Range(4, 6));
        if (auto* minion = StageBuilder::Instance().CreateMonsterActor(spot, skill->skillTable->category))
            minion->SetPlayAI(true);
    }
}
