#pragma once

#include "actors/states/ACStateBase.h"

/// Runs at the enemy until the selected skill can reach it.
class ACTraceEnemy final : public ACStateBase {
    void Enter() override;
    void Update() override;
    void Exit() override;
    void FindPath();

    Ref<AActorBase> targetEnemy;
    SkillPtr selectSkill;
    float skillRange = 0;  // grows with the actor's size
    float refreshTime = 0;

    COMPONENT(ACTraceEnemy, ACStateBase)
};
