#include "actors/AAIActor.h"

#include "actors/body/MovementBase.h"
#include "actors/combat/RunPerks.h"
#include "actors/events/AnimEvent.h"
#include "actors/states/ACStateBase.h"
#include "data/combat/HitData.h"
#include "data/tables/TUnit.h"
#include "engine/core/Random.h"
#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(AAIActor)

using GameDefine::Buff;
using GameDefine::RelicItem;

void AAIActor::Init() {
    hitStateNames = {GameDefine::HitStateName_1, GameDefine::HitStateName_2};
    aiController = Object().Get<StateMachine>();
    AUnitActor::Init();
}

void AAIActor::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    AUnitActor::Init_UnitSetting(std::move(inUnitData));
    ChangeAIController(unitTable->aiPath);
    aiController->SetEnabled(false);
}

void AAIActor::After_UnitSetting() {
    AUnitActor::After_UnitSetting();

    // A pooled monster died in the middle of a state and never left it.
    aiController->Rewind();
    aiStateData = {};
    forcedSkill = nullptr;
    ResetState();
}

void AAIActor::TakeHit(const HitPtr& inHitData) {
    if (isDie) return;
    if (isImmune) return GameSceneManager::Instance().ShowActorState(this, GameDefine::StateHudType::IMMUNE);
    if (EvadesHit()) return GameSceneManager::Instance().ShowActorState(this, GameDefine::StateHudType::Miss);

    AUnitActor::TakeHit(inHitData);
    if (inHitData->attackLevel >= currentEndureHitLevel &&
        inHitData->attackEvent->hitAnimName != GameDefine::HitAnimName_None)
        Stagger(*inHitData);
}

bool AAIActor::EvadesHit() {
    if (isDash && RunPerks::HasRelic(RelicItem::AvoidImmuneTimeUp)) return true;
    if (Random::Range(0.0f, 1.0f) >= unitStat.Evoid()) return false;

    if (IsHero() && RunPerks::HasRelic(RelicItem::EvoidAttackSpeed)) unitBuff.StartBuff(Buff::AttackSpeedUp_1);
    if (IsHero() && RunPerks::HasRelic(RelicItem::EvoidAndImmune)) unitBuff.StartBuff(Buff::DebuffImmune);
    return true;
}

void AAIActor::Stagger(const GameStruct::HitData& inHitData) {
    const std::string& clip = inHitData.attackEvent->hitAnimName;
    if (clip == GameDefine::HitAnimName_6 || clip == GameDefine::HitAnimName_LookDown) {
        if (inHitData.attackTr) FacePoint(inHitData.attackTr->Position());
    } else if (clip != GameDefine::HitAnimName_Down && clip != GameDefine::HitAnimName_Fall) {
        FaceDirection(-inHitData.attackActor->GetActorForward());
    }
    ChangeHitState(clip);
}

void AAIActor::DieActor() {
    ChangeAiState("Die");
    AUnitActor::DieActor();
}

void AAIActor::InitAiController(const std::string& inAiControllerPath) {
    const StateGraph* graph = StateGraph::Load(inAiControllerPath);
    if (!graph) Log::Error("Aicontroller null path -{}", inAiControllerPath);

    // The state that a running graph is in goes away without an exit.
    if (graph != aiController->Graph() && !aiController->StateName().empty()) {
        ResetState();
        SetAnimEndEvent(nullptr);
        myMovement->SetStopEgent(true);
        myMovement->EndSkillNavPriority();
        aiStateData.isEnableReserve = true;
    }
    aiController->SetGraph(graph);

    aiStates.clear();
    for (ACStateBase* state : aiController->Behaviours<ACStateBase>()) {
        aiStates.push_back(state);
        state->Initialize(this);
    }
}

void AAIActor::SetPlayAI(bool isActive) {
    aiController->SetEnabled(isActive);
    myMovement->MoveAgent()->SetEnabled(isActive);
}

void AAIActor::ChangeAiState(const std::string& inStateName) {
    if (!isDie) aiController->Play(inStateName);
}

void AAIActor::ChangeHitState(const std::string& inHitName) {
    // A blow that lands in the frame the victory or the portal dive is taken must not replace it: the hero would be
    // left standing in a cleared arena with no window and no way on.
    if (const std::string_view pending = aiController->RequestedName(); pending == "Win" || pending == "EnterPotal")
        return;
    aiStateData.hitAnimName = inHitName;
    forcedSkill = nullptr;
    ChangeAiState(hitStateNames[currentHitIndex]);
    currentHitIndex = (currentHitIndex + 1) % hitStateNames.size();
}

void AAIActor::EnforceStartSkill(const SkillPtr& inSkill) {
    const bool mayAvoid = isEnableAvoid || RunPerks::HasRelic(RelicItem::EnableEvoidAnything);
    if (inSkill->skillType == GameDefine::SkillType::Avoid && !mayAvoid) return;
    // The victory, the portal and death are jumps of their own: a button pressed before they are taken, in the same
    // frame or the next, must not replace them.
    if (const std::string_view pending = aiController->RequestedName(); !pending.empty() && !pending.starts_with("Hit"))
        return;

    forcedSkill = inSkill;
    aiStateData.selectSkill = inSkill;
    aiStateData.reserverSkillID = inSkill->skillID;
    FaceDirection(aiStateData.joystickDir);
    ChangeAiState("StartSkill");
}

void AAIActor::ResetState() {
    isImmune = false;
    SetRootMotion(false);
    SetObstacleType(NavAgent::Avoidance::High);
    isDash = false;
    isEnableAvoid = true;
    isEnableSkillDirection = false;
    isEnableSkillCancel = false;
    currentEndureHitLevel = defaultEndureHitLevel;
}
