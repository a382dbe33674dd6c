#include <algorithm>
#include <array>
#include <set>

#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Renderer.h"
#include "engine/widgets/Sprite.h"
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

TEST(Renderer, HandingDrawsOverAsItGoesLeavesThePictureAsItWas) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // A grid of 4,800 triangles, drawn three times one behind another, and once more as glass in front.
    auto grid = std::make_shared<Mesh>();
    constexpr int Columns = 60, Rows = 40;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Vec3 corner{column * 0.2f - 6, row * 0.2f - 4, 0};
            const Color32 color{uint8_t(column * 4), uint8_t(row * 6), 200, 255};
            grid->AddQuad(corner, corner + Vec3{0, 0.2f, 0}, corner + Vec3{0.2f, 0.2f, 0}, corner + Vec3{0.2f, 0, 0},
                          color);
        }
    grid->Commit();
    SceneObject& root = MakeFromYaml(R"(
children:
  - {name: Eye, with: {Camera: {}}}
  - {name: Near, position: [1, 0, 10], rotation: [0, 20, 0], with: {MeshRenderer: {}}}
  - {name: Middle, position: [-1, 1, 12], rotation: [10, -15, 0], with: {MeshRenderer: {}}}
  - {name: Far, position: [0, -1, 14], with: {MeshRenderer: {}}}
  - {name: Glass, position: [0, 0, 8], scale: 0.5, with: {MeshRenderer: {material: {blend: Alpha, color: "ffffff80"}}}})");
    for (const char* name : {"Near", "Middle", "Far", "Glass"}) root.Find(name)->Get<MeshRenderer>()->mesh = grid;
    Engine::Step();

    constexpr Vec2i Size{320, 180};
    Renderer atTheEnd(false), asItGoes(true);
    const std::vector<Color32> whole = atTheEnd.Capture(Size, 0);
    EXPECT_EQ(atTheEnd.Counts().handOvers, 0);
    EXPECT_EQ(asItGoes.Capture(Size, 0), whole);
    EXPECT_EQ(asItGoes.Counts().handOvers, 3);
    EXPECT_EQ(asItGoes.Counts().scene.triangles, atTheEnd.Counts().scene.triangles);
    const auto drawn = std::count_if(whole.begin(), whole.end(), [&](Color32 inPixel) { return inPixel != whole[0]; });
    EXPECT_GT(drawn, Size.x * Size.y / 4) << "the grids fill much of the picture";
}

TEST(Renderer, CastsTheShadowsThatFallIntoViewAndNoOthers) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // Looking straight down on the ground from 20 up, which shows about x -13 to 13 and z -7 to 7. The sun shines
    // toward -x and down at 45 degrees.
    const struct {
        const char* where;
        Vec3 position, size;
        bool isSeen, casts;
    } cases[] = {
        {"in view", {0, 1, 0}, {1, 2, 1}, true, true},
        {"right of the view, its shadow falling into it", {16, 3, 0}, {1, 6, 1}, false, true},
        {"high toward the sun, over the middle of the view", {25, 25, 0}, {2, 2, 2}, false, true},
        {"left of the view, its shadow falling away from it", {-17, 3, 0}, {1, 6, 1}, false, false},
        {"beyond the top of the view, on the shadow map", {-4, 1, 13}, {1, 2, 1}, false, false},
    };
    for (const auto& [where, position, size, isSeen, casts] : cases) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], with: {{Camera: {{}}, Atmosphere: {{}}}}}}
  - {{name: Sun, rotation: [45, -90, 0], with: {{Light: {{type: Directional, shadows: Soft}}}}}}
  - {{name: Ground, with: {{Shape: {{size: [60, 0.2, 60]}}}}}}
  - {{name: Caster, position: [{}, {}, {}], with: {{Shape: {{size: [{}, {}, {}]}}}}}})",
                                                     position.x, position.y, position.z, size.x, size.y, size.z));
        Engine::Step(true);
        const FrameCounts& counts = Window::Counts();
        EXPECT_EQ(counts.shadows.drawCalls, int(casts)) << where;
        EXPECT_EQ(counts.scene.drawCalls, 1 + int(isSeen)) << where;
        root.Destroy();
        Engine::Step();
    }
}

