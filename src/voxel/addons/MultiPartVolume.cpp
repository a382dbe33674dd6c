/*
 * Arranges child volumes as a grid of parts, each found by the cell written in its name.
 * GetPartReferences fills the table of parts, RepositionParts walks it and sets positions from the
 * parts' sizes, and SetPivotToCenter works out a middle first and then repositions. The table is
 * indexed with the current sizes, so after a change of XSize, YSize or ZSize, GetPartReferences
 * must run again before the other two.
 */
#include "voxel/addons/MultiPartVolume.h"

using Tesselo::TesseloPoint;

REGISTER_COMPONENT(MultiPartVolume)

void MultiPartVolume::GetPartReferences() {
    Volumes.assign(Size().Count(), nullptr);
    for (const SceneObject* child : Object().Children()) {
        auto* volume = child->Get<Tesselo::Volume>();
        const size_t opening = child->name.find('(');
        if (!volume || opening == std::string::npos) continue;
        Size().ForEachCell([&](TesseloPoint inCell) {
            // Everything from the first bracket on must match: "Arm(1,0,2)" does, "Arm(1, 0, 2)"
            // and "Arm(1,0,2) copy" do not. If two children name the same cell, the later one
            // wins.
            if (child->name.substr(opening) == fmt::format("({},{},{})", inCell.X, inCell.Y, inCell.Z))
                Volumes[Size().IndexOf(inCell)] = volume;
        });
    }
}

void MultiPartVolume::RepositionParts() {
    if (Volumes.empty()) GetPartReferences();
    if (Volumes.empty()) return;

    Vec3 position = -Pivot;
    for (int x = 0; x < XSize; ++x) {
        for (int y = 0; y < YSize; ++y) {
            for (int z = 0; z < ZSize; ++z) {
                if (const Tesselo::Volume* part = PartAt({x, y, z})) part->Object().SetPosition(position);
                // An empty cell has no extent, so the next part moves up into its place.
                position.z += ExtentAt({x, y, z}).z;
            }
            // The part at z = 0 sets the height of its row, and below the one at y = 0, z = 0 sets
            // the width of its slice; larger parts elsewhere do not push their neighbours away.
            position.y += ExtentAt({x, y, 0}).y;
            position.z = -Pivot.z;
        }
        position.x += ExtentAt({x, 0, 0}).x;
        position.y = -Pivot.y;
    }
}

void MultiPartVolume::SetPivotToCenter() {
    if (Volumes.empty()) GetPartReferences();

    Vec3 longest{0};
    for (int axis = 0; axis < 3; ++axis) {
        TesseloPoint rows = Size();
        // Leaves one start cell for each row along this axis; the inner loop then walks its own
        // copy of the cell to the row's end. Rows 1.5 and 1.2 long give 1.5, and a pivot of 0.75.
        rows[axis] = 1;
        rows.ForEachCell([&](TesseloPoint inCell) {
            float length = 0;
            for (; inCell[axis] < Size()[axis]; ++inCell[axis]) length += ExtentAt(inCell)[axis];
            longest[axis] = std::max(longest[axis], length);
        });
    }
    Pivot = longest / 2.0f;
    RepositionParts();
}

Vec3 MultiPartVolume::ExtentAt(TesseloPoint inCell) const {
    const Tesselo::Volume* part = PartAt(inCell);
    return part ? part->Size().ToVector() * part->VoxelSize : Vec3{0};
}
