#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct GpuTexture;

/// A picture whose colours are already multiplied by their alpha.
struct Texture {
    Vec2i size{0};
    mutable std::vector<Color32> pixels;  // dropped once uploaded, unless the picture still changes
    bool keepsPixels = false;

    mutable bool isChanged = true;
    mutable std::shared_ptr<GpuTexture> uploaded;  // the renderer's
};

/// Unlit, blended triangles in world space that are made anew for each frame: particles, lines and widgets.
struct DrawList {
    struct Vertex {
        Vec3 position;
        Color32 color;  // multiplied by its alpha
        Vec2 uv{0};
    };
    struct Style {
        const Texture* texture = nullptr;
        bool isDepthTested = true;
        Vec4 clip{0, 0, 1, 1};      // the viewport's left, bottom, right and top
        bool isKeptBehind = false;  // drawn only where nothing that the camera keeps clear was drawn

        bool operator==(const Style&) const = default;
    };
    struct Batch {
        Style style;
        int queue;
        size_t first, count;
    };

    /// An additive colour is one without alpha: it covers nothing and only adds.
    static Color32 Blended(const Color& inColor, bool inAdditive = false);

    /// For the triangles that follow.
    void Use(const Style& inStyle, int inQueue);
    void AddTriangle(const Vertex& inA, const Vertex& inB, const Vertex& inC);
    void AddQuad(const Vertex& inA, const Vertex& inB, const Vertex& inC, const Vertex& inD);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
