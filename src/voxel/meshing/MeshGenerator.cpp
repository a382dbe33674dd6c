/*
 * Builds quads for the visible faces of a chunk in two ways. The greedy path reads solidity into a
 * SolidGrid, then for one direction after another puts the exposed faces into a FaceMask and takes
 * them out as merged rectangles. The culled path asks GetVoxelFace about the six sides of each
 * solid voxel. Both shade with ShadedCorners and end in Quad, which appends four vertices and six
 * indexes. One mask can serve all directions because taking the rectangles empties it before the
 * next Orient.
 */
#include "voxel/meshing/MeshGenerator.h"

#include <algorithm>
#include <array>
#include <bit>

#include "voxel/meshing/SolidGrid.h"

namespace Tesselo {
namespace {

// The normal axis d of a face and the two axes u and v that span it, as indexes into X, Y, Z.
struct FaceAxes {
    int d, u, v;
    bool backFace;  // looks toward the low end of d

    int Outward() const { return backFace ? -1 : 1; }
};

// Indexed by Direction, so the rows must stay in the order of that enum.
constexpr FaceAxes AxesOfSide[] = {{2, 0, 1, true}, {2, 0, 1, false}, {0, 1, 2, false},
                                   {0, 1, 2, true}, {1, 2, 0, false}, {1, 2, 0, true}};

// Indexed by [alternative split][back face].
constexpr int QuadTriangles[2][2][6] = {{{3, 1, 0, 0, 2, 3}, {3, 2, 0, 0, 1, 3}},
                                        {{2, 3, 1, 1, 0, 2}, {2, 0, 1, 1, 3, 2}}};

/// The corners of a face that solid voxels touch. `inIsSolid(du, dv)` looks at the layer in front of the face.
template <class SolidTest>
std::uint8_t ShadedCorners(SolidTest&& inIsSolid) {
    // The test must return exactly 0 or 1, because the results are multiplied by the corner bits.
    // A solid voxel on the left alone shades TopLeft and BottomLeft, which gives 1 + 8 = 9.
    const int left = inIsSolid(-1, 0), right = inIsSolid(1, 0), top = inIsSolid(0, -1), bottom = inIsSolid(0, 1);
    return static_cast<std::uint8_t>((top | left | inIsSolid(-1, -1)) * MeshGenerator::TopLeft |
                                     (top | right | inIsSolid(1, -1)) * MeshGenerator::TopRight |
                                     (bottom | right | inIsSolid(1, 1)) * MeshGenerator::BottomRight |
                                     (bottom | left | inIsSolid(-1, 1)) * MeshGenerator::BottomLeft);
}

/// A corner that is shaded unlike the other three must not lie on the diagonal, or its shade would streak along it.
bool NeedsAlternativeSplit(std::uint8_t inShade) {
    // The usual diagonal joins TopLeft and BottomRight, so only an odd one among these two asks
    // for the other split: shades 1, 4, 14 and 11.
    constexpr int AllCorners = 15;
    return (inShade == MeshGenerator::TopLeft) | (inShade == MeshGenerator::BottomRight) |
           (inShade == AllCorners - MeshGenerator::TopLeft) | (inShade == AllCorners - MeshGenerator::BottomRight);
}

Color32 Darken(Color32 inColor, float inFactor) {
    const auto channel = [inFactor](std::uint8_t inValue) {
        // The clamp turns a negative factor, from an intensity above 1, into black. The cast drops
        // the fraction: 101 at factor 0.5 becomes 50. Alpha stays as it is.
        return static_cast<std::uint8_t>(std::clamp(inValue / 255.0f * inFactor, 0.0f, 1.0f) * 255.0f);
    };
    return Color32{channel(inColor.r), channel(inColor.g), channel(inColor.b), inColor.a};
}

template <class T, std::size_t N>
void Append(std::vector<T>& ioList, const T (&inValues)[N]) {
    for (const T& value : inValues) ioList.push_back(value);
}

/// The visible faces of one direction, laid out by plane, then v, then u. Taking them all leaves it empty again.
class FaceMask {
public:
    using VoxelFace = MeshGenerator::VoxelFace;

    explicit FaceMask(TesseloPoint inSize)
        : size(inSize), faces(inSize.Count()), pending(faces.size() / WordBits + 1) {}

    // Call this only on an empty mask, since the same index means another cell once the strides
    // change. For a size of 4 x 3 x 2 and d = 2 the strides are 1, 4 and 12, so cell (2, 1, 1) has
    // index 18.
    void Orient(const FaceAxes& inAxes) {
        axes = inAxes;
        strides[axes.u] = 1;
        strides[axes.v] = size[axes.u];
        strides[axes.d] = size[axes.u] * size[axes.v];
    }

