#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class Button;
class ClipPlayer;
class Grid;
class Label;
class Sprite;
class UIHeroRandomPassiveSlot;
class UIPassiveInform;
class UIPassiveSlot;

/// The offer of three passives on the battle screen, which is the only way to raise one, and the tree that shows them
/// all.
class UIHeroPassiveManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    void BackKeyResponse() override;

    // The tree. The stage goes on behind it.
    void ShowPassive();
    UIPassiveSlot* GetPassiveSlot(GameDefine::PassiveType inPassiveType) const;
    void OnSelectSlot(const UIPassiveSlot& inPassiveSlot);

    // The offer
    void ShowRandomPassive();
    void OnSelectRandomSlot(GameDefine::PassiveType inPassiveType);
    /// After the run's gold has changed.
    void MarkOfferPrices();
    /// The band that names the passive just taken, while it shows.
    const SceneObject* PassiveTakenShown() const;
    /// Takes that band down before its time, for a talk that holds the stage still, whose clock it would stand on.
    void PutAwayPassiveTaken();

private:
    void DisablePassive();
    void UpdateInform();
    void UpdateRemainSkillPoint();
    void UpdateResetCount();
    void DrawNewOffer();
    void OnResetBtn();
    void OnConfirmReset();
    Routine Cor_ShowPassiveResult(GameDefine::PassiveType inPassiveType);

    Ref<SceneObject> skillTreeRoot, selectMark;
    Ref<UIPassiveInform> passiveInform;
    Ref<Label> noramlPointCountLabel, cubeCountLabel, resetCountLabel;
    Ref<Button> resetSkillBtn, closeButton;
    std::vector<Ref<UIPassiveSlot>> passiveSlots;
    GameDefine::PassiveType curSelectSlot = GameDefine::PassiveType::AttackPower;

    Ref<SceneObject> randomPassiveRoot;
    Ref<Grid> randomPassiveGrid;
    std::vector<Ref<UIHeroRandomPassiveSlot>> randomPassiveSlot;
    Ref<Label> remainPassivePointLabel;
    Color tooDearColor = Color::Hex(0xff6060);  // of a price on offer that the run's gold does not reach

    // What was just raised
    Ref<ClipPlayer> showResultAnim;
    Ref<Sprite> passiveImg;
    Ref<Label> passiveName, passiveLevel;

    COMPONENT(UIHeroPassiveManager, Component, skillTreeRoot, passiveInform, noramlPointCountLabel, cubeCountLabel,
              resetCountLabel, passiveLevel, remainPassivePointLabel, resetSkillBtn, closeButton, selectMark,
              passiveSlots, showResultAnim, passiveImg, passiveName, randomPassiveRoot, randomPassiveGrid,
              randomPassiveSlot, tooDearColor)
};
