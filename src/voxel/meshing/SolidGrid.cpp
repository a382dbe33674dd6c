/*
 * Copies the solidity of a chunk and its rim into bytes, then lists the runs of up to eight voxels
 * that show a face. ReadFlags must come before FindRuns, which compares each run with its six
 * shifted neighbours.
 */
#include "voxel/meshing/SolidGrid.h"

#include <algorithm>

namespace Tesselo {

// The extra RunLength bytes let an eight-byte load near the last voxel stay inside the vector.
SolidGrid::SolidGrid(const VoxelArray& inVoxels, const MeshRequest& inRequest)
    : strides{1, inRequest.xSize + 2, (inRequest.xSize + 2) * (inRequest.ySize + 2)},
      flags(strides[2] * (inRequest.zSize + 2) + RunLength) {
    ReadFlags(inVoxels, inRequest);
    FindRuns(inRequest.Size());
}

void SolidGrid::ReadFlags(const VoxelArray& inVoxels, const MeshRequest& inRequest) {
    const TesseloPoint offset = inRequest.Offset();
    const TesseloPoint frameSize = inRequest.FrameSize();
    TesseloPoint low, end;
    for (int axis = 0; axis < 3; ++axis) {
        // The rim is read only where the frame has voxels; elsewhere its flags stay 0, meaning
        // empty.
        low[axis] = offset[axis] > 0 ? -1 : 0;
        end[axis] = std::min(inRequest.Size()[axis] + 1, frameSize[axis] - offset[axis]);
    }

    const int rowLength = end.X - low.X;
    for (int z = low.Z; z < end.Z; ++z) {
        for (int y = low.Y; y < end.Y; ++y) {
            const Voxel* source = &inVoxels[frameSize.IndexOf({offset.X + low.X, offset.Y + y, offset.Z + z})];
            std::uint8_t* row = &flags[Index({low.X, y, z})];
            for (int x = 0; x < rowLength; ++x) row[x] = source[x].Active();
        }
    }
}

void SolidGrid::FindRuns(TesseloPoint inSize) {
    for (int z = 0; z < inSize.Z; ++z) {
        for (int y = 0; y < inSize.Y; ++y) {
            for (int x = 0; x < inSize.X; x += RunLength) {
                const std::uint8_t* first = At({x, y, z});
                // Masks off bytes past the row's end: with a width of 10, the run at x = 8 has a
                // surplus of 6 and keeps two bytes.
                const int surplus = std::max(0, x + RunLength - inSize.X);
                const Word solid = Load(first) & (~Word{0} >> (8 * surplus));

                Word covered = solid;
                for (const int stride : strides) covered &= Load(first - stride) & Load(first + stride);
                // A difference means that some solid voxel has an empty neighbour. Empty and fully
                // enclosed runs are left out.
                if (solid != covered) runs.push_back({solid, Index({x, y, z}), {x, y, z}});
            }
        }
    }
}

}  // namespace Tesselo
