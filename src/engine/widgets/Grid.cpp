/*
 * Gives an object's active children local positions in rows, computed afresh from the settings on
 * each call.
 */
#include "engine/widgets/Grid.h"

REGISTER_COMPONENT(Grid)

void Grid::Reposition() {
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](SceneObject* inItem) { return !inItem->IsActive(); });
    if (items.empty()) return;
    if (sortByName)
        std::stable_sort(items.begin(), items.end(),
                         [](SceneObject* inA, SceneObject* inB) { return inA->name < inB->name; });

    const int count = int(items.size()), perRow = columns > 0 ? std::min(columns, count) : count;
    const Vec2 share = PivotShare(pivot);
    // Five children in 3 columns with a share of 0.5 start at (-1, 0.5) cells, so the last row
    // lies at y = -0.5.
    const Vec2 first = Vec2(float(1 - perRow) * share.x, float((count - 1) / perRow) * (1 - share.y)) * cell;
    for (int i = 0; i < count; ++i)
        items[size_t(i)]->SetLocalPosition({first + Vec2(i % perRow, -(i / perRow)) * cell, 0});
}
