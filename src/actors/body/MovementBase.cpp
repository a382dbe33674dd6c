#include "actors/body/MovementBase.h"

#include "actors/AUnitActor.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MovementBase)

using GameDefine::NavPriority;

namespace {

constexpr float SpeedBuffShare = 0.4f;
constexpr float WalkTurnShare = 0.6f;  // of the way to the new heading, each frame
constexpr float ArrivalDistance = 1;
constexpr const char* WeaponJoint = "Wrist";  // what hangs from it is held, not the body

}  // namespace

void MovementBase::InitMovement(AMoveActor& inActor) {
    actor = dynamic_cast<AUnitActor*>(&inActor);
    moveAgent = Object().Get<NavAgent>();
    moveSpeed = inActor.MoveSpeed();
    moveAgent->SetEnabled(false);
    // A boss's body holds through his rushes, and they go round the hero rather than through him.
    moveAgent->isSolid = actor->actorType == GameDefine::EActorType::Boss;
    moveAgent->wallReach = 0;
    EndSkillNavPriority();
}

float MovementBase::BodyReach() const {
    const Mat4 toActor = glm::inverse(Object().WorldMatrix());
    const auto isHeld = [](const SceneObject* inPiece) {
        for (; inPiece; inPiece = inPiece->Parent())
            if (inPiece->name == WeaponJoint) return true;
        return false;
    };
    float reach = 0;
    for (const MeshRenderer* piece : Object().GetAllInChildren<MeshRenderer>()) {
        if (!piece->mesh || isHeld(&piece->Object())) continue;
        const Bounds box = piece->mesh->bounds.Transformed(toActor * piece->Object().WorldMatrix());
        const float x = std::max(-box.min.x, box.max.x), z = std::max(-box.min.z, box.max.z);
        reach = std::max(reach, std::hypot(x, z));
    }
    return reach * std::abs(Object().WorldScale().x);
}

void MovementBase::UpdateMoveSpeed() {
    using enum GameDefine::Buff;
    const ActorBuffBase& buffs = actor->unitBuff;
    const float plain = actor->MoveSpeed();

    moveSpeed = plain;
    if (buffs.IsBuff(MoveSpeed_1) || buffs.IsBuff(MoveSpeed_2)) moveSpeed += SpeedBuffShare * plain;
    if (buffs.IsBuff(FrostBite_1)) moveSpeed -= SpeedBuffShare * plain;
    moveAgent->speed = moveSpeed;
}

void MovementBase::StartSkillNavPriority() {
    SetPriority(NavPriority::BossSkill, NavPriority::HeroSkill, NavPriority::EnemySkill);
}

void MovementBase::EndSkillNavPriority() {
    SetPriority(NavPriority::BossNormal, NavPriority::HeroNoraml, NavPriority::EnemyNormal);
}

void MovementBase::SetPriority(NavPriority inBoss, NavPriority inHero, NavPriority inOther) {
    const bool isBoss = actor->actorType == GameDefine::EActorType::Boss;
    moveAgent->avoidancePriority = int(isBoss ? inBoss : actor->IsHero() ? inHero : inOther);
}

void MovementBase::MoveDirection(const Vec3& inMoveDir) {
    SetStopEgent(true);
    const Vec3 direction = Normalized(inMoveDir);
    actor->FaceDirection(Lerp(Object().Forward(), direction, WalkTurnShare));
    moveAgent->MoveRoundCorners(direction * moveSpeed * Time::Delta());
}

void MovementBase::MoveDestination(const Vec3& inPos) {
    SetStopEgent(false);
    moveAgent->SetDestination(inPos);
}

void MovementBase::MoveRootMotion(const Vec3& moveDelta) {
    if (!moveAgent->IsOnMesh()) return;
    SetStopEgent(true);
    // A solid one's rush that goes through the crowd still meets the body of the foe it runs at, strikes him there
    // and goes on round him; only a dash goes through him.
    const bool isRush = moveAgent->isSolid && moveAgent->avoidance == NavAgent::Avoidance::None && !actor->isDash;
    const AActorBase* enemy = isRush ? actor->GetEnemey() : nullptr;
    if (const NavAgent* body = enemy ? enemy->Object().Get<NavAgent>() : nullptr)
        return moveAgent->MovePast(moveDelta, *body);
    moveAgent->Move(moveDelta);
}

void MovementBase::SetStopEgent(bool isStop) {
    // Every order goes through here; by the first the body has its figure built, and a solid one keeps all of it on
    // the near side of the walls.
    if (moveAgent->isSolid && moveAgent->wallReach == 0) moveAgent->wallReach = BodyReach();
    moveAgent->isStopped = isStop;
}

bool MovementBase::IsDestination() const {
    return moveAgent->RemainingDistance() <= ArrivalDistance;
}
