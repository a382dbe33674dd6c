#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

class Grid;
class ScrollView;

/// Hides and shows, so that whatever plays on showing starts over.
void Reshow(SceneObject& ioObject);
/// Puts a window in the middle of its parent, hidden.
void ParkWindow(SceneObject& ioRoot);
/// The name by which a grid puts a slot in that place.
std::string SlotName(int inPlace, int inDigits = 5);
/// Lays a rebuilt list out and scrolls back to its start.
void LayOutList(Grid& ioGrid, ScrollView& ioScrollView);
/// A share as a whole percentage: 0.157 gives "16%".
std::string PercentText(float inShare);
/// "Lv.3"
std::string LevelText(int inLevel);
/// In the account's language.
std::string LocaleText(int inTextID);
/// With its thousands grouped.
std::string CountText(int64_t inCount);
