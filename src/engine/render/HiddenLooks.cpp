/*
 * Switches off the meshes and emitters under an object and remembers just those it switched, so
 * that several calls of Hide can precede one Show.
 */
#include "engine/render/HiddenLooks.h"

#include <utility>

void HiddenLooks::Hide(SceneObject& ioObject) {
    for (MeshRenderer* mesh : ioObject.GetAllInChildren<MeshRenderer>())
        if (mesh->IsEnabled()) mesh->SetEnabled(false), meshes.push_back(mesh);
    for (ParticleEmitter* emitter : ioObject.GetAllInChildren<ParticleEmitter>())
        if (emitter->IsDrawn()) emitter->SetHidden(true), emitters.push_back(emitter);
}

void HiddenLooks::Show() {
    // The exchange empties the list, so a second Show changes nothing.
    for (MeshRenderer* mesh : std::exchange(meshes, {}))
        if (mesh) mesh->SetEnabled(true);
    for (ParticleEmitter* emitter : std::exchange(emitters, {}))
        if (emitter) emitter->SetHidden(false);
}
