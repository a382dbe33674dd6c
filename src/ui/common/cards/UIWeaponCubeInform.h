#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct TWeaponCube;

/// Describes a weapon cube.
class UIWeaponCubeInform final : public Component {
public:
    void SetWeaponCubeInform(int inWeaponCubeID);
    /// Without a row the card stays as it is.
    void SetWeaponCubeInform(const TWeaponCube* inWeaponCubeTable);

    const TWeaponCube* weaponCubeTable = nullptr;

private:
    Ref<Sprite> weaponCubeImg;
    Ref<Label> weaponCubeName, weaponCubeDesc;

    COMPONENT(UIWeaponCubeInform, Component, weaponCubeImg, weaponCubeName, weaponCubeDesc)
};
