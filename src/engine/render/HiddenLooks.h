#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

/// Takes what an object and those below it draw off the screen, and puts it back, without hiding the object: its
/// routines, which hiding would stop, go on, and its particles keep their place in the effect.
class HiddenLooks {
public:
    void Hide(SceneObject& ioObject);
    /// Puts back only what Hide took away; what was switched off already stays so.
    void Show();
    bool IsHiding() const { return !meshes.empty() || !emitters.empty(); }

private:
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<ParticleEmitter>> emitters;
};
