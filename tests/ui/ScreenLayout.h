#pragma once

#include <string>
#include <vector>

/// What a player would call a fault in the layout of what is on screen now, one line each, naming the widgets.
///
/// It looks at the shown labels (by the box of their letters), buttons and sprites of every canvas, and the speakers of
/// a conversation, in drawing order:
/// - A label reads at its full size, and not half off the screen (a list may scroll it out).
/// - Nothing drawn later crosses a label's text, unless it takes the text in whole as a sprite does that frames, shades
///   or lights it; nothing but a label crosses a button, unless it is such a sprite or a notice across the screen's
///   width.
/// - A label's text is not drawn half over something behind it: it lies wholly inside whatever it crosses, or on a
/// plate
///   (its own, or an opaque one) drawn between them.
/// - What lies below another in the tree sits on it (a button's own label, a badge on its icon): they may overlap, and
///   so may the marks on the battle map, though none may take another in whole. An opaque sprite that takes a widget
///   in whole hides it, and a shade over the whole screen (a window's dimmed cover) hides all that is drawn before it.
std::vector<std::string> ScreenLayoutFaults();
