/*
 * Builds triangle meshes and answers questions about their shape. AddQuad and Append only extend
 * the arrays; Commit must follow, as it derives the normals and bounds from them and drops the
 * uploaded copy and the cached outline. IsBetween needs those bounds to be current, because it
 * rejects a line by them before it looks at a triangle.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace {
constexpr Color32 Untinted{255, 255, 255, 255};
}

void Mesh::Commit() {
    normals.assign(vertices.size(), Vec3{0});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is as long as twice the triangle's area, so adding it unnormalised
        // gives larger faces more say in a shared corner's normal.
        const Vec3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c}) normals[corner] += facing;
    }
    // A corner that no triangle uses, or whose faces cancel out, keeps a zero normal; normalising
    // it would divide by zero.
    for (Vec3& normal : normals)
        if (normal != Vec3{0}) normal = glm::normalize(normal);

    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    uploaded.reset();
    outline.reset();
}

const Mesh::Outline& Mesh::OutlineOf() const {
    if (outline) return *outline;
    auto made = std::make_shared<Outline>();
    // By their bits, so that each corner kept is the very one of the vertices that stood there.
    std::map<std::array<uint32_t, 3>, int> placeOf;
    std::vector<int> corner(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The corner count is the index that this vertex gets if its place is new.
        const auto [found, isNew] =
            placeOf.try_emplace(std::bit_cast<std::array<uint32_t, 3>>(vertices[i]), int(made->corners.size()));
        if (isNew) made->corners.push_back(vertices[i]);
        corner[i] = found->second;
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (size_t side = 0; side < 3; ++side)
            made->edges.emplace_back(corner[size_t(triangles[i + side])],
                                     corner[size_t(triangles[i + (side + 1) % 3])]);
    // Pairs keep their direction, so a side shared by two triangles can stay as both (3, 7) and
    // (7, 3). The sort brings equal pairs together, which unique needs.
    std::ranges::sort(made->edges);
    made->edges.erase(std::ranges::unique(made->edges).begin(), made->edges.end());
    outline = made;
    return *made;
}

void Mesh::AddQuad(const Vec3& inA, const Vec3& inB, const Vec3& inC, const Vec3& inD, Color32 inColor) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), {inA, inB, inC, inD});
    colors.resize(vertices.size(), inColor);
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Append(const Mesh& inOther, const Mat4& inPlacement) {
    const int first = int(vertices.size());
    // An empty colour list stands for white, so it is filled up first; otherwise the other mesh's
    // colours would land on this one's vertices.
    colors.resize(vertices.size(), Untinted);
    for (const Vec3& vertex : inOther.vertices) vertices.push_back(inPlacement * Vec4(vertex, 1));
    colors.insert(colors.end(), inOther.colors.begin(), inOther.colors.end());
    colors.resize(vertices.size(), Untinted);

    const size_t firstIndex = triangles.size();
    for (int index : inOther.triangles) triangles.push_back(first + index);
    // A mirroring placement, such as a scale of (-1, 1, 1), turns triangles inside out; swapping
    // two indices turns them back.
    if (glm::determinant(glm::mat3(inPlacement)) < 0)
        for (size_t i = firstIndex; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
}

bool Mesh::IsBetween(const Vec3& inFrom, const Vec3& inTo, const Mat4& inPlacement, float inShortBy) const {
    if (!bounds.Transformed(inPlacement).Crosses(inFrom, inTo)) return false;
    const Vec3 way = inTo - inFrom;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a{inPlacement * Vec4{vertices[size_t(triangles[i])], 1}},
            b{inPlacement * Vec4{vertices[size_t(triangles[i + 1])], 1}},
            c{inPlacement * Vec4{vertices[size_t(triangles[i + 2])], 1}};
        // Where the line crosses the triangle's plane, as a share of the way, and within its sides.
        const Vec3 ab = b - a, ac = c - a, across = glm::cross(way, ac);
        const float det = glm::dot(ab, across);
        // The line runs along the plane or the triangle has no area, so there is no single
        // crossing to divide out.
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 fromA = inFrom - a, up = glm::cross(fromA, ab);
        const float u = glm::dot(fromA, across) / det, v = glm::dot(way, up) / det, share = glm::dot(ac, up) / det;
        // The sign of det is not tested, so a triangle blocks from behind too. With inShortBy 0.1,
        // a crossing at share 0.85 counts and one at 0.95 does not.
        if (u >= 0 && v >= 0 && u + v <= 1 && share > 0 && share < 1 - inShortBy) return true;
    }
    return false;
}
