/*
 * Gathers a frame's triangles into one vertex array, cut into batches that each cover a run of it
 * under one style. Use must come before the first triangle, since AddTriangle counts toward the
 * last batch.
 */
#include "engine/render/DrawList.h"

Color32 DrawList::Blended(const Color& inColor, bool inAdditive) {
    const float alpha = Clamp01(inColor.a);
    // Red at alpha 0.5 becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive.
    return Color32::From({inColor.r * alpha, inColor.g * alpha, inColor.b * alpha, inAdditive ? 0 : alpha});
}

void DrawList::Use(const Style& inStyle, int inQueue) {
    if (batches.empty() || batches.back().style != inStyle) batches.push_back({inStyle, inQueue, vertices.size(), 0});
}

void DrawList::AddTriangle(const Vertex& inA, const Vertex& inB, const Vertex& inC) {
    vertices.insert(vertices.end(), {inA, inB, inC});
    batches.back().count += 3;
}

void DrawList::AddQuad(const Vertex& inA, const Vertex& inB, const Vertex& inC, const Vertex& inD) {
    AddTriangle(inA, inB, inC);
    AddTriangle(inA, inC, inD);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}
