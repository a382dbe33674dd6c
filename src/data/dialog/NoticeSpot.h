#pragma once

#include "engine/scene/Component.h"

/// Marks the place on a screen or window where its notices show, clear of its controls: on an object with a widget,
/// below the screen's root, so that it is shown with the screen.
class NoticeSpot final : public Component {
    COMPONENT(NoticeSpot, Component)
};
