#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Widget.h"

/// What a player would call a fault in the layout of what is on screen now, one line each, naming the widgets.
///
/// It looks at the shown labels (by the box of their letters), buttons and sprites of every canvas, and the speakers of
/// a conversation, in drawing order:
/// - A label reads at its full size, and not half off the screen (a list may scroll it out).
/// - Nothing drawn later crosses a label's text, unless it takes the text in whole as a sprite does that frames, shades
///   or lights it; nothing but a label crosses a button, unless it is such a sprite or a notice across the screen's
///   width.
/// - A label's text is not drawn half over something behind it: it lies wholly inside whatever it crosses, or on a
///   plate (its own, an opaque one, or one that fades in with it) drawn between them.
/// - What lies below another in the tree sits on it (a button's own label, a badge on its icon): they may overlap, and
///   so may the marks on the battle map, though none may take another in whole (the map's own buttons stand over its
///   marks, which slide under them as it scrolls). An opaque sprite that takes a widget in whole hides it, and a shade
///   over the whole screen (a window's dimmed cover) hides all that is drawn before it.
/// - What hangs over an actor in a stage moves with the world under the screen: his health bar and name, the numbers,
///   words and loot put over him, what he says. The battle screen's panels cover it, "레벨 업!" lies under it, and it
///   may cross what hangs over another actor. Numbers cross numbers, and those that rise and fade (damage, heals,
///   experience) rise over the head where he speaks. A number or loot count stays where it was put: while he stands
///   there it keeps clear of his own bar and name (and the loot of what the hero says), and once he has moved they may
///   cross. Near the screen's edge it may be cut, but for what he says. The boss's number has a place of its own on
///   the screen, and keeps to the rules above.
std::vector<std::string> ScreenLayoutFaults();

/// Where the words over the actors in a fight pile on the hero or the boss, one line each: what hangs over another
/// actor (his bar, name and numbers) or a state word over anyone lies over the hero's figure, anything but the boss's
/// own words (his number, the meter and the notices over him) lies over the boss's face, or words over two actors
/// cross, a state word counting as over an actor of its own; where a boss fights, but two of the foes he calls. Nor may
/// any of them, or what anyone says, lie over the battle screen's bars, the small map or the buttons while the big map
/// is shut, or over a banner across the top of the screen, nor two foes' bars and names cross or touch, even where a
/// boss fights, nor a foe's bar stand across the hero from its foe, nor an actor's own rising numbers (damage, heals,
/// experience) lie over what he says.
std::vector<std::string> WordsInTheFightFaults();

/// The room, in screen points, between the letters of what the hero says and his figure; none while he says nothing.
std::optional<float> ShoutsRoom();

class Camera;
class Canvas;
class Label;

/// Where a label's letters go, in its canvas's units, as it lays them out.
Rect TextBox(Label& ioLabel, const Canvas& inCanvas);
Rect TextOnCanvas(Label& ioLabel);

/// The least room, in screen points, between a box on a canvas and what a camera draws of the meshes below an object;
/// 0 where they meet.
float MeshClearance(const Camera& inCamera, const SceneObject& inObject, const Rect& inBox);

/// The least room, in screen points, between a box on a canvas and what the conversation's speakers draw; 0 where they
/// meet, and the highest float while no conversation is shown.
float SpeakersClearance(const Rect& inBox);
