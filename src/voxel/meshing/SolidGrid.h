#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "voxel/meshing/MeshRequest.h"
#include "voxel/volume/Voxel.h"

namespace Tesselo {

/// Which voxels of a chunk, and of a one-voxel rim around it, are solid. The rim spares every bounds test, and with
/// one byte a voxel eight voxels of a row are compared with their neighbours at once.
class SolidGrid {
public:
    SolidGrid(const VoxelArray& inVoxels, const MeshRequest& inRequest);

    /// The flag (0 or 1) of a chunk voxel; its neighbours lie `Stride` away.
    const std::uint8_t* At(TesseloPoint inCell) const { return flags.data() + Index(inCell); }
    int Stride(int inAxis) const { return strides[inAxis]; }

    /// Visits every solid voxel of the chunk whose neighbour `inStep` flags away is empty.
    template <class Visitor>
    void ForEachExposed(int inStep, Visitor&& inVisit) const {
        for (const Run& run : runs) {
            for (Word exposed = run.solid & ~Load(flags.data() + run.index + inStep); exposed; exposed &= exposed - 1) {
                const int along = std::countr_zero(exposed) / 8;
                inVisit(TesseloPoint{run.first.X + along, run.first.Y, run.first.Z}, flags.data() + run.index + along);
            }
        }
    }

private:
    using Word = std::uint64_t;
    static constexpr int RunLength = sizeof(Word);
    static_assert(std::endian::native == std::endian::little);

    /// Up to eight voxels of a row, of which at least one shows a face.
    struct Run {
        Word solid;
        int index;
        TesseloPoint first;
    };

    static Word Load(const std::uint8_t* inFlags) {
        Word word;
        std::memcpy(&word, inFlags, sizeof word);
        return word;
    }
    int Index(TesseloPoint inCell) const {
        return inCell.X + 1 + (inCell.Y + 1) * strides[1] + (inCell.Z + 1) * strides[2];
    }
    void ReadFlags(const VoxelArray& inVoxels, const MeshRequest& inRequest);
    void FindRuns(TesseloPoint inSize);

    std::array<int, 3> strides;
    std::vector<std::uint8_t> flags;
    std::vector<Run> runs;
};

}  // namespace Tesselo
