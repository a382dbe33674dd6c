#pragma once

#include "actors/states/ACStateBase.h"

/// Starts the selected skill and waits for the end of its clip.
class ACStartSkill : public ACStateBase {
public:
    void Initialize(AAIActor* inAiActor) override;

protected:
    void Enter() override;
    void Exit() override;

    bool hasStarted = false;  // false when there was no usable skill
    float skillLength = 0;    // seconds until the next blow may be queued

private:
    void PlaySkill(const GameStruct::SkillData& inSkill);
    void OnEndAnim();

    std::vector<std::string> avoidSkilName;

    COMPONENT(ACStartSkill, ACStateBase)
};
