#pragma once

#include "engine/scene/Component.h"

class SceneObject;

class ClipPlayer;
class Label;

/// The title that a normal or craft stage shows once as it starts, clear of any conversation.
class UIInGameStageName final : public Component {
public:
    void SetInit();
    /// The title's band while it shows, else none.
    const SceneObject* BandShown() const;

private:
    Routine Cor_ShowStageName();

    Ref<ClipPlayer> stageNameAnim;
    Ref<Label> stageNameLabel;

    COMPONENT(UIInGameStageName, Component, stageNameAnim, stageNameLabel)
};
