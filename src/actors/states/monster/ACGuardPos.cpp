/*
 * Picks one of four points around the enemy on entry and runs there, raising NextState on arrival
 * or when the roll fails.
 */
#include "actors/states/monster/ACGuardPos.h"

#include "data/helpers/ChanceFunctions.h"

REGISTER_COMPONENT(ACGuardPos)

namespace {
constexpr float FlankDistance = 5;
constexpr float FlankArrivalDistance = 1.1f;
}  // namespace

void ACGuardPos::Enter() {
    const AActorBase* enemy = aiActor->GetEnemey();
    if (!enemy) return Signal(AiParam::ReturnState);
    if (gaurdRate < Random::Range(0.0f, 1.0f)) return Signal(AiParam::NextState);

    const Vec3 right = enemy->Object().Right(), forward = enemy->Object().Forward();
    // The point stays fixed even if the enemy moves. For an enemy at x 10 whose right is +x, the
    // side points are at x 15 and 5.
    movePos = enemy->Position() + StaticFunction::PickOne(std::array{right, -right, forward, -forward}) * FlankDistance;
    aiActor->PlayAnim("Run", WrapMode::Loop);
}

void ACGuardPos::Update() {
    aiActor->MoveDirection(movePos - aiActor->Position());
    // Coming within 1.1 units counts as arrival, as a moving actor may never hit the exact point.
    if (Distance(movePos, aiActor->Position()) < FlankArrivalDistance) Signal(AiParam::NextState);
}
