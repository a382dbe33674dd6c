#pragma once

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameHeroInform;
class Button;
class ClipPlayer;
class Label;
class ProgressBar;
class UIHeroPassiveManager;

/// One gain of experience, floating where the hero stood.
class UIInGameExp final : public Component {
public:
    void SetInit(UIInGameHeroInform& inEventSender, int inExp);
    /// How far its clip has lifted it from where it was put, in its parent's units.
    float Risen() const;
    /// How high it stands now, so risen.
    float StandsAt() const { return Object().LocalPosition().y + Risen(); }

private:
    Routine Cor_CheckEndTime(Ref<UIInGameHeroInform> inEventSender);

    Ref<ClipPlayer> expAnim;
    Ref<Label> expLabel;

    COMPONENT(UIInGameExp, Component, expAnim, expLabel)
};

/// The hero's level and experience, and the door to the passives.
class UIInGameHeroInform final : public Component {
public:
    void SetInit();
    void OnUpdateExp(int inAddExp, bool isLevelUp);
    void OnDeactiveExp(UIInGameExp& inExpObject) { expNumbers.Return(inExpObject); }
    /// After the run's gold has changed: the passives on offer that it no longer or now reaches.
    void UpdateWallet();
    const UIHeroPassiveManager& Passives() const { return *passiveManager; }
    UIHeroPassiveManager& Passives() { return *passiveManager; }
    /// The experience numbers rising over the hero.
    const std::vector<Ref<UIInGameExp>>& ExpShown() const { return expNumbers.Active(); }

private:
    void ShowLevel();
    void ShowExp(int inExp);
    void OnOpenBtn();

    Ref<UIHeroPassiveManager> passiveManager;
    Ref<Button> openButton;
    Ref<Label> levelLabel, maxLevelLabel;
    Ref<ProgressBar> expBar;
    Ref<SceneObject> expRoot, addExpPrefab;
    WidgetPool<UIInGameExp> expNumbers;

    COMPONENT(UIInGameHeroInform, Component, passiveManager, openButton, levelLabel, maxLevelLabel, expBar, expRoot,
              addExpPrefab)
};
