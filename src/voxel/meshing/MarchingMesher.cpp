/*
 * Builds a chunk's surface by marching cubes on a lattice with two points per voxel and axis. For
 * each cube, the solid corners form an index into the tables, which name the cut edges and the
 * triangles between them. Solidity comes from IsVoxelAtMarching and one colour per cube from
 * MarchingColor.
 */
#include "voxel/meshing/MarchingTables.h"
#include "voxel/meshing/MeshGenerator.h"

namespace Tesselo {

void MeshGenerator::GenerateMarching(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh) {
    using namespace MarchingTables;

    const auto march = [&](TesseloPoint inSub) {
        Vec3 corners[CornerCount];
        int cubeIndex = 0;
        for (int i = 0; i < CornerCount; ++i) {
            const auto [dx, dy, dz] = cornerOffsets[i];
            const TesseloPoint corner{inSub.X + dx, inSub.Y + dy, inSub.Z + dz};
            corners[i] = corner.ToVector();
            cubeIndex |= IsVoxelAtMarching(inVoxels, inRequest, corner) << i;
        }
        if (edgeTable[cubeIndex] == 0) return;

        // Indexed by edge. Uncut edges keep a zero point, which the triangle row does not refer
        // to.
        Vec3 points[EdgeCount]{};
        for (int edge = 0; edge < EdgeCount; ++edge) {
            if (!IsBitSet(edgeTable[cubeIndex], 1 << edge)) continue;
            const auto [from, to] = edgeCorners[edge];
            points[edge] = VertexInterp(corners[from], corners[to], IsBitSet(cubeIndex, 1 << from));
        }

        const Color32 color = MarchingColor(inVoxels, inRequest, inSub);
        const TriangleRow& edges = triTable[cubeIndex];
        for (int i = 0; edges[i] != EndOfRow; i += 3) {
            // Triangles share no vertices, so each can carry its own flat colour.
            const auto first = static_cast<int>(outMesh.vertices.size());
            for (int k = 0; k < 3; ++k) {
                // Lattice points are half a voxel apart: point 6 lies at 3 * voxelSize.
                outMesh.vertices.push_back(points[edges[i + k]] * inRequest.voxelSize * 0.5f);
                // Adds the corners as 2, 1, 0, which reverses the winding of the table.
                outMesh.indexes.push_back(first + 2 - k);
                outMesh.colors.push_back(color);
                outMesh.uvs.push_back(Vec2{0});
            }
        }
    };

    outMesh.Clear();
    // The last cube on an axis reaches into the next chunk's first voxel, so the lower chunk
    // closes the seam. With xSize 16, x = 31 compares voxels 15 and 16.
    for (int z = 0; z < 2 * inRequest.zSize; ++z)
        for (int y = 0; y < 2 * inRequest.ySize; ++y)
            for (int x = 0; x < 2 * inRequest.xSize; ++x) march({x, y, z});
}

bool MeshGenerator::IsVoxelAtMarching(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inSub) {
    // Two lattice points share a voxel: 6 and 7 both read voxel 3 of the chunk.
    const TesseloPoint cell{inSub.X / 2 + inRequest.xOffset, inSub.Y / 2 + inRequest.yOffset,
                            inSub.Z / 2 + inRequest.zOffset};
    // No cell lies below the frame's first layers, so the surface could not close there.
    return cell.X > 0 && cell.Y > 0 && cell.Z > 0 && IsVoxelAt(inVoxels, inRequest, cell);
}

Color32 MeshGenerator::MarchingColor(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inSub) {
    // A cube spans at most two voxels per axis, so the voxel of any solid corner is among these
    // eight. The first solid one in this order gives the colour.
    constexpr int Tries[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const auto [dx, dy, dz] : Tries) {
        const TesseloPoint cell{inSub.X / 2 + inRequest.xOffset + dx, inSub.Y / 2 + inRequest.yOffset + dy,
                                inSub.Z / 2 + inRequest.zOffset + dz};
        if (IsVoxelAt(inVoxels, inRequest, cell)) return inVoxels[inRequest.FrameSize().IndexOf(cell)].Color;
    }
    return Color32{255, 0, 0, 255};
}

}  // namespace Tesselo
