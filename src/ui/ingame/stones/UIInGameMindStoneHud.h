#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class Button;
class InGameMindStone;
class Label;
class UICustomButton;

/// The seal stone's panel: one of the run's two stone levels may rise, at the price of the curse inside.
class UIInGameMindStoneHud final : public Component {
public:
    void SetInit();
    void ShowMindStoneHud(InGameMindStone* inMindStoneObject);
    void DeactvieMindStoneHud();
    /// The panel is open over the stage.
    bool IsOpen() const { return root && root->IsActive(); }

private:
    void OnOpenStoneBtn();
    void Choose(GameDefine::MindStone inKind);
    void OnSelectBtn();

    Ref<SceneObject> root;
    Ref<Label> combatLevel, combatAttackPer, combatDefencePer, combatHpPer;
    Ref<Label> gaurdLevel, guardAttackPer, guardDefencePer, guardHpPer;
    Ref<SceneObject> maxLevelMark_1, maxLevelMark_2, selectMark;
    Ref<Button> openStoneButton, combatSelectButton, guardSelectButton, selectButton;
    Ref<UICustomButton> closeButton;
    GameDefine::MindStone curSelect = GameDefine::MindStone::Red;  // red is combat, blue is guard
    Ref<InGameMindStone> mindStoneObject;

    COMPONENT(UIInGameMindStoneHud, Component, root, combatLevel, combatAttackPer, combatDefencePer, combatHpPer,
              gaurdLevel, guardAttackPer, guardDefencePer, guardHpPer, maxLevelMark_1, maxLevelMark_2, selectMark,
              openStoneButton, combatSelectButton, guardSelectButton, selectButton, closeButton)
};
