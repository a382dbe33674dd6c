#pragma once

#include "ui/ingame/relics/RelicList.h"

/// The pause window's relic tab: every relic there is.
class UIInGameRelicItem final : public RelicList {
public:
    void SetInit() { Park(); }
    void ShowUI();
    void DeactiveUI() { root->Hide(); }

    COMPONENT(UIInGameRelicItem, RelicList)
};
