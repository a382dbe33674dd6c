/*
 * Gives an object the mesh of its written shape and builds each distinct shape only once. A static
 * map, keyed by the shape's fingerprint, keeps the meshes for the whole run. The first object with
 * a new fingerprint builds the mesh through ShapeGrid.
 */
#include "voxel/shape/VoxelShape.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/render/MeshRenderer.h"
#include "voxel/shape/ShapeGrid.h"

REGISTER_COMPONENT(VoxelShape)

void VoxelShape::OnCreate() {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes;

    // A shape that cannot be read is not kept, so that every object made of it says so, in whichever scene.
    const auto [entry, isNew] = meshes.try_emplace(Fingerprint());
    std::shared_ptr<const Mesh> mesh = entry->second;
    try {
        // An empty shape yields null, and that null is kept as its result.
        if (isNew) mesh = entry->second = ShapeGrid(*this).ToMesh();
    } catch (const DataError& failure) {
        meshes.erase(entry);
        Log::Error("{}: VoxelShape: {}", Object().Path(), failure.what());
    }

    // Also reached after a failure; the renderer then gets a null mesh.
    MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material.vertexGlow = true;
}

std::string VoxelShape::Fingerprint() const {
    std::string text =
        fmt::format("{} {} {} {} {} {} {} {} {}|{}|{}|", voxelSize, origin.x, origin.y, origin.z, layersAt.x,
                    layersAt.y, layersAt.z, mirror, shade, fmt::join(boxes, ","), fmt::join(layers, ","));
    // A std::map iterates in key order, so equal palettes give equal text.
    for (const auto& [letter, color] : palette) text += letter + color;
    return text;
}
