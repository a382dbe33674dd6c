#pragma once

#include "engine/widgets/Widget.h"

/// Turns pointers and keys into OnPress, OnDrag and OnClick on the touched widget's object. Each finger keeps the
/// widget it landed on until it lifts. A finger that has wandered, or scrolled a list, makes no click.
namespace TouchRouter {

/// In screen points: of the touch being reported, else of the latest one.
Vec2 LastPosition();
/// The touchable widget that a touch there would reach.
Widget* WidgetAt(Vec2 inScreenPoint);
/// The middle of what is visible of a widget; nothing when it is hidden, clipped away or off the screen.
std::optional<Vec2> ScreenPointOf(const Widget& inWidget);

void Step();

}  // namespace TouchRouter
