#pragma once

#include "actors/AUnitActor.h"

class ACStateBase;
class StateMachine;

/// A unit driven by a state graph. The player's hero is one too: the controls only write into its AiStateData.
class AAIActor : public AUnitActor {
public:
    /// What the states of one actor share with each other and with the controls.
    struct AiStateData {
        bool isEnableReserve = true;  // the attack button may queue a blow
        SkillPtr selectSkill;
        int reserverSkillID = 0;
        int skillBuildUpCount = 0;  // the charge, 0 to 2
        Vec3 joystickDir{0};        // in the world; zero when released
        std::string hitAnimName;

        bool IsJoystickHeld() const { return joystickDir != Vec3{0}; }
    };

    void Init() override;
    void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) override;
    void After_UnitSetting() override;
    void TakeHit(const HitPtr& inHitData) override;
    void DieActor() override;

    StateMachine* AiController() const { return aiController; }
    void InitAiController(const std::string& inAiControllerPath);
    void ChangeAIController(const std::string& inAIName) { InitAiController("AI/" + inAIName); }
    /// Switches the graph and the navigation agent together.
    void SetPlayAI(bool isActive);
    /// The dead stay in the state they are in.
    void ChangeAiState(const std::string& inStateName);
    void ChangeHitState(const std::string& inHitName);
    /// Starts a skill at once, whatever the actor is doing.
    void EnforceStartSkill(const SkillPtr& inSkill);
    /// Takes back what a clip's trigger events have switched.
    void ResetState();

    AiStateData aiStateData;
    SkillPtr forcedSkill;  // waits for the skill state that EnforceStartSkill has asked for
    Ref<StateMachine> aiController;
    std::vector<Ref<ACStateBase>> aiStates;

private:
    bool EvadesHit();
    void Stagger(const GameStruct::HitData& inHitData);

    std::vector<std::string> hitStateNames;  // taken in turn, so that a hit during a hit enters a fresh state
    size_t currentHitIndex = 0;

    COMPONENT(AAIActor, AUnitActor)
};
