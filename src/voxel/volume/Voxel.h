#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Tesselo {

enum class VoxelState : std::uint8_t {
    Inactive,
    Active,
    Hidden,  // kept, but treated as empty by the meshers
};

/// One cell of a voxel grid.
struct Voxel {
    static constexpr std::size_t BYTE_SIZE = 6;
    static constexpr std::uint8_t DefaultValue = 128;

    VoxelState State = VoxelState::Inactive;
    std::uint8_t Value = 0;  // a free byte; no mesher reads it
    Color32 Color{0, 0, 0, 0};

    bool Active() const { return State == VoxelState::Active; }

    std::array<std::uint8_t, BYTE_SIZE> ToBytes() const {
        return {static_cast<std::uint8_t>(State), Value, Color.r, Color.g, Color.b, Color.a};
    }

    /// Anything but six bytes gives an inactive, opaque black voxel.
    static Voxel FromBytes(std::span<const std::uint8_t> inBytes) {
        if (inBytes.size() != BYTE_SIZE) return {VoxelState::Inactive, DefaultValue, Color32{0, 0, 0, 255}};
        return {static_cast<VoxelState>(inBytes[0]), inBytes[1],
                Color32{inBytes[2], inBytes[3], inBytes[4], inBytes[5]}};
    }

    bool operator==(const Voxel& inOther) const { return ToBytes() == inOther.ToBytes(); }
};

/// A grid of voxels: x varies fastest, then y, then z.
using VoxelArray = std::vector<Voxel>;

}  // namespace Tesselo
