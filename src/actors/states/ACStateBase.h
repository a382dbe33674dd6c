#pragma once

#include "actors/AAIActor.h"
#include "engine/animation/StateMachine.h"

/// The parameters that states set and graphs test.
namespace AiParam {
inline constexpr const char* StateTime = "StateTime";
inline constexpr const char* NextState = "NextState";      // the state has done its work
inline constexpr const char* ReturnState = "ReturnState";  // it gives up, or goes back for more
inline constexpr const char* SkillOrder = "SkillOrder";
inline constexpr const char* IsMoveOrder = "IsMoveOrder";
inline constexpr const char* FindEnemy = "FindEnemy";
inline constexpr const char* EndSkill = "EndSkill";
}  // namespace AiParam

/// One state of an AI graph. Every state starts with cleared parameters and leaves the actor's flags at rest.
class ACStateBase : public StateBehaviour {
public:
    virtual void Initialize(AAIActor* inAiActor) { aiActor = inAiActor; }

    void OnStateEnter(StateMachine& inMachine) final;
    void OnStateUpdate(StateMachine& inMachine) final;
    void OnStateExit(StateMachine& inMachine) final;

protected:
    // A state's own steps, each after what all states do.
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

    /// Sets a bool of the graph.
    void Signal(const char* inParameter);
    AAIActor::AiStateData& Data() const { return aiActor->aiStateData; }
    ActorSkillBase& Skills() const { return *aiActor->unitSkill; }
    void RestartCombo() { Skills().currentNormalAttackCount = 0; }
    /// Selects the skill that the player has queued, if it can be used now.
    bool SelectReservedSkill();
    /// Signals when the clip that is playing ends, unless the state is left first.
    void SignalAtClipEnd(const char* inParameter);
    void ShowSkillButtons(GameDefine::EnableSkillHudType inType) const;

    Ref<AAIActor> aiActor;
    float stateTime = 0;

private:
    static void InitAnimParam(StateMachine& ioMachine);

    COMPONENT(ACStateBase, StateBehaviour)
};
