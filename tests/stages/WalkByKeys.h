#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tests/play/driver/PlayDriver.h"

/// The stick's eight ways, by their keys, as the player sees them through the stage camera.
inline std::vector<std::pair<std::string, Vec3>> EightWays() {
    const SceneObject& lens = *World::FindObject("Lens");
    const Vec3 ahead = Normalized(Flat(lens.Forward())), right = Normalized(Flat(lens.Right()));
    return {{"W", ahead},
            {"S", -ahead},
            {"D", right},
            {"A", -right},
            {"W D", Normalized(ahead + right)},
            {"W A", Normalized(ahead - right)},
            {"S D", Normalized(right - ahead)},
            {"S A", Normalized(-ahead - right)}};
}

/// Holds the keys for that long, then lets them up; inEachTenth is told after each tenth of a second.
inline void HoldKeys(PlayDriver& ioDriver, const std::string& inKeys, float inSeconds,
                     const std::function<void()>& inEachTenth = {}) {
    for (const std::string_view key : Text::Split(inKeys, ' ')) ioDriver.Run("down " + std::string(key));
    for (int step = 0; step < int(inSeconds * 10); ++step) {
        ioDriver.Run("wait 0.1");
        if (inEachTenth) inEachTenth();
    }
    for (const std::string_view key : Text::Split(inKeys, ' ')) ioDriver.Run("up " + std::string(key));
}

/// How far the hero's middle stands, on the floor, from the nearest of the solid boxes of a piece.
inline float GapToSolid(const SceneObject& inPiece, const Vec3& inAt) {
    float least = std::numeric_limits<float>::max();
    for (const BoxCollider* box : inPiece.GetAllInChildren<BoxCollider>()) {
        const Vec3 local = Vec3(glm::inverse(box->Object().WorldMatrix()) * Vec4(inAt, 1)) - box->center;
        const Vec2 half = Vec2{box->size.x, box->size.z} / 2.0f;
        least = std::min(least, glm::length(glm::max(Vec2{std::abs(local.x), std::abs(local.z)} - half, 0.0f)));
    }
    return least;
}
