/*
 * Declares a component that holds a root object, a button, a label and a whole-number limit that
 * starts at zero.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// The potion button and its count.
class UIInGamePotion final : public Component {
public:
    void SetInit();
    void SetInform();

private:
    void OnPotionBtn();

    Ref<SceneObject> root;
    Ref<Button> potionButton;
    Ref<Label> potionCount;
    int maxPotion = 0;

    COMPONENT(UIInGamePotion, Component, root, potionButton, potionCount)
};
