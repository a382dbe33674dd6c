#include "voxel/shape/VoxelShape.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/render/MeshRenderer.h"
#include "voxel/shape/ShapeGrid.h"

REGISTER_COMPONENT(VoxelShape)

void VoxelShape::OnCreate() {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes;

    const auto [entry, isNew] = meshes.try_emplace(Fingerprint());
    try {
        if (isNew) entry->second = ShapeGrid(*this).ToMesh();
    } catch (const DataError& failure) {
        Log::Error("{}: VoxelShape: {}", Object().Path(), failure.what());
    }

    MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = entry->second;
    renderer.material.vertexGlow = true;
}

std::string VoxelShape::Fingerprint() const {
    std::string text =
        fmt::format("{} {} {} {} {} {} {} {} {}|{}|{}|", voxelSize, origin.x, origin.y, origin.z, layersAt.x,
                    layersAt.y, layersAt.z, mirror, shade, fmt::join(boxes, ","), fmt::join(layers, ","));
    for (const auto& [letter, color] : palette) text += letter + color;
    return text;
}
