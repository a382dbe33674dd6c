#pragma once

#include "engine/scene/Component.h"

class Button;
class Tween;
class UIInGameMonsterCraft;

/// The craft stage's panel, which switches the hero between automatic and normal play.
class UIInGameCraftManager final : public Component {
public:
    void SetInit();
    /// After the hero or the monsters have gained a level.
    void UpdateCraftInform();

private:
    enum class Type { Auto, Normal };

    void OnAutoBtn();

    Ref<SceneObject> root;
    Ref<UIInGameMonsterCraft> monsterCraft;
    Ref<Button> autoButton;
    Ref<Tween> trObject;  // spins while play is automatic
    Type curType = Type::Auto;

    COMPONENT(UIInGameCraftManager, Component, root, monsterCraft, autoButton, trObject)
};
