/*
 * Takes a monster through one life, from setup to its return to the stage's pool. The same object
 * may be set up again afterwards, so the setup steps first clear what the last life left on it. A
 * hit runs through the shared unit handling, with a tint, slow motion and an effect added around
 * it. DieActor withdraws pending attacks and accessories before the actor is handed back.
 */
#include "actors/AMonsterActor.h"

#include "actors/colliders/AttackCollider.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/BulletTimer.h"
#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"
#include "data/records/AccData.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "data/tables/TUnit.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "voxel/model/DefaultModel.h"

REGISTER_COMPONENT(AMonsterActor)

namespace {
constexpr float EndureTintTime = 0.7f;
}

void AMonsterActor::Init() {
    AAIActor::Init();

    // What hung on the body when it last died was hidden with it, and lost its timer.
    for (AttackCollider* attack : Object().GetAllInChildren<AttackCollider>()) attack->DeactiveTrigger();
    for (EffectChecker* effect : Object().GetAllInChildren<EffectChecker>()) effect->DeactiveEffect();
}

void AMonsterActor::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    AAIActor::Init_UnitSetting(std::move(inUnitData));
    // A tint timer left from the last life could otherwise end a tint begun in this one.
    StopRoutine(&AMonsterActor::Cor_EndureHitColor);
    ChangeParts(unitTable->modelPath);
}

void AMonsterActor::After_UnitSetting() {
    AAIActor::After_UnitSetting();
    SpreadLayer();
    // Setup alone does not set the monster acting; its AI has to be switched on afterwards.
    SetPlayAI(false);
    if (unitTable->accID != GameDefine::InvalidID) ChangeAcc(AccData(unitTable->accID));
}

void AMonsterActor::TakeHit(const HitPtr& inHitData) {
    // An attack of level 1 against endurance 2 tints the body, while one of level 2 does not.
    // Restarting drops the earlier wait, so the tint lasts its full time from the latest such hit.
    if (inHitData->attackLevel < currentEndureHitLevel) RestartRoutine(&AMonsterActor::Cor_EndureHitColor);
    AAIActor::TakeHit(inHitData);
    if (inHitData->attackEvent->isBulletTime) GameSceneManager::Instance().bulletTimer->StartActionBulletTime();
    EffectManager::Instance().CreateEffectOnWorldPos(GameDefine::HitEffectName, centerTransform->Position(), 1);
}

void AMonsterActor::DieActor() {
    // A second pass would hand the same actor to the pool twice.
    if (isDie) return;
    // What it had marked on the ground for a blow to come goes with it, and the blow stays unstruck.
    AttackManage::Instance().DeactiveAwaitedAttacks(*this);
    EffectManager::Instance().DeactiveWarnings(this);
    defaultModel->ReleaseAllAcc();
    AAIActor::DieActor();
    EffectManager::Instance().CreateEffectOnWorldPos("SoulExplosionOrange", centerTransform->Position(),
                                                     Object().LocalScale().x * 2);
    SoundManager::Instance().PlaySound("Die_1", 0.5f);
    // Comes last, since the effect above still reads the actor's position and scale.
    StageBuilder::Instance().DeactiveMonsterActor(this);
}

Routine AMonsterActor::Cor_EndureHitColor() {
    myActorColor.StartActorColor(UActorColor::ColorType::EndrueHit);
    co_await Seconds(EndureTintTime);
    myActorColor.EndActorColor(UActorColor::ColorType::EndrueHit);
}
