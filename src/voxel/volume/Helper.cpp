/*
 * Copies boxes of voxels between grids of different sizes and turns a grid by a quarter. Both work
 * cell by cell through IndexOf, so the sizes passed in must match the arrays.
 */
#include "voxel/volume/Helper.h"

#include <utility>

namespace Tesselo {

void Helper::CopyVoxelsInBox(const VoxelArray& inSource, VoxelArray& outDest, TesseloPoint inSrcSize,
                             TesseloPoint inDestSize, bool inActiveOnly) {
    const auto whole = [](TesseloPoint inSize) {
        return TesseloBox{0, 0, 0, inSize.X - 1, inSize.Y - 1, inSize.Z - 1};
    };
    CopyVoxelsInBox(inSource, outDest, whole(inSrcSize), whole(inDestSize), inSrcSize, inDestSize, inActiveOnly);
}

// The low corner of the target box sets the offset, but its high corner does not limit the copy.
// With inActiveOnly, target cells facing a voxel that is not active keep their content.
void Helper::CopyVoxelsInBox(const VoxelArray& inSource, VoxelArray& outDest, const TesseloBox& inSourceBox,
                             const TesseloBox& inDestBox, TesseloPoint inSrcSize, TesseloPoint inDestSize,
                             bool inActiveOnly) {
    const TesseloPoint low = inSourceBox.BottomLeftFront;
    const TesseloPoint high = inSourceBox.TopRightBack;
    const TesseloPoint target = inDestBox.BottomLeftFront;
    TesseloPoint{high.X - low.X + 1, high.Y - low.Y + 1, high.Z - low.Z + 1}.ForEachCell([&](TesseloPoint inStep) {
        const TesseloPoint from{low.X + inStep.X, low.Y + inStep.Y, low.Z + inStep.Z};
        const TesseloPoint to{target.X + inStep.X, target.Y + inStep.Y, target.Z + inStep.Z};
        if (!inSrcSize.Contains(from) || !inDestSize.Contains(to)) return;
        const Voxel voxel = inSource[inSrcSize.IndexOf(from)];
        if (!inActiveOnly || voxel.Active()) outDest[inDestSize.IndexOf(to)] = voxel;
    });
}

void Helper::Rotate(VoxelArray& ioSource, TesseloPoint inSize, RotateAxis inAxis) {
    // Of the two other axes, `kept` lands on `mirrored`, and `mirrored` lands on `kept` back to front.
    const int from = (static_cast<int>(inAxis) + 1) % 3;
    const int to = (static_cast<int>(inAxis) + 2) % 3;
    const bool isReversed = inAxis == RotateAxis::Z;
    const int kept = isReversed ? to : from;
    const int mirrored = isReversed ? from : to;

    // The turned grid needs its own size for indexing. About Y, a (4,1,2) grid becomes (2,1,4),
    // and cell (3,0,1) moves to x = 1 and z = 4 - 1 - 3 = 0. About Z the roles are exchanged, so Y
    // turns toward X rather than X toward Y.
    TesseloPoint newSize = inSize;
    std::swap(newSize[from], newSize[to]);
    VoxelArray turned(inSize.Count());
    inSize.ForEachCell([&](TesseloPoint inCell) {
        TesseloPoint moved = inCell;
        moved[mirrored] = inCell[kept];
        moved[kept] = inSize[mirrored] - 1 - inCell[mirrored];
        turned[newSize.IndexOf(moved)] = ioSource[inSize.IndexOf(inCell)];
    });
    ioSource = std::move(turned);
}

}  // namespace Tesselo
