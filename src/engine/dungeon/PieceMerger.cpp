/*
 * Joins the still, opaque meshes of many placed pieces into a few meshes per area. The first use
 * of a template instantiates a sample and boils it down to a prototype: meshes batched by
 * material, shadow and layer, and whether real objects are needed as well. Place appends those
 * batches to the area under the piece, and Finish turns what has gathered into objects. Until then
 * nothing merged is in the scene.
 */
#include "engine/dungeon/PieceMerger.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Tween.h"

namespace {

// Animated parts stay out, as joined vertices could not follow them. The walk up ends at the
// piece's parent, so the piece itself is checked too. PrototypeOf and Place must both use this
// test, or a mesh would be drawn twice or not at all.
bool CanMerge(const MeshRenderer& inRenderer, const SceneObject& inPiece) {
    if (!inRenderer.mesh || inRenderer.material.blend != Blend::Opaque) return false;
    for (const SceneObject* object = &inRenderer.Object(); object != inPiece.Parent(); object = object->Parent())
        if (object->Get<ClipPlayer>() || object->Get<Tween>()) return false;
    return true;
}

template <class... Kinds>
bool CarriesAny(const SceneObject& inPiece) {
    return (inPiece.GetInChildren<Kinds>() || ...);
}

/// Leaves out the faces that look straight down, which a camera above never sees.
void AppendWithoutUndersides(const Mesh& inSource, const Mat4& inPlacement, Mesh& ioTarget) {
    constexpr float StraightDown = -0.99f;
    constexpr int NotCopied = -1;
    // Mirroring reverses the winding, so b and c are swapped below to keep the faces turned
    // outward.
    const bool isMirrored = glm::determinant(inPlacement) < 0;

    // Maps a source vertex to its copy, so that faces go on sharing vertices and those used only
    // by dropped faces are left out.
    std::vector<int> copies(inSource.vertices.size(), NotCopied);
    const auto place = [&](int inIndex) { return Vec3(inPlacement * Vec4(inSource.vertices[inIndex], 1)); };
    for (size_t i = 0; i + 2 < inSource.triangles.size(); i += 3) {
        const int a = inSource.triangles[i], b = inSource.triangles[i + 1 + isMirrored],
                  c = inSource.triangles[i + 2 - isMirrored];
        // Drops faces within about 8 degrees of straight down. This is judged in the piece's own
        // pose, so it holds only while placements turn pieces about the up axis.
        if (Normalized(glm::cross(place(b) - place(a), place(c) - place(a))).y < StraightDown) continue;
        for (const int corner : {a, b, c}) {
            if (copies[corner] == NotCopied) {
                copies[corner] = int(ioTarget.vertices.size());
                ioTarget.vertices.push_back(place(corner));
                // A mesh without colours gets one filled in, to keep one colour per vertex in the
                // joined mesh.
                ioTarget.colors.push_back(inSource.colors.empty() ? Color32::From({}) : inSource.colors[corner]);
            }
            ioTarget.triangles.push_back(copies[corner]);
        }
    }
}

}  // namespace

void PieceMerger::Place(const ObjectTemplate& inPiece, const Transform& inPlacement, bool inCastsShadows) {
    const Prototype& prototype = PrototypeOf(inPiece);
    // Floor and not a plain cast: with areas of 10, x = -5 belongs to area -1, while a cast would
    // put it in area 0 along with x = 5.
    const Vec3 area = glm::floor(inPlacement.position / areaSize);
    std::vector<Batch>& batches = areas[{int(area.x), int(area.z)}];
    for (const Batch& batch : prototype.batches)
        MeshFor(batches, batch.material, batch.castShadows && inCastsShadows, batch.layer)
            .Append(batch.mesh, inPlacement.ToMatrix());
    if (!prototype.needsObjects) return;

    SceneObject& holder = SceneObject::Create(inPiece.Name(), &root);
    holder.SetLocal(inPlacement);
    const SceneObject& piece = inPiece.Instantiate(&holder);
    for (MeshRenderer* renderer : piece.GetAllInChildren<MeshRenderer>())
        if (CanMerge(*renderer, piece)) renderer->SetEnabled(false);
}

void PieceMerger::Finish() {
    for (auto& [area, batches] : areas) {
        for (Batch& batch : batches) {
            batch.mesh.Commit();
            SceneObject& object = SceneObject::Create(fmt::format("Area ({},{})", area.first, area.second), &root);
            object.layer = batch.layer;
            auto& renderer = object.Add<MeshRenderer>();
            renderer.mesh = std::make_shared<Mesh>(std::move(batch.mesh));
            renderer.material = batch.material;
            renderer.castShadows = batch.castShadows;
        }
    }
    // The meshes have been moved out, so a second Finish must not find these batches again.
    areas.clear();
}

const PieceMerger::Prototype& PieceMerger::PrototypeOf(const ObjectTemplate& inPiece) {
    const auto [entry, isNew] = prototypes.try_emplace(&inPiece);
    Prototype& prototype = entry->second;
    if (!isNew) return prototype;

    // Made without a parent, so that its world matrices are in the piece's own space.
    SceneObject& sample = inPiece.Instantiate();
    prototype.needsObjects = CarriesAny<Collider, Light, ParticleEmitter, LineRenderer, AudioSource>(sample);
    for (const MeshRenderer* renderer : sample.GetAllInChildren<MeshRenderer>()) {
        if (CanMerge(*renderer, sample))
            AppendWithoutUndersides(
                *renderer->mesh, renderer->Object().WorldMatrix(),
                MeshFor(prototype.batches, renderer->material, renderer->castShadows, renderer->Object().layer));
        else
            prototype.needsObjects = true;
    }
    sample.Hide();
    sample.Destroy();
    return prototype;
}

// Finds the matching batch or adds one. The reference holds only until the next batch is added to
// the same list, so use it at once.
Mesh& PieceMerger::MeshFor(std::vector<Batch>& ioBatches, const Material& inMaterial, bool inCastShadows,
                           Layer inLayer) {
    for (Batch& batch : ioBatches)
        if (batch.material == inMaterial && batch.castShadows == inCastShadows && batch.layer == inLayer)
            return batch.mesh;
    return ioBatches.emplace_back(Batch{inMaterial, inCastShadows, inLayer, {}}).mesh;
}
