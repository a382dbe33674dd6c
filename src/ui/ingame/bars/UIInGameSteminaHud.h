/*
 * Ties a bar and a label to one hero, whom SetInit hands to the routine that refreshes them.
 */
#pragma once

#include "engine/scene/Component.h"

class AUnitActor;
class Label;
class ProgressBar;

/// The hero's stamina bar.
class UIInGameSteminaHud final : public Component {
public:
    void SetInit(AUnitActor& inHero);

private:
    Routine Cor_CheckStemina(Ref<AUnitActor> inHero);

    Ref<ProgressBar> steminaBar;
    Ref<Label> steminaLabel;

    COMPONENT(UIInGameSteminaHud, Component, steminaBar, steminaLabel)
};