TEST(Renderer, DrawsFaintWhatStandsBetweenTheCameraAndTheHeroRightUpAgainstHim) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // Looking down at 45 degrees on a hero whose middle, head and feet are kept in sight, with a low wall, a bank as
    // high as his knees, a flame or another's head on the seen-through layer: particles fade as meshes do, or a brazier
    // before him burns on his head.
    constexpr const char* Wall = "{Shape: {size: [6, 2.5, 0.5]}}";
    constexpr const char* Head = "{Shape: {size: [0.6, 0.6, 0.6]}}";
    constexpr const char* Bank = "{Shape: {size: [6, 1.2, 0.5]}}";
    constexpr const char* Flame = "{ParticleEmitter: {loop: true, rate: 60, life: 5, radius: 0.4, size: 0.8}}";
    const struct {
        const char* where;
        const char* piece;
        Vec3 at;
        const char* layer;
        bool isFaded;
        float turn = 0;  // about the upright, in degrees
    } cases[] = {
        {"a wall before him, against his chest", Wall, {0, 1.25f, -0.8f}, "Default", true},
        {"a wall beside him", Wall, {2.5f, 1.25f, 0}, "Default", false},
        {"a wall behind him", Wall, {0, 1.25f, 1}, "Default", false},
        {"a head before his, over the line to his middle", Head, {0, 4.3f, -1}, "Default", true},
        {"a bank before his feet, under the line to his middle", Bank, {0, 0.6f, -0.75f}, "Default", true},
        {"a flame before his head", Flame, {0, 3.5f, -2}, "Default", true},
        {"a flame behind him", Flame, {0, 3.5f, 2}, "Default", false},
        {"a flame before him on a layer not seen through", Flame, {0, 3.5f, -2}, "Wall", false},
        // A chest turned on the floor beside him: the box round it reaches before him, the chest itself does not.
        {"a wall turned beside him, its near end behind him", Wall, {2, 1.25f, -0.5f}, "Default", false, 45},
        {"a wall turned before him", Wall, {0, 1.25f, -0.8f}, "Default", true, 45},
    };
    constexpr Vec2i Size{320, 180};
    for (const auto& [where, piece, at, layer, isFaded, turn] : cases) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Eye, position: [0, 11.5, -10], rotation: [45, 0, 0], with: {{Camera: {{seeThrough: Default, keptAbove: 2, keptBelow: 1.2}}}}}}
  - {{name: Hero, layer: Hero, position: [0, 2, 0], with: {{Shape: {{size: [1, 4, 1], material: {{color: "ff0000"}}}}}}}}
  - {{name: Piece, layer: {}, position: [{}, {}, {}], rotation: [0, {}, 0], with: {}}})",
                                                     layer, at.x, at.y, at.z, turn, piece));
        Camera& eye = *root.Find("Eye")->Get<Camera>();
        for (int frame = 0; frame < 30; ++frame) Engine::Step();
        Renderer renderer(false);
        const std::vector<Color32> solid = renderer.Capture(Size, 0);
        eye.keptInSight = Vec3{0, 1.5f, 0};
        const std::vector<Color32> kept = renderer.Capture(Size, 0);
        EXPECT_EQ(kept != solid, isFaded) << where;
        root.Destroy();
        Engine::Step();
    }
}

TEST(Renderer, ShowsTheHeroThroughARowOfFadedPiecesAsThroughOne) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // Looking straight at a red box kept in sight, past one or three grey walls on the seen-through layer, each
    // wide enough to fill the middle of the view; with and without smoothing, which draws to another kind of target.
    constexpr Vec2i Size{320, 180};
    const auto redOfMiddle = [&](int inWalls, int inSamples) {
        SceneObject& root = MakeFromYaml(R"(
children:
  - {name: Eye, with: {Camera: {seeThrough: Default}}}
  - {name: Hero, layer: Hero, position: [0, 0, 20], with: {Shape: {size: [2, 2, 2], material: {color: "ff0000"}}}}
  - {name: Far, position: [0, 0, 14], with: {Shape: {size: [6, 6, 0.5], material: {color: "808080"}}}}
  - {name: Middle, position: [0, 0, 12], with: {Shape: {size: [6, 6, 0.5], material: {color: "808080"}}}}
  - {name: Near, position: [0, 0, 10], with: {Shape: {size: [6, 6, 0.5], material: {color: "808080"}}}})");
        for (const char* wall : {"Far", "Middle"}) root.Find(wall)->SetActive(inWalls == 3);
        root.Find("Eye")->Get<Camera>()->keptInSight = Vec3{0, 0, 20};
        Engine::Step();
        Renderer renderer(false);
        const std::vector<Color32> pixels = renderer.Capture(Size, inSamples);
        root.Destroy();
        Engine::Step();
        const Color32 middle = pixels[size_t(Size.y / 2 * Size.x + Size.x / 2)];
        return int(middle.r) - int(middle.g);
    };
    for (int samples : {0, 4}) {
        const int throughOne = redOfMiddle(1, samples);
        EXPECT_GT(throughOne, 80) << "the hero shows through one faded wall, smoothing " << samples;
        EXPECT_GE(redOfMiddle(3, samples), throughOne - 2) << "smoothing " << samples;
    }
}

