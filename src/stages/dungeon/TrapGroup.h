#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class ATrapActor;

/// A pattern of spike traps that are set up together.
class TrapGroup final : public Component {
public:
    void SetInit(int inTrapUnitID);

private:
    std::vector<Ref<ATrapActor>> trapList;

    COMPONENT(TrapGroup, Component, trapList)
};
