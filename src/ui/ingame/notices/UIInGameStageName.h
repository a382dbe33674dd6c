#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class SceneObject;

class ClipPlayer;
class Label;

/// The title that a normal or craft stage shows once as it starts, clear of any conversation.
class UIInGameStageName final : public Component {
public:
    void SetInit();
    /// The title's band while it shows, else none.
    const SceneObject* BandShown() const;
    /// Where the title's band lies while it shows, rule to rule, in a space's units: as it is drawn, and as it settles
    /// once it has shrunk in, however faint it still is.
    std::optional<Rect> BandIn(const SceneObject& inSpace) const;

private:
    Routine Cor_ShowStageName();

    Ref<ClipPlayer> stageNameAnim;
    Ref<Label> stageNameLabel;

    COMPONENT(UIInGameStageName, Component, stageNameAnim, stageNameLabel)
};
