/*
 * Builds voxel shapes from YAML text and checks the finished mesh, its reuse for equal text, and
 * the errors for unreadable boxes, both thrown by the grid and logged by the component.
 */
#include "tests/engine/Inline.h"
#include "tests/voxel/VolumeFixture.h"
#include "voxel/shape/ShapeGrid.h"
#include "voxel/shape/VoxelShape.h"

namespace {

using VoxelShapeTest = VolumeFixture;

TEST_F(VoxelShapeTest, PaintsBoxesThenLayersThenMirrorsAndSharesTheMesh) {
    const std::string yaml = R"(with: {VoxelShape: {voxelSize: 0.5, origin: [1, 0, 0], mirror: true, shade: 0,
        palette: {s: "102030", f: "ff8000!"}, boxes: ["s -2 0 0 3 2 1", ". -2 0 0 1 2 1"],
        layers: [".. f."], layersAt: [0, 2, -1]}})";
    const auto mesh = Make(yaml).Get<MeshRenderer>()->mesh;

    // The second box clears x = -2, leaving cells -1 and 0. Less the origin's 1 and halved, they
    // span -1 to 0, and the mirror adds 0 to 1.
    EXPECT_EQ(mesh->bounds.min, Vec3(-1, 0, 0));
    EXPECT_EQ(mesh->bounds.max, Vec3(1, 1.5f, 0.5f));
    // The exclamation mark yields alpha 0. The merged flames show five faces, their underside
    // being covered.
    EXPECT_EQ(std::ranges::count(mesh->colors, Color32{255, 128, 0, 0}), 5 * 4) << "the two flames, merged";
    EXPECT_GT(std::ranges::count(mesh->colors, Color32{16, 32, 48, 255}), 0);
    EXPECT_EQ(Make(yaml).Get<MeshRenderer>()->mesh, mesh);
}

TEST_F(VoxelShapeTest, RefusesWhatItCannotRead) {
    VoxelShape& shape = *Make("with: {VoxelShape: {palette: {s: '102030'}}}").Get<VoxelShape>();
    for (const char* box : {"x 0 0 0 1 1 1", "s 0 0 0 1 1", "s 0 0 0 1 1 -1", "s 0 0 0 4000 4000 4000"}) {
        shape.boxes = {box};
        EXPECT_THROW(ShapeGrid{shape}, DataError) << box;
    }
    // A second scene shows that the error is reported again after a reset.
    for (int scene = 0; scene < 2; ++scene) {
        const LoggedErrors errors;
        Make("with: {VoxelShape: {boxes: ['x 0 0 0 1 1 1']}}");
        EXPECT_NE(errors.text.find("VoxelShape"), std::string::npos) << "each time it is made, in scene " << scene;
        Engine::Reset();
    }
}

}  // namespace
