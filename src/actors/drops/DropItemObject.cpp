/*
 * Moves one piece of loot from where it appears to the hero, in two routines that follow each
 * other. SetDropItemObject picks the model and starts Cor_MoveDrop, which throws the drop up and
 * lets it fall. On landing, that starts Cor_MoveToCharacter, which flies the drop to the hero and
 * hands it to GameSceneManager.
 */
#include "actors/drops/DropItemObject.h"

#include "actors/AHeroActor.h"
#include "engine/core/Random.h"
#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(DropItemObject)

namespace {

// The pop-out, in units and degrees a frame
constexpr float PopStep = 0.03f;
constexpr float PopForce = 0.3f;
constexpr float PopSpin = 15;
constexpr float PopForceDecay = 0.4f;  // a second
constexpr float FloorClearance = 0.1f;

// The flight to the hero, in units a second
constexpr float HomingStartSpeed = 0.15f;
constexpr float HomingGain = 0.2f;  // each frame
constexpr float HomingTopSpeed = 30;
constexpr float PickUpDistance = 1;

Vec3 RandomFlatDirection() {
    const float x = Random::Range(-1.0f, 1.0f), z = Random::Range(-1.0f, 1.0f);
    return Normalized(Vec3{x, 0, z});
}

}  // namespace

DropItemObject::Model DropItemObject::ModelOf(GameDefine::ItemType inType) {
    using GameDefine::ItemType;
    switch (inType) {
        case ItemType::Gold: return Model::Gold;
        case ItemType::ChestKey: return Model::Key;
        case ItemType::Weapon:
        case ItemType::RandomWeapon: return Model::Weapon;
        case ItemType::Skill:
        case ItemType::RandomSkill: return Model::Skill;
        default: return Model::Cube;
    }
}

void DropItemObject::SetDropItemObject(const GameStruct::DropItemData& inDropItem) {
    // Drops are reused, so a movement left over from the last use has to end first.
    StopAllRoutines();
    dropItemData = inDropItem;
    // The index is cast to Model, so objects has to keep the order of that enum.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(Model(i) == ModelOf(inDropItem.itemType));

    // Without a hero it stays where it is.
    if (AActorBase* hero = GameSceneManager::Instance().heroActor) StartRoutine(&DropItemObject::Cor_MoveDrop, hero);
}

Routine DropItemObject::Cor_MoveDrop(Ref<AActorBase> inHero) {
    const float floor = inHero->Position().y + FloorClearance;
    const Vec3 step = RandomFlatDirection() * PopStep;
    const Vec3 spin = RandomFlatDirection() * PopSpin;

    for (float force = PopForce;; co_await NextFrame()) {
        // The pop constants are meant for a frame of FrameSeconds; a frame twice as long moves the
        // drop twice as far.
        const float frames = Time::Delta() / Time::FrameSeconds;
        // The rise lasts 0.3 / 0.4 = 0.75 seconds; after that force is negative and the drop
        // falls.
        force -= PopForceDecay * Time::Delta();
        Object().SetPosition(Object().Position() + (step + Axis::Up * force) * frames);
        Object().Rotate(spin * frames);
        // In a paused frame nothing has moved, and a drop that starts at floor height would count
        // as landed at once.
        if (frames > 0 && Object().Position().y <= floor) break;
    }
    if (inHero) StartRoutine(&DropItemObject::Cor_MoveToCharacter, inHero->centerTransform);
}

Routine DropItemObject::Cor_MoveToCharacter(Ref<SceneObject> inTarget) {
    float speed = HomingStartSpeed;
    for (bool hasArrived = false; !hasArrived; co_await NextFrame()) {
        if (!inTarget) co_return;
        // The speed grows by the frame and not by time, so a paused frame must not reach that
        // step.
        if (Time::Delta() == 0) continue;

        const Vec3 way = inTarget->Position() - Object().Position();
        hasArrived = glm::length(way) < PickUpDistance;
        speed = std::min(speed + HomingGain, HomingTopSpeed);
        // The turn gets tighter as the speed grows: at 30 and a frame of 1/60 second it covers
        // half of the remaining angle.
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(way), Time::Delta() * speed));
        Object().SetPosition(Object().Position() + Object().Forward() * speed * Time::Delta());
    }
    GameSceneManager::Instance().GetItem(this);
}
