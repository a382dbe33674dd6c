#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "voxel/volume/TesseloPoint.h"
#include "voxel/volume/Voxel.h"

class VoxelShape;
struct Mesh;

/// The voxels that a VoxelShape describes, on a grid just large enough for them.
class ShapeGrid {
public:
    /// Throws DataError for a description that cannot be read.
    explicit ShapeGrid(const VoxelShape& inShape);

    /// Null for an empty shape.
    std::shared_ptr<Mesh> ToMesh() const;

private:
    /// A box of one voxel; `end` lies just beyond it.
    struct Stroke {
        Vec3i low, end;
        Tesselo::Voxel voxel;
    };

    void ReadPalette();
    void ReadBox(std::string_view inText);
    void ReadLayer(std::string_view inText, int inY);
    Tesselo::Voxel VoxelOf(char inLetter) const;
    void FitGrid();
    void Paint(const Stroke& inStroke);
    void Mirror();
    int MirroredX(int inX) const;

    const VoxelShape& shape;
    std::map<char, Tesselo::Voxel> palette;
    std::vector<Stroke> strokes;
    Vec3i low{0};  // where the grid starts, in the shape's coordinates
    Tesselo::TesseloPoint size;
    Tesselo::VoxelArray voxels;
};