TEST(Renderer, AThingKeptBehindIsDrawnSolidRoundTheHeroAndNeverOverHim) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // A green figure floats between the camera and the red hero, over his right half and out beyond him. Kept behind,
    // she is drawn in her own colours round him and he whole over her; seen through, she is faint all over; drawn as
    // any solid thing, she covers him. A pane faded before her still fades over her.
    constexpr Vec2i Size{320, 180};
    constexpr size_t OverHim = 90 * Size.x + 166, Beside = 90 * Size.x + 234;
    const auto capture = [&](const std::string& inCamera, bool inHasPane) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Eye, with: {{Camera: {{{}}}}}}}
  - {{name: Hero, layer: Hero, position: [0, 0, 20], with: {{Shape: {{size: [2, 2, 2], material: {{color: "ff0000"}}}}}}}}
  - {{name: Her, layer: Npc, position: [1.8, 0, 10], with: {{Shape: {{size: [4, 2, 0.5], material: {{color: "00ff00"}}}}}}}}
  - {{name: Pane, active: {}, position: [0.75, 0, 5], with: {{Shape: {{size: [2.5, 1.2, 0.2], material: {{color: "808080"}}}}}}}})",
                                                     inCamera, inHasPane));
        root.Find("Eye")->Get<Camera>()->keptInSight = Vec3{0, 0, 20};
        Engine::Step();
        std::vector<Color32> pixels = Renderer(false).Capture(Size, 0);
        root.Destroy();
        Engine::Step();
        return pixels;
    };
    const Color32 solid = capture("", false)[Beside];
    ASSERT_GT(solid.g, solid.r + 80) << "she is in the picture beside him";
    const struct {
        const char* how;
        const char* camera;
        bool isHeShown, isSheSolid;
    } cases[] = {
        {"kept behind", "keptClear: Hero, keptBehind: Npc", true, true},
        {"seen through", "keptClear: Hero, seeThrough: Npc", true, false},
        {"drawn as any solid thing", "keptClear: Hero", false, true},
    };
    for (const auto& [how, camera, isHeShown, isSheSolid] : cases) {
        const std::vector<Color32> pixels = capture(camera, false);
        EXPECT_EQ(pixels[OverHim].r > pixels[OverHim].g + 80, isHeShown) << how;
        EXPECT_EQ(pixels[Beside] == solid, isSheSolid) << how;
    }
    const std::vector<Color32> paned = capture("keptClear: Hero, keptBehind: Npc, seeThrough: Default", true);
    EXPECT_GT(paned[OverHim].r, paned[OverHim].g + 80) << "the hero shows through the faded pane";
    EXPECT_NE(paned[Beside], solid) << "the faded pane before her is drawn over her";
}

