#pragma once

#include "engine/scene/Component.h"

class Label;

/// The entry tickets held and the time to the next one. Its clock runs for as long as the lobby does.
class UIWorldDungeonWalletWindow final : public Component {
public:
    void SetInit();
    /// Redraws, and adds the ticket that is due: at most one a call. True when it added one.
    bool UpdateTicket();
    void UpdateWallet() { UpdateTicket(); }

private:
    Routine Cor_CheckTicket();

    Ref<Label> timeLabel;
    Ref<Label> countLabel;

    COMPONENT(UIWorldDungeonWalletWindow, Component, timeLabel, countLabel)
};