    void Put(TesseloPoint inCell, VoxelFace inFace) {
        const unsigned n = inCell.X * strides[0] + inCell.Y * strides[1] + inCell.Z * strides[2];
        faces[n] = inFace;
        pending[n / WordBits] |= std::uint64_t{1} << (n % WordBits);
    }

    /// Hands out rectangles of equal faces in order, each as wide as it can be and then as tall.
    template <class Visitor>
    void TakeRectangles(Visitor&& inVisit) {
        // The word is read again after each rectangle, because taking one clears bits here and
        // perhaps in later words. The lowest set bit is the first face left, so rectangles need to
        // grow only toward higher u and v.
        for (unsigned word = 0; word < pending.size(); ++word)
            while (pending[word]) TakeRectangle(word * WordBits + std::countr_zero(pending[word]), inVisit);
    }

private:
    static constexpr unsigned WordBits = 64;

    template <class Visitor>
    void TakeRectangle(unsigned inFirst, Visitor& inVisit) {
        const VoxelFace face = faces[inFirst];
        const unsigned columns = size[axes.u], rows = size[axes.v];
        const unsigned column = inFirst % columns, row = inFirst / columns % rows;
        // Compares Active too, so faces that were already taken end the growth.
        const auto isSame = [&](const VoxelFace& inOther) { return inOther.Equals(face); };

        unsigned width = 1, height = 1;
        while (column + width < columns && isSame(faces[inFirst + width])) ++width;
        // A further row counts only if it matches over the full width; the limit on rows keeps the
        // rectangle within its plane.
        for (; row + height < rows; ++height) {
            const VoxelFace* next = &faces[inFirst + height * columns];
            if (!std::all_of(next, next + width, isSame)) break;
        }

        for (unsigned start = inFirst; start < inFirst + height * columns; start += columns) {
            for (unsigned n = start; n < start + width; ++n) {
                // Both records must be cleared: the growth of later rectangles looks at Active,
                // the search for their first face at the pending bits.
                faces[n].Active = false;
                pending[n / WordBits] &= ~(std::uint64_t{1} << (n % WordBits));
            }
        }

        int cell[3];
        cell[axes.u] = static_cast<int>(column);
        cell[axes.v] = static_cast<int>(row);
        // Undoes the index of Put: with 4 columns and 3 rows, index 18 is column 2, row 1, plane
        // 1.
        cell[axes.d] = static_cast<int>(inFirst / columns / rows);
        inVisit(TesseloPoint{cell[0], cell[1], cell[2]}, static_cast<int>(width), static_cast<int>(height), face);
    }

