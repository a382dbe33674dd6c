#pragma once

#include "voxel/volume/TesseloPoint.h"
#include "voxel/volume/Voxel.h"

namespace Tesselo {

enum class RotateAxis { X, Y, Z };

/// Copies and quarter turns of whole voxel grids.
class Helper {
public:
    /// Copies every position that lies inside both grids.
    static void CopyVoxelsInBox(const VoxelArray& inSource, VoxelArray& outDest, TesseloPoint inSrcSize,
                                TesseloPoint inDestSize, bool inActiveOnly);
    /// Copies `inSourceBox` so that it starts at the low corner of `inDestBox`; cells outside either grid are skipped.
    static void CopyVoxelsInBox(const VoxelArray& inSource, VoxelArray& outDest, const TesseloBox& inSourceBox,
                                const TesseloBox& inDestBox, TesseloPoint inSrcSize, TesseloPoint inDestSize,
                                bool inActiveOnly);

    // The grid's two other sizes change places; the caller swaps its own.
    static void RotateVoxelArrayX(VoxelArray& ioSource, TesseloPoint inSize) {
        Rotate(ioSource, inSize, RotateAxis::X);
    }
    static void RotateVoxelArrayY(VoxelArray& ioSource, TesseloPoint inSize) {
        Rotate(ioSource, inSize, RotateAxis::Y);
    }
    static void RotateVoxelArrayZ(VoxelArray& ioSource, TesseloPoint inSize) {
        Rotate(ioSource, inSize, RotateAxis::Z);
    }

private:
    static void Rotate(VoxelArray& ioSource, TesseloPoint inSize, RotateAxis inAxis);
};

}  // namespace Tesselo
