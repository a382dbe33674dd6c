#pragma once

#include "actors/states/ACStateBase.h"

/// A monster's entrance, during which nothing can hurt it.
class ACMonsterShowUp final : public ACStateBase {
public:
    void Initialize(AAIActor* inAiActor) override;

private:
    void Enter() override;
    void OnActionEnd();

    std::string showUpAnimName;

    COMPONENT(ACMonsterShowUp, ACStateBase)
};
