#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Sprite;
class UIHeroPassiveManager;

/// One of the three passives on offer.
class UIHeroRandomPassiveSlot final : public Component {
public:
    void OnCreate() override;
    /// On every stage: the screen outlives them.
    void SetInit(UIHeroPassiveManager& inEventsender);
    /// Max hides the slot.
    void SetSlotInform(GameDefine::PassiveType inPassiveType);
    /// The price in its laid-out colour, or in `inTooDear` while the run has less gold.
    void MarkNeedGold(const Color& inTooDear);

private:
    Ref<Label> passiveName, needGold, levelLabel;
    Ref<Sprite> passiveImg;
    Ref<Button> slotButton;
    GameDefine::PassiveType passiveType = GameDefine::PassiveType::Max;
    Color payableColor;  // the price's, as laid out, before any stage has marked it

    COMPONENT(UIHeroRandomPassiveSlot, Component, passiveName, needGold, levelLabel, passiveImg, slotButton)
};
