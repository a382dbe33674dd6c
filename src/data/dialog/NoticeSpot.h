#pragma once

#include "engine/scene/Component.h"

/// Marks the place on a screen or window where its notices show, clear of its controls: on an object with a widget,
/// below the screen's root, so that it is shown with the screen. The notice's plate stands in the middle of the widget
/// and keeps within its width.
class NoticeSpot final : public Component {
    COMPONENT(NoticeSpot, Component)
};
