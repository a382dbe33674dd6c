/*
 * Holds the label and button of a single clip row; the list calls SetInit on each row it takes,
 * whenever it is rebuilt.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class Label;
class UIActionToolAnimList;

/// One clip in the chooser.
class UIActionToolAnimListSlot final : public Component {
public:
    void SetInit(UIActionToolAnimList* inEventSender, const std::string& inActionName, int inIndex);

private:
    Ref<Button> selectButton;
    Ref<Label> animationName;

    COMPONENT(UIActionToolAnimListSlot, Component, selectButton, animationName)
};
