#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Label;

/// One coin of a wallet animation: it bursts out around `startPos` and flies into the wallet at `endPos`.
class UIWorldWalletDirectionSlot final : public Component {
public:
    void StartDirection();

private:
    Routine Cor_Direction();

    Vec3 startPos{0};
    Vec3 endPos{0};

    COMPONENT(UIWorldWalletDirectionSlot, Component, startPos, endPos)
};

/// Shows a gain of one currency: a label counts up to the amount while coins fly to the wallet. The account is
/// credited before it starts.
class UIWorldWalletDirection final : public Component {
public:
    static constexpr int CountSteps = 20;

    void SetInit();
    /// Starts over when it is already playing.
    void StartDirection(int inAmount);

private:
    Routine Cor_StartDirection();
    Routine Cor_UpWalletDirection();

    Ref<SceneObject> root;
    Ref<Label> addCountLabel;
    std::vector<Ref<UIWorldWalletDirectionSlot>> walletSlot;  // in launch order
    int upValue = 0;
    int curValue = 0;
    int amount = 0;

    COMPONENT(UIWorldWalletDirection, Component, root, addCountLabel, walletSlot)
};
