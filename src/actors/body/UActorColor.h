#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

class MeshRenderer;
namespace Tesselo {
class Volume;
}

/// Tints a whole body with the most important of the tints that are on.
class UActorColor {
public:
    enum class ColorType { Hit, EndrueHit, Normal, Max };  // the first wins

    static inline Color hitColor{1, 1, 1, 1};
    static inline Color endureHitColor{1, 0, 0, 1};
    static inline Color normalColor{0, 0, 0, 1};

    static Color GetColor(ColorType inType);

    void SetInit(const std::vector<Ref<Tesselo::Volume>>& inParts);
    void StartActorColor(ColorType inType);
    void EndActorColor(ColorType inType);

private:
    void SetColor();
    void ChangeColor(const Color& inColor);

    std::array<bool, static_cast<size_t>(ColorType::Max)> isColor{};
    std::vector<Ref<MeshRenderer>> recoilMaterial;  // each renderer owns its material
};
