#pragma once

#include "engine/core/Fields.h"

/// One of the layers named in Layers.yaml. Cameras draw and queries search by layer.
struct Layer {
    int index = 0;

    /// Throws DataError for an unknown name.
    static Layer Named(std::string_view inName);
    /// Whether a trigger on one of the two layers reports colliders on the other.
    bool Touches(Layer inOther) const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In a template: a list of names, one name, or All.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer inLayer) { return {1u << inLayer.index}; }
    static LayerMask Named(std::string_view inName) { return Of(Layer::Named(inName)); }

    constexpr bool Has(Layer inLayer) const { return bits >> inLayer.index & 1; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask inOther) const { return {bits | inOther.bits}; }
    constexpr LayerMask operator&(LayerMask inOther) const { return {bits & inOther.bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
    static void Read(const Value& inValue, Layer& outField, const ReadContext&);
};
template <>
struct Codec<LayerMask> {
    static void Read(const Value& inValue, LayerMask& outField, const ReadContext&);
};
