/*
 * Builds a list from a template when clicked, one cloned row per item, and takes it down again on
 * a choice, on a click on the cover or when disabled. A choice closes the list, then stores the
 * value and calls `onChange`.
 */
#include "engine/widgets/PopupList.h"

#include "engine/core/Callback.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"

REGISTER_COMPONENT(PopupList)

namespace {
constexpr int RowsPerColumn = 14;
}

void PopupList::OnCreate() {
    MakeTouchable(Object());
    if (!value.empty()) SetValue(value);
}

void PopupList::SetValue(std::string inValue) {
    value = std::move(inValue);
    if (label) label->SetText(value);
}

void PopupList::OnClick() {
    const ObjectTemplate* layout = ObjectTemplate::Load("Widget/PopupItems");
    if (!IsEnabled() || !layout || items.empty()) return;
    openList = &layout->Instantiate();
    openList->Find("PopupCover")->Get<Button>()->onClick = [this] { Close(); };

    Grid& grid = *openList->GetInChildren<Grid>();
    SceneObject& pattern = *grid.Object().Children().front();
    for (const std::string& item : items) {
        SceneObject& row = pattern.Clone(&grid.Object());
        row.name = item;
        // Grid passes over inactive children, so a clone of a hidden pattern needs this to get a
        // place.
        row.Show();
        row.GetInChildren<Label>()->SetText(item == value ? "[ffc83c]" + item : item);
        row.Get<Button>()->onClick = [this, item] {
            Close();
            SetValue(item);
            Fire(onChange);
        };
    }
    const int count = int(items.size());
    // Rounds up: 14 items make one column, 15 make two.
    grid.columns = (count + RowsPerColumn - 1) / RowsPerColumn;
    grid.Reposition();

    // Below the field, and pushed back onto the screen where there is no room.
    const Vec2 half = grid.cell * Vec2(grid.columns, (count + grid.columns - 1) / grid.columns) / 2.0f;
    const Rect field = Ref<Canvas>(Object().GetInParents<Canvas>())->RectOf(*Object().Get<Widget>());
    // A list larger than the screen gets no room and stays centred, since clamp needs a lower
    // bound that is not above the upper.
    const Vec2 room = glm::max(ScreenSize / 2.0f - half, 0.0f);
    grid.Object().SetLocalPosition({glm::clamp(Vec2(field.Center().x, field.min.y - half.y), -room, room), 0});
}

void PopupList::Close() {
    if (!openList) return;
    openList->Hide();
    openList->Destroy();
}