TEST(Renderer, AThingOnALayerThatFadesWholeFadesWithAllItHolds) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // A foe between the camera and the hero, his green sword held out clear of the line to him, and a blue foe of his
    // own beside him. Where the foes' layer fades whole, the sword fades with the body that stands in the way; the
    // foe beside, who does not, stays solid. Otherwise only the body fades.
    constexpr Vec2i Size{320, 180};
    const auto colourLeft = [&](const char* inWhole) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Eye, with: {{Camera: {{seeThrough: Enemy, seeThroughWhole: {}}}}}}}
  - {{name: Hero, layer: Hero, position: [0, 0, 20], with: {{Shape: {{size: [2, 2, 2], material: {{color: "ff0000"}}}}}}}}
  - name: Foe
    layer: Enemy
    position: [0, 0, 10]
    with: {{Shape: {{size: [2, 2, 0.5], material: {{color: "808080"}}}}}}
    children:
      - {{name: Sword, layer: Enemy, position: [2.5, 1.5, 0], with: {{Shape: {{size: [1.5, 0.5, 0.5], material: {{color: "00ff00"}}}}}}}}
  - {{name: Beside, layer: Enemy, position: [-3, 0, 10], with: {{Shape: {{size: [1, 1, 0.5], material: {{color: "0000ff"}}}}}}}})",
                                                     inWhole));
        root.Find("Eye")->Get<Camera>()->keptInSight = Vec3{0, 0, 20};
        Engine::Step();
        const std::vector<Color32> pixels = Renderer(false).Capture(Size, 0);
        root.Destroy();
        Engine::Step();
        long green = 0, blue = 0;
        for (const Color32& pixel : pixels) {
            if (pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40) green += pixel.g;
            if (pixel.b > pixel.r + 40 && pixel.b > pixel.g + 40) blue += pixel.b;
        }
        return std::pair{green, blue};
    };
    const auto [solidSword, solidBeside] = colourLeft("[]");
    const auto [wholeSword, wholeBeside] = colourLeft("Enemy");
    ASSERT_GT(solidSword, 1000) << "the sword is in the picture";
    EXPECT_LT(wholeSword, solidSword * 3 / 4) << "the sword fades with its foe";
    EXPECT_EQ(wholeBeside, solidBeside) << "the foe beside, out of the way, stays solid";
}

TEST(Renderer, FadesAFlameThatRisesFromWithinAFadedPieceOrStandsOnIt) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // A bowl built into a block that the hero stands in, as a brazier merged into a room's wall: the block fades, and
    // the flame behind him must fade with it, or it seems to rise from his hair. A brazier before him, its flame set on
    // the bowl's rim just above its box and aside of the lines to him: the flame fades with its bowl, or it burns
    // bright on his head. A flame on a layer that is not seen through stays as bright, which measures what a flame adds
    // to the picture.
    constexpr const char* Flame = R"({ParticleEmitter: {loop: true, duration: 10, burst: 1, life: 10, size: 1.5,
                                                       colors: ["ffff00ff"]}})";
    const struct {
        const char* where;
        const char* pieces;  // with the flame's layer and emitter to fill in
    } cases[] = {
        {"a flame from within a faded block", R"(
  - {{name: Block, position: [0, 3, 0.5], with: {{Shape: {{size: [6, 6, 4], material: {{color: "404040"}}}}}}}}
  - {{name: Flame, layer: {}, position: [0, 3.5, 2], with: {}}})"},
        {"a flame on the rim of a faded bowl", R"(
  - name: Bowl
    position: [0, 2, -2]
    with: {{Shape: {{size: [1, 4, 1], material: {{color: "404040"}}}}}}
    children:
      - {{name: Flame, layer: {}, position: [1.5, 2.05, 0], with: {}}})"},
    };
    constexpr Vec2i Size{320, 180};
    for (const auto& [where, pieces] : cases) {
        const auto flameAdds = [&](const char* inFlameLayer) {
            // Unseen, a widget keeps its place among those drawn, which the box's comes between.
            const auto capture = [&](bool inHasFlame) {
                SceneObject& root = MakeFromYaml(R"(
children:
  - {name: Eye, position: [0, 11.5, -10], rotation: [45, 0, 0], with: {Camera: {seeThrough: Default}}}
  - {name: Hero, layer: Hero, position: [0, 2, 0], with: {Shape: {size: [1, 4, 1], material: {color: "ff0000"}}}})" +
                                                 fmt::format(fmt::runtime(pieces), inFlameLayer, Flame));
                root.Find("Flame")->SetActive(inHasFlame);
                for (int frame = 0; frame < 30; ++frame) Engine::Step();
                root.Find("Eye")->Get<Camera>()->keptInSight = Vec3{0, 1.5f, 0};
                const std::vector<Color32> pixels = Renderer(false).Capture(Size, 0);
                root.Destroy();
                Engine::Step();
                return pixels;
            };
            const std::vector<Color32> with = capture(true), without = capture(false);
            long added = 0;
            for (size_t pixel = 0; pixel < with.size(); ++pixel)
                added += std::abs(int(with[pixel].r) - int(without[pixel].r)) +
                         std::abs(int(with[pixel].g) - int(without[pixel].g));
            return added;
        };
        const long bright = flameAdds("Wall"), faded = flameAdds("Default");
        EXPECT_GT(bright, 1000) << where << ": the flame shows";
        EXPECT_LT(faded, bright / 2) << where << ": the flame fades with the piece";
    }
}

