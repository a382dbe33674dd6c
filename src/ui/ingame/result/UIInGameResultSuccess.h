#pragma once

#include "ui/ingame/result/ResultWindow.h"

class Label;

/// The window after a dungeon's last boss. It lets the victory play before it reports, unless a button is pressed.
class UIInGameResultSuccess final : public ResultWindow {
public:
    void ShowSuccess();

private:
    void SettleRun() override;
    void SetInform(const DungeonData& inRun) override;
    Routine Cor_Success();

    Ref<Label> growthLevelLabel, clearLevelLabel;

    COMPONENT(UIInGameResultSuccess, ResultWindow, growthLevelLabel, clearLevelLabel)
};
