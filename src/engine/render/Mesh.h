#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct GpuMesh;

/// Triangles with vertex colours. A triangle is seen from the side that (p1 - p0) x (p2 - p0) points to.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;  // white when empty
    std::vector<Vec2> uvs;
    std::vector<int> triangles;  // three indices each
    Bounds bounds;

    /// After any change: computes normals and bounds anew and has the mesh uploaded again.
    void Commit();
    void AddQuad(const Vec3& inA, const Vec3& inB, const Vec3& inC, const Vec3& inD, Color32 inColor);
    void Append(const Mesh& inOther, const Mat4& inPlacement);
    /// Whether the line from one point to another meets one of its triangles, placed so in the world, short of the
    /// second point by more than a share of the way: whether it stands between the two.
    bool IsBetween(const Vec3& inFrom, const Vec3& inTo, const Mat4& inPlacement, float inShortBy = 0) const;

    /// Its corners, each place once however many faces meet there, and the sides of its triangles between them, each
    /// once a way: what measures where the mesh is drawn goes over each once. Made at the first ask after a change.
    struct Outline {
        std::vector<Vec3> corners;
        std::vector<std::pair<int, int>> edges;
    };
    const Outline& OutlineOf() const;

    mutable std::shared_ptr<GpuMesh> uploaded;  // the renderer's
    mutable std::shared_ptr<const Outline> outline;
};
