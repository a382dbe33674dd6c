#pragma once

#include <cstdint>

#include "voxel/meshing/ChunkMesh.h"
#include "voxel/meshing/MeshRequest.h"
#include "voxel/volume/Voxel.h"

namespace Tesselo {

/// Turns one chunk of a voxel grid into triangles. It keeps no state, so any thread may call it.
///
/// Faces along axis d lie in the plane of u = (d + 1) % 3 and v = (d + 2) % 3.
class MeshGenerator {
public:
    enum Direction : std::uint8_t { SOUTH, NORTH, EAST, WEST, TOP, BOTTOM };  // -z +z +x -x +y -y
    /// A face's corners: left is low u, top is low v.
    enum Corners : std::uint8_t { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8 };

    struct VoxelFace {
        std::int32_t Color = 0;      // packed by ColorToInt
        std::uint8_t VertShade = 0;  // the Corners to darken
        bool Active = false;         // solid, with nothing in front
        Direction Side = SOUTH;

        bool Equals(const VoxelFace& inOther) const {
            return Active == inOther.Active && Color == inOther.Color && VertShade == inOther.VertShade;
        }
    };

    /// Merges equal neighbouring faces into rectangles.
    static void GenerateGreedy(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh);
    /// One quad for each visible face.
    static void GenerateCulled(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh);
    /// Marching cubes over half-voxel cells: bevelled edges, flat colours, no shading.
    static void GenerateMarching(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh);

    static std::int32_t ColorToInt(Color32 inColor) {
        return static_cast<std::int32_t>(std::uint32_t{inColor.a} << 24 | inColor.r << 16 | inColor.g << 8 | inColor.b);
    }
    static Color32 IntToColor(std::int32_t inColor) {
        const auto channel = [inColor](int inShift) { return static_cast<std::uint8_t>(inColor >> inShift); };
        return Color32{channel(16), channel(8), channel(0), channel(24)};
    }

private:
    /// Takes frame coordinates.
    static VoxelFace GetVoxelFace(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inCell,
                                  Direction inSide);
    /// Appends the face of `inWidth` (along u) by `inHeight` (along v) voxels that starts at chunk voxel `inCell`.
    static void Quad(TesseloPoint inCell, int inWidth, int inHeight, VoxelFace inFace, const MeshRequest& inRequest,
                     ChunkMesh& ioMesh);
    /// Takes frame coordinates; whatever lies outside the frame is empty.
    static bool IsVoxelAt(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inCell);

    static bool IsVoxelAtMarching(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inSub);
    static Color32 MarchingColor(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inSub);
    /// The point on a cut edge: its empty end.
    static Vec3 VertexInterp(Vec3 inP1, Vec3 inP2, bool inIsP1Solid) { return inIsP1Solid ? inP2 : inP1; }
    static bool IsBitSet(int inBits, int inMask) { return (inBits & inMask) == inMask; }
};

}  // namespace Tesselo