// Motes drift through a whole arena, and the view flies through them: one that passes by the lens must not be drawn as
// a block over the picture, while the motes farther off show as they always did.
TEST(Renderer, AMoteThatFadesNearTheCameraShrinksAwayByTheLensAndShowsFarOff) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{320, 180};
    const auto yellowAt = [&](float inDistance, float inNearFade) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Eye, position: [0, 0, 0], with: {{Camera: {{nearClip: 0.3}}}}}}
  - {{name: Mote, position: [0, 0, {}], with: {{ParticleEmitter: {{loop: true, duration: 10, burst: 1, life: 10, size: 0.3, colors: ["ffff00ff"], nearFade: {}}}}}}})",
                                                     inDistance, inNearFade));
        for (int frame = 0; frame < 3; ++frame) Engine::Step();
        const std::vector<Color32> pixels = Renderer(false).Capture(Size, 0);
        root.Destroy();
        Engine::Step();
        return std::ranges::count_if(
            pixels, [](const Color32& inPixel) { return inPixel.r > 150 && inPixel.g > 150 && inPixel.b < 100; });
    };
    const long byTheLensPlain = yellowAt(1, 0), byTheLens = yellowAt(1, 6), halfWay = yellowAt(3.3f, 6);
    const long farOffPlain = yellowAt(20, 0), farOff = yellowAt(20, 6);
    EXPECT_GT(byTheLensPlain, 3000) << "without the fade a mote by the lens is a block over the view";
    EXPECT_LT(byTheLens * 20, byTheLensPlain) << "by the lens it has shrunk away";
    EXPECT_GT(halfWay, byTheLens) << "it shrinks as it comes nearer";
    EXPECT_GT(farOffPlain, 0);
    EXPECT_EQ(farOff, farOffPlain) << "far off it is drawn as without the fade";
}

TEST(Renderer, ACameraLitAsTheSceneShowsItsLayersInTheScenesSunAndAmbientLight) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // The same white box twice: one in the scene under its sun and sky, the other far below on a layer of its own, as a
    // talk's speakers stand, drawn over the scene by a second camera posed as the first is. Their front and top faces
    // match when that camera is lit as the scene; without it, it keeps a plain light of its own.
    constexpr Vec2i Size{320, 180};
    const auto faces = [&](bool isLitAsTheScene) {
        SceneObject& root = MakeFromYaml(fmt::format(R"(
children:
  - {{name: Sky, with: {{Atmosphere: {{ambientUp: "8c96b8", ambientDown: "6070a0", fogStart: 150, fogEnd: 200}}}}}}
  - {{name: Sun, rotation: [52, -32, 0], with: {{Light: {{type: Directional, color: "fff4ec", intensity: 0.5}}}}}}
  - {{name: Eye, position: [0, 3, -10], rotation: [15, 0, 0], with: {{Camera: {{}}}}}}
  - {{name: Box, position: [-2.5, 0, 0], with: {{Shape: {{size: [1, 1, 1], material: {{color: "ffffff"}}}}}}}}
  - name: Speakers
    layer: DialogModel
    position: [0, -1000, 0]
    children:
      - {{name: CloseUp, position: [0, 3, -10], rotation: [15, 0, 0],
          with: {{Camera: {{layers: DialogModel, depth: 20, isLitAsTheScene: {}}}}}}}
      - {{name: Speaker, position: [2.5, 0, 0], with: {{Shape: {{size: [1, 1, 1], material: {{color: "ffffff"}}}}}}}})",
                                                     isLitAsTheScene));
        Engine::Step();
        const std::vector<Color32> pixels = Renderer(false).Capture(Size, 0);
        const auto at = [&](const char* inEye, const Vec3& inPoint) {
            const Vec3 onScreen = root.Find(inEye)->Get<Camera>()->WorldToScreen(inPoint);
            return pixels[size_t(int((1 - onScreen.y / ScreenSize.y) * Size.y) * Size.x +
                                 int(onScreen.x / ScreenSize.x * Size.x))];
        };
        const std::array<Color32, 4> seen{at("Eye", {-2.5f, 0, -0.5f}), at("Eye", {-2.5f, 0.5f, 0}),
                                          at("CloseUp", {2.5f, -1000, -0.5f}), at("CloseUp", {2.5f, -999.5f, 0})};
        root.Destroy();
        Engine::Step();
        return seen;
    };
    const auto gap = [](Color32 inA, Color32 inB) {
        return std::max({std::abs(inA.r - inB.r), std::abs(inA.g - inB.g), std::abs(inA.b - inB.b)});
    };
    const std::array<Color32, 4> lit = faces(true), plain = faces(false);
    EXPECT_LE(gap(lit[0], lit[2]), 2) << "front";
    EXPECT_LE(gap(lit[1], lit[3]), 2) << "top";
    EXPECT_GT(std::max(gap(plain[0], plain[2]), gap(plain[1], plain[3])), 12) << "the plain light is another";
}

