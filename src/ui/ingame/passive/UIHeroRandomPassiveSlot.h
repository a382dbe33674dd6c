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
    void SetInit(UIHeroPassiveManager& inEventsender);
    /// Max hides the slot.
    void SetSlotInform(GameDefine::PassiveType inPassiveType);

private:
    Ref<Label> passiveName, needGold, levelLabel;
    Ref<Sprite> passiveImg;
    Ref<Button> slotButton;
    GameDefine::PassiveType passiveType = GameDefine::PassiveType::Max;

    COMPONENT(UIHeroRandomPassiveSlot, Component, passiveName, needGold, levelLabel, passiveImg, slotButton)
};
