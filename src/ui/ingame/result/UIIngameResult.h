#pragma once

#include "engine/scene/Component.h"

class UIInGameResultFail;
class UIInGameResultSuccess;

/// Holds the two windows that end a run.
class UIIngameResult final : public Component {
public:
    void SetInit();
    void ShowClear();
    void ShowFail();
    /// Leaves for the lobby.
    void OnLobby();

private:
    Ref<UIInGameResultFail> failResult;
    Ref<UIInGameResultSuccess> successResult;

    COMPONENT(UIIngameResult, Component, failResult, successResult)
};
