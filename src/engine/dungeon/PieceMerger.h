#pragma once

#include <map>
#include <vector>

#include "engine/render/MeshRenderer.h"

class ObjectTemplate;

/// Places many copies of a few templates cheaply. Their still, opaque meshes become one mesh for each area, material
/// and layer; a copy gets objects of its own only if its template has more to it, such as a light or a collider.
class PieceMerger {
public:
    PieceMerger(SceneObject& inRoot, float inAreaSize) : root(inRoot), areaSize(inAreaSize) {}

    /// The placement is relative to the root, and comes on top of the template's own.
    void Place(const ObjectTemplate& inPiece, const Transform& inPlacement, bool inCastsShadows);
    /// Makes the merged meshes' objects.
    void Finish();

private:
    struct Batch {
        Material material;
        bool castShadows;
        Layer layer;  // of the meshes it holds, which a camera draws, or sees through, as their own
        Mesh mesh;
    };
    struct Prototype {
        std::vector<Batch> batches;
        bool needsObjects = false;
    };

    const Prototype& PrototypeOf(const ObjectTemplate& inPiece);
    static Mesh& MeshFor(std::vector<Batch>& ioBatches, const Material& inMaterial, bool inCastShadows, Layer inLayer);

    SceneObject& root;
    float areaSize;
    std::map<const ObjectTemplate*, Prototype> prototypes;
    std::map<std::pair<int, int>, std::vector<Batch>> areas;
};
