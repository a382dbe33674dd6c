#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct Mesh;

namespace Tesselo {

/// The lists that a mesher fills, in the chunk's own space. Reusing one keeps its storage.
struct ChunkMesh {
    void Clear();
    /// A copy that can be drawn or collided with; null when there are no vertices.
    std::shared_ptr<Mesh> ToMesh() const;

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<int> indexes;
};

}  // namespace Tesselo
