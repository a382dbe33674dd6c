/*
 * Builds a voxel grid from a textual shape and turns it into a mesh. The constructor does all the
 * reading: the palette first, because boxes and layers look their letters up in it, then the
 * strokes. The grid can be sized only when all strokes are known. They are painted in order, so
 * later ones cover earlier ones and layers cover boxes. Mirroring comes last and copies the
 * finished picture. The shape is held by reference and read again by ToMesh, so it must outlive
 * this object.
 */
#include "voxel/shape/ShapeGrid.h"

#include "engine/core/Text.h"
#include "engine/render/Mesh.h"
#include "voxel/meshing/MeshGenerator.h"
#include "voxel/shape/VoxelShape.h"

namespace {

constexpr char EmptyLetter = '.';
constexpr char GlowMark = '!';
constexpr int MaxShapeCoordinate = 4096;
constexpr size_t MaxShapeVoxels = 16'000'000;

}  // namespace

ShapeGrid::ShapeGrid(const VoxelShape& inShape) : shape(inShape) {
    ReadPalette();
    for (const std::string& box : shape.boxes) ReadBox(box);
    int y = shape.layersAt.y;
    for (const std::string& layer : shape.layers) ReadLayer(layer, y++);

    FitGrid();
    for (const Stroke& stroke : strokes) Paint(stroke);
    if (shape.mirror) Mirror();
}

std::shared_ptr<Mesh> ShapeGrid::ToMesh() const {
    if (voxels.empty()) return nullptr;
    Tesselo::ChunkMesh mesh;
    Tesselo::MeshGenerator::GenerateGreedy(voxels, Tesselo::MeshRequest::Whole(size, 1, shape.shade), mesh);
    // Moves from grid cells to object space: with low.x -3, origin.x 0 and a voxel size of 0.25, x
    // 0 becomes -0.75.
    for (Vec3& vertex : mesh.vertices) vertex = (vertex + Vec3(low) - shape.origin) * shape.voxelSize;
    return mesh.ToMesh();
}

void ShapeGrid::ReadPalette() {
    // The empty letter stands for an inactive voxel, which lets a box of it carve a hole in
    // earlier strokes.
    palette[EmptyLetter] = {};
    for (const auto& [letter, text] : shape.palette) {
        // The flag counts as 1 in the subtraction below, which cuts the mark off. A glowing colour
        // is stored with alpha 0.
        const bool isGlowing = text.ends_with(GlowMark);
        const auto color = Color::Parse(std::string_view(text).substr(0, text.size() - isGlowing));
        if (letter.size() != 1 || !color) throw DataError(fmt::format("bad palette entry '{}: {}'", letter, text));
        palette[letter[0]] = {Tesselo::VoxelState::Active, 0,
                              Color32::From(color->WithAlpha(isGlowing ? 0 : color->a))};
    }
}

void ShapeGrid::ReadBox(std::string_view inText) {
    const auto words = Text::Words(inText);
    const auto fail = [inText] {
        throw DataError(fmt::format("'{}' is not 'letter x y z width height depth'", inText));
    };
    if (words.size() != 7 || words[0].size() != 1) fail();

    Vec3i corner, extent;
    for (int axis = 0; axis < 3; ++axis) {
        const auto start = Text::ToInt(words[1 + axis]), length = Text::ToInt(words[4 + axis]);
        // The start is checked before the length is added, so a box ends at 8192 at most, where
        // FitGrid begins its search.
        if (!start || *start < -MaxShapeCoordinate || *start > MaxShapeCoordinate) fail();
        if (!length || *length < 0 || *length > MaxShapeCoordinate) fail();
        corner[axis] = *start;
        extent[axis] = *length;
    }
    strokes.push_back({corner, corner + extent, VoxelOf(words[0][0])});
}

void ShapeGrid::ReadLayer(std::string_view inText, int inY) {
    Vec3i cell{0, inY, shape.layersAt.z};
    for (const std::string_view row : Text::Words(inText)) {
        cell.x = shape.layersAt.x;
        for (const char letter : row) {
            // Unlike in a box, the empty letter only skips a cell here; it does not carve.
            if (letter != EmptyLetter) strokes.push_back({cell, cell + 1, VoxelOf(letter)});
            ++cell.x;
        }
        ++cell.z;
    }
}

Tesselo::Voxel ShapeGrid::VoxelOf(char inLetter) const {
    const auto entry = palette.find(inLetter);
    if (entry == palette.end()) throw DataError(fmt::format("the palette has no '{}'", inLetter));
    return entry->second;
}

void ShapeGrid::FitGrid() {
    // Begins inside out, with low above end. If no active stroke narrows it, the extent is
    // negative and is clamped to an empty grid.
    Vec3i end{-2 * MaxShapeCoordinate};
    low = -end;
    for (const Stroke& stroke : strokes) {
        // Carving adds nothing, so it must not enlarge the grid.
        if (!stroke.voxel.Active()) continue;
        low = glm::min(low, stroke.low);
        end = glm::max(end, stroke.end);
    }
    // Makes room for the copies: with origin.x 0 and low.x -3, the twin of the leftmost cell is 2,
    // so the grid must reach 3.
    if (shape.mirror) end.x = std::max(end.x, MirroredX(low.x) + 1);

    const Vec3i extent = glm::max(end - low, 0);
    size = {extent.x, extent.y, extent.z};
    if (size.Count() > MaxShapeVoxels) throw DataError("the shape is too large");
    voxels.resize(size.Count());
}

void ShapeGrid::Paint(const Stroke& inStroke) {
    // Clipped, because a carving stroke may reach beyond the grid.
    const Vec3i from = glm::max(inStroke.low - low, 0);
    const Vec3i to = glm::min(inStroke.end - low, Vec3i{size.X, size.Y, size.Z});
    for (int z = from.z; z < to.z; ++z)
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) voxels[size.IndexOf({x, y, z})] = inStroke.voxel;
}

void ShapeGrid::Mirror() {
    size.ForEachCell([this](Tesselo::TesseloPoint inCell) {
        const Tesselo::Voxel voxel = voxels[size.IndexOf(inCell)];
        const int twinX = MirroredX(inCell.X + low.x) - low.x;
        // Copies to the right only. Empty cells are not copied, so what was drawn on the right
        // shows where the left has nothing.
        if (voxel.Active() && twinX > inCell.X) voxels[size.IndexOf({twinX, inCell.Y, inCell.Z})] = voxel;
    });
}

int ShapeGrid::MirroredX(int inX) const {
    // Cell x spans x to x + 1, hence the -1: around origin 0, cell -1 pairs with 0. Around 0.5,
    // cell 0 is its own twin.
    return RoundToInt(2 * shape.origin.x) - 1 - inX;
}
