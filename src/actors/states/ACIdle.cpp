/*
 * Waits in the idle clip and chooses the way out: a usable queued skill wins over the stick, and
 * either wins over an enemy.
 */
#include "actors/states/ACIdle.h"

REGISTER_COMPONENT(ACIdle)

namespace {
constexpr float ComboMemoryTime = 0.5f;
}  // namespace

void ACIdle::Enter() {
    if (FollowsOrder()) return;
    aiActor->PlayAnim("Idle", WrapMode::Loop, 1, true);
    ShowSkillButtons(GameDefine::EnableSkillHudType::None);
}

void ACIdle::Update() {
    if (FollowsOrder()) return;

    AActorBase* target = aiActor->GetEnemey();
    if (!target) target = aiActor->FindDetectEnemey();
    if (target) {
        aiActor->SetTargetEnemy(target);
        Signal(AiParam::FindEnemy);
    } else if (stateTime > ComboMemoryTime) {
        // A short stop keeps the combo step; it is lost after 0.5 seconds here without order or
        // target.
        RestartCombo();
    }
}

bool ACIdle::FollowsOrder() {
    if (SelectReservedSkill())
        Signal(AiParam::SkillOrder);
    else if (Data().IsJoystickHeld())
        Signal(AiParam::IsMoveOrder);
    else
        return false;
    return true;
}
