#pragma once

#include "actors/AHeroActor.h"

/// The hero in the lobby, whose body keeps its hitboxes for the part editor.
class AHeroWorldActor final : public AHeroActor {
    void MakeDefaultParts() override;

    COMPONENT(AHeroWorldActor, AHeroActor)
};
