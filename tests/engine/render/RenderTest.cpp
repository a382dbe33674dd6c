#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/Inline.h"

TEST(Renderer, CountsEachPassAndThePixelsThatTheDepthTestLetsThroughTwice) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // Two opaque boxes, the far one partly behind the near one, and a pane of glass before the near one.
    SceneObject& root = MakeFromYaml(R"(
children:
  - {name: Eye, with: {Camera: {}}}
  - {name: Near, position: [0, 0, 10], with: {Shape: {size: [4, 4, 1]}}}
  - {name: Far, position: [2, 0, 20], with: {Shape: {size: [8, 8, 1]}}}
  - {name: Glass, position: [0, 0, 8], active: false, with: {Shape: {size: [1, 1, 1], material: {blend: Alpha}}}})");
    const auto trianglesOf = [&](const char* inName) {
        return int(root.Find(inName)->Get<MeshRenderer>()->mesh->triangles.size() / 3);
    };

    Engine::Step(true);
    const FrameCounts& counts = Window::Counts();
    EXPECT_EQ(counts.scene.triangles, trianglesOf("Near") + trianglesOf("Far"));
    EXPECT_EQ(counts.scene.drawCalls, 2);
    EXPECT_EQ(counts.shadows.drawCalls + counts.effects.drawCalls + counts.screen.drawCalls, 0);

    // The near box is drawn first, so the far one's pixels behind it are never shaded.
    const FrameCover opaque = Window::CountCover();
    EXPECT_GT(opaque.ShareAtLeast(1), 0.2);
    EXPECT_EQ(opaque.ShareAtLeast(2), 0);
    EXPECT_EQ(Window::Counts().scene.drawCalls, 2) << "counting the cover is not a frame";

    root.Find("Glass")->SetActive(true);
    Engine::Step(true);
    const FrameCover glazed = Window::CountCover();
    EXPECT_GT(glazed.ShareAtLeast(2), 0.01);
    EXPECT_EQ(glazed.ShareAtLeast(3), 0);
    EXPECT_NEAR(glazed.Mean(), opaque.Mean() + glazed.ShareAtLeast(2), 1e-9);
}
