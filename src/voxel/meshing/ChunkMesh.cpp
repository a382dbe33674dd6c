/*
 * Copies a mesher's lists into a new Mesh, so that the lists can be cleared and filled again while
 * the mesh is in use.
 */
#include "voxel/meshing/ChunkMesh.h"

#include "engine/render/Mesh.h"

namespace Tesselo {

void ChunkMesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    indexes.clear();
}

std::shared_ptr<Mesh> ChunkMesh::ToMesh() const {
    if (vertices.empty()) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices;
    mesh->uvs = uvs;
    mesh->colors = colors;
    mesh->triangles = indexes;
    mesh->Commit();
    return mesh;
}

}  // namespace Tesselo
