#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A fixed voxel model written out in its template as boxes and layers of palette letters (docs/formats.md). It gives
/// its object a renderer; equal shapes share one mesh.
class VoxelShape final : public Component {
public:
    void OnCreate() override;

    float voxelSize = 0.25f;
    Vec3 origin{0};                              // the grid point that lies on the object's position
    std::map<std::string, std::string> palette;  // letter to "RRGGBB", with "!" after a colour that glows
    std::vector<std::string> boxes;              // "letter x y z width height depth"; "." carves
    std::vector<std::string> layers;             // one for each y: a word for each z, a letter for each x
    Vec3i layersAt{0};
    bool mirror = false;  // what lies left of the origin is copied to its right
    float shade = 0.25f;  // how much inner corners are darkened

private:
    /// Differs between any two shapes that look different.
    std::string Fingerprint() const;

    COMPONENT(VoxelShape, Component, voxelSize, origin, palette, boxes, layers, layersAt, mirror, shade)
};
