/*
 * Keeps one flag per tint and repaints the gathered renderers whenever a flag changes. SetInit
 * must run first, since it collects those renderers and clears the flags.
 */
#include "actors/body/UActorColor.h"

#include "engine/render/MeshRenderer.h"
#include "voxel/volume/Volume.h"

Color UActorColor::GetColor(ColorType inType) {
    switch (inType) {
        case ColorType::Hit: return hitColor;
        case ColorType::EndrueHit: return endureHitColor;
        default: return normalColor;
    }
}

void UActorColor::SetInit(const std::vector<Ref<Tesselo::Volume>>& inParts) {
    recoilMaterial.clear();
    for (const auto& part : inParts)
        if (auto* renderer = part->Object().GetInChildren<MeshRenderer>(true)) recoilMaterial.push_back(renderer);
    isColor = {};
    SetColor();
}

void UActorColor::StartActorColor(ColorType inType) {
    isColor.at(size_t(inType)) = true;
    SetColor();
}

void UActorColor::EndActorColor(ColorType inType) {
    isColor.at(size_t(inType)) = false;
    SetColor();
}

void UActorColor::SetColor() {
    // The index of the first flag that is on becomes the tint: with Hit and EndrueHit both on, 0
    // gives Hit. With none on, the search ends at 3, which is Max, and GetColor falls back to
    // normalColor.
    ChangeColor(GetColor(ColorType(std::ranges::find(isColor, true) - isColor.begin())));
}

void UActorColor::ChangeColor(const Color& inColor) {
    for (MeshRenderer* renderer : recoilMaterial)
        if (renderer) renderer->material.SetColor("_Add_Color", inColor);
}
