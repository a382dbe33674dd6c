/*
 * Checks add-ons that arrange, animate or build up volumes, on objects made from short YAML texts.
 * The animator and constructor tests advance the engine step by step and record what is visible
 * after each step, then compare the whole record at once.
 */
#include "tests/voxel/VolumeFixture.h"
#include "voxel/addons/BasicAnimator.h"
#include "voxel/addons/Constructor.h"
#include "voxel/addons/MultiPartVolume.h"

namespace {

using AddOnsTest = VolumeFixture;

TEST_F(AddOnsTest, PartsAreLaidSideBySideAroundTheCentre) {
    auto& whole = *Make("with: {MultiPartVolume: {XSize: 2, YSize: 1, ZSize: 1}}").Get<MultiPartVolume>();
    // Coordinates are found with or without a prefix before them; a name without any leaves its
    // part at zero.
    for (const char* name : {"Part (1,0,0)", "(0,0,0)", "Loose"})
        MakeVolume("YSize: 16, ZSize: 8", &whole.Object()).Object().name = name;
    whole.SetPivotToCenter();

    const auto& parts = whole.Object().Children();
    // The offsets fit voxels of 0.1: 16 high is 1.6, so half is 0.8, and two parts 3.2 wide start
    // at -3.2 and 0.
    EXPECT_LT(Distance(parts[0]->Position(), {0, -0.8f, -0.4f}), 1e-5f);
    EXPECT_LT(Distance(parts[1]->Position(), {-3.2f, -0.8f, -0.4f}), 1e-5f);
    EXPECT_EQ(parts[2]->Position(), Vec3(0));
}

TEST_F(AddOnsTest, TheAnimatorShowsOneFrameAtATime) {
    const struct {
        const char* components;
        // One digit per step: ping-pong holds frame 2 for two steps at its turn but frame 0 for
        // one, and without looping the animation rests on frame 0.
        std::string shown;
    } cases[] = {
        {"Volume: {Frames: [Frame0, Frame1, Frame2]}, BasicAnimator: {Interval: 0, PingPong: true}", "12210122"},
        {"BasicAnimator: {Interval: 0}", "12012012"},
        {"BasicAnimator: {Interval: 0, Loop: false}", "12000000"},
    };
    for (const auto& [components, expected] : cases) {
        const SceneObject& object =
            Make(std::string("{with: {") + components +
                 "}, children: [{name: Frame0, with: {Frame: {}}}, {name: Frame1, with: {Frame: {}}}, "
                 "{name: Frame2, with: {Frame: {}}}]}");
        std::string shown;
        // Two active frames in one step would add two digits and none would add nothing, so either
        // breaks the match.
        for (size_t step = 0; step < expected.size(); ++step) {
            Engine::Step();
            for (const SceneObject* frame : object.Children())
                if (frame->IsActive()) shown += frame->name.back();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(AddOnsTest, TheConstructorEmptiesAVolumeAndBuildsItUpFromItsOwnPosition) {
    Tesselo::Volume& volume = MakeVolume("XSize: 6, YSize: 1, ZSize: 1, VoxelSize: 1");
    volume.GetCurrentFrame().GenerateBasic(Tesselo::FillMode::AllVoxels);
    SceneObject& effect = Make("with: {Constructor: {StepDelay: 0, StopRadius: 4}}");
    effect.Get<Tesselo::Constructor>()->TesseloVolume = &volume;

    std::vector<long> built;
    for (int step = 0; step < 6; ++step) {
        Engine::Step();
        built.push_back(std::ranges::count_if(*volume.GetCurrentFrame().Voxels, &Tesselo::Voxel::Active));
        if (step == 0) effect.Show();
    }
    // The first step leaves none of the six voxels active; each later one adds a voxel until
    // StopRadius holds the count at 4.
    EXPECT_EQ(built, (std::vector<long>{0, 1, 2, 3, 4, 4}));
    EXPECT_FALSE(effect.IsActive());
}

}  // namespace