    TesseloPoint size;
    FaceAxes axes{};
    std::array<int, 3> strides{};
    std::vector<VoxelFace> faces;
    std::vector<std::uint64_t> pending;  // one bit for each face that is still there
};

}  // namespace

void MeshGenerator::GenerateGreedy(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh) {
    outMesh.Clear();
    const SolidGrid grid(inVoxels, inRequest);
    const TesseloPoint frameSize = inRequest.FrameSize();
    // Chunk cells are added to this pointer through the frame's IndexOf, which relies on that
    // index being linear in the coordinates.
    const Voxel* firstVoxel = &inVoxels[frameSize.IndexOf(inRequest.Offset())];
    const bool isShaded = inRequest.selfShadeIntensity > 0;

    FaceMask mask(inRequest.Size());
    for (const Direction side : {WEST, BOTTOM, SOUTH, EAST, TOP, NORTH}) {
        const FaceAxes& axes = AxesOfSide[side];
        // The distance in flags from a voxel to the one that its face looks at.
        const int toFront = grid.Stride(axes.d) * axes.Outward();
        const int alongU = grid.Stride(axes.u), alongV = grid.Stride(axes.v);

        mask.Orient(axes);
        grid.ForEachExposed(toFront, [&](TesseloPoint inCell, const std::uint8_t* inFlag) {
            // Steps sideways from the voxel in front. Even the diagonal steps stay inside the
            // grid, thanks to its rim.
            const auto isSolid = [&](int inU, int inV) { return inFlag[toFront + inU * alongU + inV * alongV]; };
            // Without shading all faces get 0, so only colour limits the merging.
            const std::uint8_t shade = isShaded ? ShadedCorners(isSolid) : 0;
            mask.Put(inCell, {ColorToInt(firstVoxel[frameSize.IndexOf(inCell)].Color), shade, true, side});
        });
        mask.TakeRectangles([&](TesseloPoint inCell, int inWidth, int inHeight, VoxelFace inFace) {
            Quad(inCell, inWidth, inHeight, inFace, inRequest, outMesh);
        });
    }
}

void MeshGenerator::GenerateCulled(const VoxelArray& inVoxels, const MeshRequest& inRequest, ChunkMesh& outMesh) {
    outMesh.Clear();
    for (int z = 0; z < inRequest.zSize; ++z) {
        for (int y = 0; y < inRequest.ySize; ++y) {
            for (int x = 0; x < inRequest.xSize; ++x) {
                // Lookups take frame coordinates, but Quad takes chunk ones: with xOffset 16, x =
                // 3 reads voxel 19 and is drawn at 3.
                const TesseloPoint inFrame{x + inRequest.xOffset, y + inRequest.yOffset, z + inRequest.zOffset};
                if (!IsVoxelAt(inVoxels, inRequest, inFrame)) continue;
                for (const Direction side : {SOUTH, NORTH, EAST, WEST, TOP, BOTTOM}) {
                    const VoxelFace face = GetVoxelFace(inVoxels, inRequest, inFrame, side);
                    if (face.Active) Quad({x, y, z}, 1, 1, face, inRequest, outMesh);
                }
            }
        }
    }
}

// The cell must lie in the frame, as it is indexed without a test; GenerateCulled checks that
// first. Neighbours may lie outside, where they count as empty, so faces on the frame's border are
// visible.
MeshGenerator::VoxelFace MeshGenerator::GetVoxelFace(const VoxelArray& inVoxels, const MeshRequest& inRequest,
                                                     TesseloPoint inCell, Direction inSide) {
    const FaceAxes& axes = AxesOfSide[inSide];
    const auto isSolidInFront = [&](int inU, int inV) {
        TesseloPoint cell = inCell;
        cell[axes.d] += axes.Outward();
        cell[axes.u] += inU;
        cell[axes.v] += inV;
        return int{IsVoxelAt(inVoxels, inRequest, cell)};
    };

    const Voxel& voxel = inVoxels[inRequest.FrameSize().IndexOf(inCell)];
    VoxelFace face{ColorToInt(voxel.Color), 0, voxel.Active() && !isSolidInFront(0, 0), inSide};
    if (face.Active && inRequest.selfShadeIntensity > 0) face.VertShade = ShadedCorners(isSolidInFront);
    return face;
}

void MeshGenerator::Quad(TesseloPoint inCell, int inWidth, int inHeight, VoxelFace inFace, const MeshRequest& inRequest,
                         ChunkMesh& ioMesh) {
    static const Vec3 UnitSteps[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const FaceAxes& axes = AxesOfSide[inFace.Side];
    const Vec3 u = UnitSteps[axes.u], v = UnitSteps[axes.v];
    // A face toward the high end of d lies one voxel further on: for z = 3, NORTH is drawn at 4
    // and SOUTH at 3.
    const Vec3 low = inCell.ToVector() + UnitSteps[axes.d] * static_cast<float>(!axes.backFace);
    const Vec3 across = u * static_cast<float>(inWidth), up = v * static_cast<float>(inHeight);
    // A negative overlap counts as none. It is added after scaling, so it does not grow with
    // voxelSize.
    const float size = inRequest.voxelSize, overlap = std::max(inRequest.overlapAmount, 0.0f);

    const auto first = static_cast<int>(ioMesh.vertices.size());
    // The order is TopLeft, BottomLeft, TopRight, BottomRight. The colours below and the numbers
    // in QuadTriangles depend on it.
    Append(ioMesh.vertices,
           {low * size - (u + v) * overlap, (low + up) * size + (v - u) * overlap,
            (low + across) * size + (u - v) * overlap, (low + across + up) * size + (u + v) * overlap});
    // The texture spans the whole rectangle once, whatever its size.
    Append(ioMesh.uvs, {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}});

    const Color32 base = IntToColor(inFace.Color);
    const Color32 tones[] = {base, Darken(base, 1 - inRequest.selfShadeIntensity)};
    for (const Corners corner : {TopLeft, BottomLeft, TopRight, BottomRight})
        ioMesh.colors.push_back(tones[(inFace.VertShade & corner) != 0]);

    // Back faces use the reversed winding, so that both kinds face outward.
    for (const int corner : QuadTriangles[NeedsAlternativeSplit(inFace.VertShade)][axes.backFace])
        ioMesh.indexes.push_back(first + corner);
}

bool MeshGenerator::IsVoxelAt(const VoxelArray& inVoxels, const MeshRequest& inRequest, TesseloPoint inCell) {
    const TesseloPoint frameSize = inRequest.FrameSize();
    // Contains has to come first, as it guards the index.
    return frameSize.Contains(inCell) && inVoxels[frameSize.IndexOf(inCell)].Active();
}

}  // namespace Tesselo