TEST(Renderer, DrawsAnInterfacesLotsThatLieApartInADrawForEachPictureAndAsEachAlone) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // Two lots apart, as two monsters' bars: a plain panel, a picture on it and, on the right, a plain dot over that.
    // The panels can be drawn at once, and the pictures, but not the dot with the panels, since the right picture lies
    // between them. A box that the interface draws between its widgets, after the left lot's and under the right's,
    // keeps the right lot's from joining the left's.
    for (const bool withBox : {false, true}) {
        SceneObject& canvas = MakeFromYaml(fmt::format(R"(
with: {{Canvas: {{layers: UIModel}}}}
children:
  - {{name: LeftPanel, position: [-300, 0], with: {{Sprite: {{size: [200, 200], color: "d02020"}}}}}}
  - {{name: LeftPicture, position: [-300, 0], with: {{Sprite: {{sprite: FlatIcon_111, size: [120, 120]}}}}}}
  - {{name: Box, layer: UIModel, active: {}, position: [300, 0, 100],
      with: {{Shape: {{size: [260, 260, 10], material: {{color: "20d020", lit: false, renderQueue: 3005}}}}}}}}
  - {{name: RightPanel, position: [300, 0], with: {{Sprite: {{size: [200, 200], color: "d02020"}}}}}}
  - {{name: RightPicture, position: [300, 0], with: {{Sprite: {{sprite: FlatIcon_111, size: [120, 120]}}}}}}
  - {{name: Dot, position: [300, 0], with: {{Sprite: {{size: [30, 30], color: "2020d0"}}}}}})",
                                                       withBox));
        constexpr Vec2i Size{640, 360};
        // Unseen, a widget keeps its place among those drawn, which the box's comes between.
        const auto capture = [&](std::initializer_list<const char*> inShown) {
            for (const char* name : {"LeftPanel", "LeftPicture", "RightPanel", "RightPicture", "Dot"})
                canvas.Find(name)->Get<Sprite>()->color.a =
                    std::ranges::find(inShown, std::string_view(name)) != inShown.end();
            Engine::Step();
            Renderer renderer(false);
            std::vector<Color32> pixels = renderer.Capture(Size, 0);
            return std::pair(pixels, renderer.Counts().screen.drawCalls);
        };
        const auto [left, leftDraws] = capture({"LeftPanel", "LeftPicture"});
        const auto [right, rightDraws] = capture({"RightPanel", "RightPicture", "Dot"});
        const auto [both, bothDraws] = capture({"LeftPanel", "LeftPicture", "RightPanel", "RightPicture", "Dot"});
        // The box is one of the interface's draws. Each lot looks as it does alone.
        EXPECT_EQ(leftDraws, 2 + withBox) << withBox;
        EXPECT_EQ(rightDraws, 3 + withBox) << withBox;
        EXPECT_EQ(bothDraws, withBox ? 6 : 3) << withBox;
        int differing = 0;
        for (int y = 0; y < Size.y; ++y)
            for (int x = 0; x < Size.x; ++x) {
                const size_t at = size_t(y * Size.x + x);
                differing += both[at] != (x < Size.x / 2 ? left : right)[at];
            }
        EXPECT_EQ(differing, 0) << withBox;
        const Color32 centre = both[size_t(Size.y / 2 * Size.x + Size.x / 2 + 300 * Size.x / 1280)];
        EXPECT_GT(centre.b, 150) << "the dot is drawn over the picture";
        const Color32 rim = both[size_t(Size.y / 2 * Size.x + Size.x / 2 + 420 * Size.x / 1280)];
        EXPECT_EQ(rim.g > 150, withBox) << "the box shows round the panel";
        canvas.Destroy();
        Engine::Step();
    }
}

