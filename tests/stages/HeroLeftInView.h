#pragma once

#include <functional>
#include <numeric>
#include <vector>

#include "actors/AHeroActor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Renderer.h"
#include "stages/GameSceneManager.h"

/// The share of the hero's pixels on the screen that inCover leaves in view: what changes when he is drawn or not,
/// with inCover drawn and without it. A faint cover leaves his pixels changing, so it counts as leaving him in view.
/// inPart, when given, counts that part of him alone.
inline double HeroShareLeftInView(const SceneObject& inCover, const char* inPart = nullptr) {
    constexpr Vec2i Size{640, 360};
    Renderer renderer(false);
    const auto show = [](const SceneObject& inObject, bool inIsShown) {
        for (MeshRenderer* mesh : inObject.GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(inIsShown);
    };
    const SceneObject& whole = GameSceneManager::Instance().heroActor->Object();
    const SceneObject& hero = inPart ? *whole.Find(inPart) : whole;
    const auto heroPixels = [&] {
        const std::vector<Color32> with = renderer.Capture(Size, 0);
        show(hero, false);
        const std::vector<Color32> without = renderer.Capture(Size, 0);
        show(hero, true);
        return std::inner_product(with.begin(), with.end(), without.begin(), 0, std::plus<>(), std::not_equal_to<>());
    };
    const int covered = heroPixels();
    show(inCover, false);
    const int bare = heroPixels();
    show(inCover, true);
    return bare == 0 ? 1 : double(covered) / bare;
}

/// The share of the screen that those meshes fill where they are drawn: what changes when they are drawn or not.
inline double ScreenShareOf(const std::vector<MeshRenderer*>& inMeshes) {
    constexpr Vec2i Size{320, 180};
    Renderer renderer(false);
    const std::vector<Color32> with = renderer.Capture(Size, 0);
    for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(false);
    const std::vector<Color32> without = renderer.Capture(Size, 0);
    for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(true);
    const int changed =
        std::inner_product(with.begin(), with.end(), without.begin(), 0, std::plus<>(), std::not_equal_to<>());
    return double(changed) / double(with.size());
}
