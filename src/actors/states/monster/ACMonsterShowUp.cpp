/*
 * Shows the monster's body, plays its entrance clip with the monster immune and raises NextState
 * when the clip ends.
 */
#include "actors/states/monster/ACMonsterShowUp.h"

#include "data/tables/TUnit.h"

REGISTER_COMPONENT(ACMonsterShowUp)

void ACMonsterShowUp::Initialize(AAIActor* inAiActor) {
    ACStateBase::Initialize(inAiActor);
    // The actor's unitTable must be set before this call.
    showUpAnimName = inAiActor->unitTable->showUpAnimName;
}

void ACMonsterShowUp::Enter() {
    aiActor->bodyTransform->Show();
    aiActor->PlayAnim(showUpAnimName, WrapMode::Once, 1, true);
    aiActor->isImmune = true;
    aiActor->SetAnimEndEvent([this] { OnActionEnd(); });
}

void ACMonsterShowUp::OnActionEnd() {
    Signal(AiParam::NextState);
}
