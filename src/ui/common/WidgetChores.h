#pragma once

#include <string>

#include <fmt/core.h>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/SceneObject.h"

class Grid;
class Label;
class ScrollView;

/// Hides and shows, so that whatever plays on showing starts over.
void Reshow(SceneObject& ioObject);
/// Puts a window in the middle of its parent, hidden.
void ParkWindow(SceneObject& ioRoot);
/// Moves a marker onto one of its siblings.
void MoveMark(SceneObject& ioMark, const Component& inOnto);
/// Lays a rebuilt list out and scrolls back to its start.
void LayOutList(Grid& ioGrid, ScrollView& ioScrollView);
/// Shows or hides a widget, and closes up the row of its siblings when a grid lays them out.
void SetShownInRow(SceneObject& ioObject, bool inShown);
/// A price in `inPayable`, or in `inTooDear` where the run's gold does not reach it.
void MarkPrice(Label& ioPrice, int inPrice, const Color& inPayable, const Color& inTooDear);

/// A share as a whole percentage: 0.157 gives "16%".
std::string PercentText(float inShare);
/// "Lv.3"
std::string LevelText(int inLevel);
/// In the account's language.
std::string LocaleText(int inTextID);
/// A Korean text of the battle screen in the account's language.
std::string TranslatedText(const std::string& inKorean);
/// The same for a text with {0}, {1} where the values go.
template <class... Args>
std::string InGameText(const std::string& inKorean, const Args&... inValues) {
    return fmt::format(fmt::runtime(TranslatedText(inKorean)), inValues...);
}
/// With its thousands grouped.
std::string CountText(int64_t inCount);

/// The first entry in use whose field has that value, or null.
template <class T, class Field, class Key>
T* FindEntry(const WidgetPool<T>& inPool, Field T::*inField, const Key& inKey) {
    for (T* entry : inPool.Active())
        if (entry->*inField == inKey) return entry;
    return nullptr;
}
