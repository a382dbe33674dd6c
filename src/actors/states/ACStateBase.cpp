/*
 * Wraps the Enter, Update and Exit of a state in the steps that all states share. Entering clears
 * the graph's parameters and the clock, updating advances the clock, and leaving resets the actor.
 * States steer the graph only by raising its parameters through Signal.
 */
#include "actors/states/ACStateBase.h"

#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(ACStateBase)

void ACStateBase::OnStateEnter(StateMachine& inMachine) {
    // Must come before Enter, or a signal raised there would be wiped.
    InitAnimParam(inMachine);
    stateTime = 0;
    if (aiActor) Enter();
}

void ACStateBase::OnStateUpdate(StateMachine& inMachine) {
    stateTime += Time::Delta();
    inMachine.SetFloat(AiParam::StateTime, stateTime);
    if (aiActor) Update();
}

void ACStateBase::OnStateExit(StateMachine& inMachine) {
    if (!aiActor) return Log::Info("{}", inMachine.Object().name);
    aiActor->ResetState();
    // The end event holds a pointer to this state, so it is dropped before a later clip could fire
    // it.
    aiActor->SetAnimEndEvent(nullptr);
    Exit();
}

void ACStateBase::InitAnimParam(StateMachine& ioMachine) {
    for (const StateGraph::Parameter& parameter : ioMachine.Graph()->parameters) ioMachine.SetFloat(parameter.name, 0);
}

void ACStateBase::Signal(const char* inParameter) {
    aiActor->aiController->SetBool(inParameter, true);
}

bool ACStateBase::SelectReservedSkill() {
    const SkillPtr skill = Skills().FindSKillData(Data().reserverSkillID);
    // A skill that cannot be used yet stays queued, since the stored ID is not touched.
    if (!skill || !skill->IsAbleSkill()) return false;
    Data().selectSkill = skill;
    return true;
}

void ACStateBase::SignalAtClipEnd(const char* inParameter) {
    aiActor->SetAnimEndEvent([this, inParameter] { Signal(inParameter); });
}

void ACStateBase::ShowSkillButtons(GameDefine::EnableSkillHudType inType) const {
    if (aiActor->IsHero()) UIInGameManager::Instance().EnableSkillHud(inType);
}
