#pragma once

#include <span>
#include <vector>

#include "engine/scene/LiveList.h"

struct DrawList;
struct RenderTarget;
struct Texture;

/// The screen is always this many points, from the bottom left, whatever the window's size.
inline constexpr Vec2 ScreenSize{1280, 720};

/// Draws the objects on its layers, looking along +z, over what cameras of lower depth drew.
class Camera : public Component {
public:
    static LiveList<Camera>& All();
    /// The live perspective camera of least depth that draws to the screen.
    static Camera* Main();

    void OnEnable() override { All().Add(*this); }

    // A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is the distance in front of the camera.
    Vec3 WorldToViewport(const Vec3& inPoint) const;
    Vec3 ViewportToWorld(const Vec3& inPoint) const;
    Vec3 WorldToScreen(const Vec3& inPoint) const;
    /// The points placed by a matrix, each as the one above gives it, with the camera's pose read once for them all.
    void WorldToScreen(std::span<const Vec3> inPoints, const Mat4& inPlacement, std::vector<Vec3>& outSeen) const;
    Vec3 ScreenToWorld(const Vec3& inPoint) const;
    Ray ViewportRay(Vec2 inPoint) const;
    Ray ScreenRay(Vec2 inPoint) const { return ViewportRay(inPoint / ScreenSize); }
    Mat4 ViewProjection() const;
    /// Half the width and height of what it shows at that distance ahead.
    Vec2 HalfExtentAt(float inDistance) const;
    /// Adds what this camera alone shows.
    virtual void Draw(DrawList& /*ioList*/, float /*inPixelsPerUnit*/) {}

    LayerMask layers = LayerMask::All();
    int depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float fieldOfView = 40;      // vertical
    float nearClip = 1;
    float farClip = 400;
    /// With alpha 0 an overlay keeps what is drawn already, and the lowest camera shows the Atmosphere's sky.
    Color background{0, 0, 0, 0};
    Vec2 textureSize{0};  // other than zero: draws into a texture that a CameraView shows
    /// Set: whatever on the seeThrough layers stands between the camera and this point, the point keptAbove it or the
    /// point keptBelow it, or the points keptAside to either side of this one and of the one below it across the view,
    /// is drawn faint.
    std::optional<Vec3> keptInSight;
    /// Set with keptInSight: the thing that point rises keptInSightRise over, followed to where it stands when the
    /// picture is drawn. What moves it after the point was set, a dash toward the camera or a blow that throws him,
    /// would leave the lines short of him by that step, and a low wall right before him solid.
    Ref<SceneObject> keptInSightOf;
    float keptInSightRise = 0;
    /// The point kept in sight as the picture is drawn.
    std::optional<Vec3> KeptInSightNow() const {
        if (keptInSight && keptInSightOf) return keptInSightOf->Position() + Axis::Up * keptInSightRise;
        return keptInSight;
    }
    LayerMask seeThrough{};
    /// Of the seeThrough layers, those on which a thing fades whole: the part of the tree on one such layer fades when
    /// one of its meshes stands in the way, as a foe's sword held clear of the line fades with his body.
    LayerMask seeThroughWhole{};
    float keptAbove = 0;
    float keptBelow = 0;
    float keptAside = 0;
    /// Of its layers, those that nothing drawn faint lies over: where a thing on them is drawn, a faded wall or foe
    /// before it leaves its pixels as they are, so that a pale foe over the hero on bright ground never washes him out.
    LayerMask keptClear{};
    /// Of its layers, those drawn solid after every other solid thing and never over what it keeps clear: where the
    /// goddess floats before the hero, she is seen whole in her own colours round him, and he whole before her.
    LayerMask keptBehind{};
    /// Set: what this camera shows stands in the scene's own light, its brightest directional light on any layer and
    /// its ambient light, as if the main camera showed it there; without the scene's fog and shadows.
    bool isLitAsTheScene = false;

    std::shared_ptr<RenderTarget> target;  // the renderer's
    const Texture* texture = nullptr;      // of the target

private:
    /// A point in the camera's own space (z ahead) on the viewport.
    Vec3 SeenToViewport(const Vec3& inSeen) const;

    COMPONENT(Camera, Component, layers, depth, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
              background, textureSize, seeThrough, seeThroughWhole, keptAbove, keptBelow, keptAside, keptClear,
              keptBehind, isLitAsTheScene)
};
