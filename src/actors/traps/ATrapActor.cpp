/*
 * Gives a trap its attack stats and one hit record that its blows share. InitTrap builds the stats
 * from the unit's table row; MakeHitData then makes the record, and until it has, IsTarget turns
 * every collider away. HitArea passes that same record to each living actor in the box.
 */
#include "actors/traps/ATrapActor.h"

#include "actors/events/AnimEvent.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "engine/physics/Physics.h"

REGISTER_COMPONENT(ATrapActor)

namespace {

constexpr int BareHandsWeaponID = 1;

}  // namespace

void ATrapActor::InitTrap() {
    myTransform = &Object();
    unitTable = LocalPlayer::TableManager().unitData[trapUnitID];
    if (!unitTable) throw DataError(fmt::format("a trap cannot be set up as the unknown unit {}", trapUnitID));

    unitStat = GameStruct::UnitStat(unitTable);
    unitStat.SetWeaponAttackPower(WeaponData(BareHandsWeaponID, false, false), GameDefine::EActorType::Trap);
    unitStat.AfterSetting();
}

void ATrapActor::MakeHitData(const std::string& inHitAnimName, SceneObject* inAttackTr) {
    const auto event = std::make_shared<AnimAttackEvent>();
    event->hitAnimName = inHitAnimName;
    // The 1 is the skill's damage share and the 0 its upgrade count, as no skill is behind this
    // blow.
    hitData = std::make_shared<GameStruct::HitData>(this, event, 1.0f, 0);
    hitData->attackTr = inAttackTr;
}

bool ATrapActor::IsTarget(const Collider& inOther) const {
    // Whatever its name suggests, ignoreLayer lists the layers that can be struck.
    return hitData && ignoreLayer.Has(inOther.Object().layer);
}

void ATrapActor::HitArea() {
    for (const Collider* collider : Physics::OverlapBox(Position(), HitHalfSize, Object().Rotation(), ignoreLayer))
        if (auto* actor = collider->Object().Get<AActorBase>(); actor && !actor->IsDie()) actor->TakeHit(hitData);
}
