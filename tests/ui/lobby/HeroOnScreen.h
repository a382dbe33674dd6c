#pragma once

#include "actors/AHeroActor.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "stages/GameSceneManager.h"

/// The box around the shown meshes below an object, as a camera draws them: in screen units from the bottom left
/// corner. Marks on the floor are left out.
inline Rect MeshesOnScreen(const Camera& inCamera, const SceneObject& inObject) {
    Rect seen{Vec2{1e9f}, Vec2{-1e9f}};
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        if (box.Size().y < 0.1f) continue;  // a mark on the floor
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 onScreen{inCamera.WorldToScreen(point)};
            seen.min = glm::min(seen.min, onScreen), seen.max = glm::max(seen.max, onScreen);
        }
    }
    return seen;
}

/// The box around a lobby figure and all it holds and wears, as the lobby camera draws them: in screen units from the
/// bottom left corner.
inline Rect FigureOnScreen(const SceneObject& inFigure) {
    return MeshesOnScreen(*World::FindObject("Lens")->Get<Camera>(), inFigure);
}

inline Rect HeroOnScreen() {
    return FigureOnScreen(GameSceneManager::Instance().heroActor->Object());
}

/// The box around the lobby hero's head and hair.
inline Rect HeroHeadOnScreen() {
    return FigureOnScreen(*GameSceneManager::Instance().heroActor->Object().Find("Head"));
}
