#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class AHeroActor;
class UIActionToolManager;

/// Starts the action tool's scene: a hero without AI to play the clips on.
class ActionToolManager final : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Cor_Start();

    Ref<AHeroActor> actor;
    Ref<UIActionToolManager> animToolManager;

    COMPONENT(ActionToolManager, Component, actor, animToolManager)
};