// A wall of one quad across the way from an eye to a point stands between them: not beside the way, nor beyond the
// point or at it, nor behind the eye; placed in the world, where it stands there.
TEST(Mesh, AWallStandsBetweenTwoPointsOnlyWhereItCrossesTheWayBetweenThem) {
    Mesh wall;
    wall.AddQuad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, Color32{255, 255, 255, 255});
    wall.Commit();
    const struct {
        Vec3 from, to;
        Mat4 placement;
        bool isBetween;
    } cases[] = {
        {{0, 0, -5}, {0, 0, 5}, Mat4{1}, true},
        {{0.5f, 0.5f, 5}, {0.5f, 0.5f, -5}, Mat4{1}, true},  // from its back
        {{3, 0, -5}, {3, 0, 5}, Mat4{1}, false},             // beside it
        {{0, 0, -5}, {0, 0, -1}, Mat4{1}, false},            // the point before it
        {{0, 0, 1}, {0, 0, 5}, Mat4{1}, false},              // the eye beyond it
        {{0, 0, -5}, {0, 0, 0}, Mat4{1}, false},             // the point on it
        {{3, 0, -5}, {3, 0, 5}, glm::translate(Mat4{1}, Vec3{3, 0, 0}), true},
        {{0, 0, -5}, {0, 0, 5}, glm::translate(Mat4{1}, Vec3{3, 0, 0}), false},
    };
    for (const auto& [from, to, placement, isBetween] : cases)
        EXPECT_EQ(wall.IsBetween(from, to, placement, 0.01f), isBetween)
            << "from " << from.x << " " << from.y << " " << from.z << " to " << to.x << " " << to.y << " " << to.z;
}

TEST(Mesh, OutlineHoldsEachCornerAndSideOnceAndFollowsEveryChange) {
    // A cube of six quads: 24 vertices on 8 corners, each rim of a face shared, the other way round, with the next.
    Mesh cube;
    const auto at = [](int inCorner) { return Vec3(inCorner & 1, (inCorner >> 1) & 1, (inCorner >> 2) & 1); };
    for (const auto [a, b, c, d] :
         {std::array{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}})
        cube.AddQuad(at(a), at(b), at(c), at(d), Color32{255, 255, 255, 255});
    cube.Commit();
    const auto expectWhole = [](const Mesh& inMesh) {
        const Mesh::Outline& outline = inMesh.OutlineOf();
        std::set<std::array<float, 3>> places;
        for (const Vec3& corner : outline.corners) places.insert({corner.x, corner.y, corner.z});
        EXPECT_EQ(places.size(), outline.corners.size()) << "a corner twice";
        std::set<std::pair<int, int>> sides(outline.edges.begin(), outline.edges.end());
        EXPECT_EQ(sides.size(), outline.edges.size()) << "a side twice";
        const auto cornerOf = [&](int inVertex) {
            return int(std::ranges::find(outline.corners, inMesh.vertices[size_t(inVertex)]) - outline.corners.begin());
        };
        for (size_t i = 0; i < inMesh.triangles.size(); ++i) {
            const int from = cornerOf(inMesh.triangles[i]), to = cornerOf(inMesh.triangles[i / 3 * 3 + (i + 1) % 3]);
            EXPECT_TRUE(sides.contains({from, to})) << "a side of triangle " << i / 3 << " is missing";
        }
        return std::pair(outline.corners.size(), outline.edges.size());
    };
    // Each face's four rims one way each and its diagonal both ways: 6 * (4 + 2).
    EXPECT_EQ(expectWhole(cube), std::pair(size_t(8), size_t(36)));

    // Pulled out at one corner and committed, the outline is made anew: the corner stands where it went.
    for (Vec3& vertex : cube.vertices)
        if (vertex == Vec3{1}) vertex = Vec3{2};
    cube.Commit();
    EXPECT_EQ(expectWhole(cube), std::pair(size_t(8), size_t(36)));
    EXPECT_NE(std::ranges::find(cube.OutlineOf().corners, Vec3{2}), cube.OutlineOf().corners.end());
    EXPECT_EQ(std::ranges::find(cube.OutlineOf().corners, Vec3{1}), cube.OutlineOf().corners.end());
}
