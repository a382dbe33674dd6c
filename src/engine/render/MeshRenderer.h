#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/LiveList.h"

enum class Blend { Opaque, Alpha, Additive };
BOOST_DESCRIBE_ENUM(Blend, Opaque, Alpha, Additive)

inline constexpr int OpaqueQueue = 2000;
inline constexpr int BlendedQueue = 3000;

struct Material {
    Color color;                 // "_Color": multiplies the vertex colours
    Color addColor{0, 0, 0, 0};  // "_Add_Color": a flash part of the way toward it, over the lighting; black is none
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool vertexGlow = false;  // a vertex of alpha 0 is drawn opaque and unlit
    int renderQueue = 0;      // lower draws first; 0 goes by the blend

    void SetColor(std::string_view inProperty, const Color& inColor);
    int Queue() const;
    bool operator==(const Material&) const = default;

    FIELDS(color, addColor, blend, lit, vertexGlow, renderQueue)
};

/// Draws a mesh at its object.
class MeshRenderer : public Component {
public:
    static LiveList<MeshRenderer>& All();

    void OnEnable() override;

    std::shared_ptr<const Mesh> mesh;
    Material material;
    int sortingOrder = 0;  // decides before the render queue
    bool castShadows = true;
    bool receiveShadows = true;

    COMPONENT(MeshRenderer, Component, material, sortingOrder, castShadows, receiveShadows)
};
