#pragma once

#include "engine/widgets/Widget.h"

/// Clips the widgets below it to its rectangle, for drawing and for touches.
class Panel : public Widget {
    COMPONENT(Panel, Widget)
};
