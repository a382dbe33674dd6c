/*
 * Chases the enemy held on entry and raises NextState once it is in range and faced. A dead or
 * lost enemy, or a skill no longer usable, raises ReturnState.
 */
#include "actors/states/monster/ACTraceEnemy.h"

#include "actors/body/MovementBase.h"

REGISTER_COMPONENT(ACTraceEnemy)

namespace {
constexpr float PathRefreshTime = 0.5f;
}  // namespace

void ACTraceEnemy::Enter() {
    targetEnemy = aiActor->GetEnemey();
    selectSkill = Data().selectSkill;
    if (!targetEnemy || !selectSkill) return Signal(AiParam::ReturnState);

    aiActor->PlayAnim("Run", WrapMode::Loop);
    // A range of 2 at scale 1.5 becomes 3.
    skillRange = selectSkill->attackRange * aiActor->Object().LocalScale().x;
    FindPath();
}

void ACTraceEnemy::Update() {
    if (!targetEnemy || targetEnemy->IsDie() || !selectSkill || !selectSkill->IsAbleSkill())
        return Signal(AiParam::ReturnState);

    if (Distance(aiActor->Position(), targetEnemy->Position()) < skillRange) {
        aiActor->FacePoint(targetEnemy->Position());
        return Signal(AiParam::NextState);
    }
    refreshTime += Time::Delta();
    // The enemy moves, so the path is renewed about every half second rather than each frame.
    if (refreshTime > PathRefreshTime) FindPath();
}

void ACTraceEnemy::Exit() {
    aiActor->myMovement->SetStopEgent(true);
}

// Callers must have checked targetEnemy first.
void ACTraceEnemy::FindPath() {
    aiActor->MoveToPosition(targetEnemy->Position());
    refreshTime = 0;
}
