/*
 * Holds the labels of two views of the same stats and the buttons that switch between them. It
 * stores no stats, so the text is as fresh as the last UpdateInform.
 */
#pragma once

#include "data/combat/UnitStat.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// The hero's stat sheet: four main figures, and a full list that slides over them.
class UIInGameUnitInform final : public Component {
public:
    // Goes back to the short view and can be repeated, as the handlers are simply replaced.
    void SetInit();
    void UpdateInform(const GameStruct::UnitStat& inStat);

private:
    void OnDetailInformBtn();
    void OnSimpleInformBtn();

    // Its local position alone decides which view is seen.
    Ref<SceneObject> detailRoot;
    Ref<Label> attackLabel, hpLabel, armorLabel, criLabel, criPowerLabel, attackSpeed, moveSpeed, resistLabel;
    Ref<Label> steminaLabel, steminaRevovery, addBonusExpGoldLabel, redSkillLabel, blueSkillLabel;
    // Repeat four labels of the full list for the short view.
    Ref<Label> attackLabel_2, armorLabel_2, criLabel_2, attackSpeedLabel_2;
    Ref<Button> detailInformButton, simpleInformButton;

    COMPONENT(UIInGameUnitInform, Component, detailRoot, attackLabel, hpLabel, armorLabel, criLabel, criPowerLabel,
              attackSpeed, moveSpeed, resistLabel, steminaLabel, steminaRevovery, addBonusExpGoldLabel, attackLabel_2,
              armorLabel_2, criLabel_2, attackSpeedLabel_2, redSkillLabel, blueSkillLabel, detailInformButton,
              simpleInformButton)
};
