#pragma once

#include "engine/scene/Component.h"

class Button;
class InGameBuffStone;
class Label;
class Sprite;

/// The buff stone's video button, and the countdown of the bonus that it grants.
class UIInGameBuffStone final : public Component {
public:
    void SetInit();
    void ShowBuffButton(InGameBuffStone* inBuffStone);
    void CloseBuffButton();
    /// Draws the video button while it is shown, or leaves it out of the picture, shown as it is.
    void DrawButton(bool isDrawn);

private:
    void OnBuffAds();
    void OnEndAds();
    Routine Cor_StartBuff();

    Ref<SceneObject> buffRoot;
    Ref<Label> buffTimeLabel;
    Ref<Sprite> buffTImeBar;
    Ref<Button> buffButton;
    Ref<InGameBuffStone> buffStone;

    COMPONENT(UIInGameBuffStone, Component, buffRoot, buffTimeLabel, buffTImeBar, buffButton)
};
