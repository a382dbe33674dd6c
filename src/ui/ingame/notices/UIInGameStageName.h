#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class Label;

/// The title that a normal or craft stage shows once as it starts, clear of any conversation.
class UIInGameStageName final : public Component {
public:
    void SetInit();

private:
    Routine Cor_ShowStageName();

    Ref<ClipPlayer> stageNameAnim;
    Ref<Label> stageNameLabel;

    COMPONENT(UIInGameStageName, Component, stageNameAnim, stageNameLabel)
};
