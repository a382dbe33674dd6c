/*
 * Converts points between the world, the viewport, which runs from 0 to 1 with y upwards, and the
 * screen, which is the viewport times ScreenSize. In all of them z is the distance along the
 * camera's view. The conversions rest on HalfExtentAt, which covers both kinds of projection and
 * cameras that draw into a texture.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

REGISTER_COMPONENT(Camera)

LiveList<Camera>& Camera::All() {
    static LiveList<Camera> all;
    return all;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    All().ForEach([&](Camera& inCamera) {
        // Takes perspective cameras without a texture. The lowest depth wins, and the first one
        // visited wins a tie.
        if (!inCamera.orthographic && inCamera.textureSize == Vec2{0} && (!main || inCamera.depth < main->depth))
            main = &inCamera;
    });
    return main;
}

Vec2 Camera::HalfExtentAt(float inDistance) const {
    const Vec2 shape = textureSize == Vec2{0} ? ScreenSize : textureSize;
    // A field of view of 90 degrees sees 10 units up and down at distance 10. An orthographic
    // camera sees the same at every distance.
    const float halfHeight = orthographic ? orthographicSize : inDistance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * shape.x / shape.y, halfHeight};
}

Vec3 Camera::WorldToViewport(const Vec3& inPoint) const {
    // The conjugate of a unit quaternion is its inverse, so this turns the point into the camera's
    // own axes.
    return SeenToViewport(glm::conjugate(Object().Rotation()) * (inPoint - Object().Position()));
}

Vec3 Camera::SeenToViewport(const Vec3& inSeen) const {
    const Vec2 half = HalfExtentAt(inSeen.z);
    // The half extent is 0 in the plane of a perspective camera itself, where the middle stands in
    // for a division by zero. Behind the camera z is negative and the point comes out mirrored, so
    // check z before using x and y.
    return {half.y == 0 ? Vec2{0.5f} : Vec2(inSeen) / half * 0.5f + 0.5f, inSeen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& inPoint) const {
    // Undoes SeenToViewport: 0.75 becomes 0.5, halfway from the middle to the edge.
    const Vec3 seen{(Vec2(inPoint) * 2.0f - 1.0f) * HalfExtentAt(inPoint.z), inPoint.z};
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(const Vec3& inPoint) const {
    return WorldToViewport(inPoint) * Vec3(ScreenSize, 1);
}

void Camera::WorldToScreen(std::span<const Vec3> inPoints, const Mat4& inPlacement, std::vector<Vec3>& outSeen) const {
    // Fetched once for all the points. The results keep the order of inPoints and replace what
    // outSeen held.
    const Quat toView = glm::conjugate(Object().Rotation());
    const Vec3 from = Object().Position();
    outSeen.clear();
    outSeen.reserve(inPoints.size());
    for (const Vec3& point : inPoints)
        outSeen.push_back(SeenToViewport(toView * (Vec3(inPlacement * Vec4(point, 1)) - from)) * Vec3(ScreenSize, 1));
}

Vec3 Camera::ScreenToWorld(const Vec3& inPoint) const {
    return ViewportToWorld(inPoint / Vec3(ScreenSize, 1));
}

Ray Camera::ViewportRay(Vec2 inPoint) const {
    // Starts on the near plane and aims at the same viewport point on the far plane, which gives
    // parallel rays for an orthographic camera.
    const Vec3 start = ViewportToWorld({inPoint, nearClip});
    return {start, Normalized(ViewportToWorld({inPoint, farClip}) - start)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
    // Built from position and rotation alone, so the object's scale does not stretch the view.
    return projection * glm::inverse(Transform{Object().Position(), Object().Rotation()}.ToMatrix());
}
