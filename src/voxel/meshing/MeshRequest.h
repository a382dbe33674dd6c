#pragma once

#include "engine/core/Enum.h"
#include "voxel/volume/TesseloPoint.h"

namespace Tesselo {

enum class MeshingMode { Greedy, Culled, Marching };
BOOST_DESCRIBE_ENUM(MeshingMode, Greedy, Culled, Marching)

/// Which box of a frame to mesh, and how.
struct MeshRequest {
    float voxelSize = 1;
    float overlapAmount = 0;                    // moves the edges of each quad outward, in local units
    int xOffset = 0, yOffset = 0, zOffset = 0;  // the chunk's first voxel
    int xSize = 1, ySize = 1, zSize = 1;        // the chunk's extent
    int ub0 = 0, ub1 = 0, ub2 = 0;              // the frame's largest index on each axis
    float selfShadeIntensity = 0;

    TesseloPoint Offset() const { return {xOffset, yOffset, zOffset}; }
    TesseloPoint Size() const { return {xSize, ySize, zSize}; }
    TesseloPoint FrameSize() const { return {ub0 + 1, ub1 + 1, ub2 + 1}; }

    /// A request for a whole grid as one chunk.
    static MeshRequest Whole(TesseloPoint inSize, float inVoxelSize, float inSelfShadeIntensity) {
        return {inVoxelSize,         0, 0, 0, 0, inSize.X, inSize.Y, inSize.Z, inSize.X - 1, inSize.Y - 1, inSize.Z - 1,
                inSelfShadeIntensity};
    }
};

}  // namespace Tesselo
