/*
 * Adds four battle figures to the shared result window. Its report is filled as soon as it opens,
 * without the clear window's wait.
 */
#pragma once

#include "ui/ingame/result/ResultWindow.h"

class Label;

/// The window after the hero's death.
class UIInGameResultFail final : public ResultWindow {
public:
    void ShowFail();

private:
    void SettleRun() override;
    void SetInform(const DungeonData& inRun) override;

    Ref<Label> deadMonsterLabel, attackDamage, reciveDamageCountLabel, reciveDamage;

    COMPONENT(UIInGameResultFail, ResultWindow, deadMonsterLabel, attackDamage, reciveDamageCountLabel, reciveDamage)
};
