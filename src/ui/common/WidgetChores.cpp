/*
 * Small helpers shared by the screens: they show, place and lay out widgets, and turn numbers and
 * text IDs into display text. The localised texts come from LocalPlayer's locale manager.
 */
#include "ui/common/WidgetChores.h"

#include "data/LocalPlayer.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

void Reshow(SceneObject& ioObject) {
    ioObject.Hide();
    ioObject.Show();
}

void ParkWindow(SceneObject& ioRoot) {
    ioRoot.SetLocalPosition(Vec3{0});
    ioRoot.Hide();
}

void MoveMark(SceneObject& ioMark, const Component& inOnto) {
    ioMark.SetLocalPosition(inOnto.Object().LocalPosition());
}

void LayOutList(Grid& ioGrid, ScrollView& ioScrollView) {
    // The grid goes first, so that the scroll view is reset with the entries in their new places.
    ioGrid.Reposition();
    ioScrollView.ResetPosition();
}

void SetShownInRow(SceneObject& ioObject, bool inShown) {
    ioObject.SetActive(inShown);
    // Without a parent, or without a grid on it, only the visibility changes.
    if (SceneObject* row = ioObject.Parent())
        if (Grid* grid = row->Get<Grid>()) grid->Reposition();
}

void MarkPrice(Label& ioPrice, int inPrice, const Color& inPayable, const Color& inTooDear) {
    // Gold equal to the price is enough: at 50 gold, a price of 50 is payable and 51 is too dear.
    ioPrice.color = LocalPlayer::Run().goldCount < inPrice ? inTooDear : inPayable;
}

std::string PercentText(float inShare) {
    return fmt::format("{}%", RoundToInt(inShare * 100));
}

std::string LevelText(int inLevel) {
    return fmt::format("Lv.{}", inLevel);
}

std::string LocaleText(int inTextID) {
    return LocalPlayer::LocaleManager().GetLocaleString(inTextID);
}

std::string TranslatedText(const std::string& inKorean) {
    return LocalPlayer::LocaleManager().TranslateText(inKorean);
}

std::string CountText(int64_t inCount) {
    return LocalPlayer::LocaleManager().GetLocaleCount(inCount);
}
