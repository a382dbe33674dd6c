#pragma once

#include "engine/widgets/Widget.h"

/// Places its active children in rows, in the order of their names: on its first frame and when asked.
class Grid final : public Component {
public:
    void OnFirstFrame() override { Reposition(); }
    void Reposition();

    Vec2 cell{100};                // the step; rows go down
    int columns = 0;               // 0 for one row, 1 for one column
    Pivot pivot = Pivot::TopLeft;  // TopLeft puts the first child on the grid's object, Center the middle of them all
    bool sortByName = true;

    COMPONENT(Grid, Component, cell, columns, pivot, sortByName)
};
