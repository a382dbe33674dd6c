/*
 * Sets material colours by property name, picks a material's draw queue and keeps the list that
 * enabled mesh renderers join.
 */
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MeshRenderer)

void Material::SetColor(std::string_view inProperty, const Color& inColor) {
    if (inProperty == "_Color")
        color = inColor;
    else if (inProperty == "_Add_Color")
        addColor = inColor;
    else
        Log::Error("A material has no colour '{}'", inProperty);
}

int Material::Queue() const {
    // A queue set by hand wins; otherwise Opaque gives 2000, Alpha and Additive 3000.
    return renderQueue != 0 ? renderQueue : blend == Blend::Opaque ? OpaqueQueue : BlendedQueue;
}

LiveList<MeshRenderer>& MeshRenderer::All() {
    static LiveList<MeshRenderer> all;
    return all;
}

void MeshRenderer::OnEnable() {
    All().Add(*this);
}
