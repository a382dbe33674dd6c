/*
 * Joins three tabs and a stat sheet under one window that is on the back-key list only while open.
 * The weapon tab calls back through OnUpdateUnitInform once it has changed the hero's stats.
 */
#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class Label;
class UIInGameRelicItem;
class UIInGameSkillChange;
class UIInGameUnitInform;
class UIInGameWeaponChange;

/// Stops the stage and shows the run's weapons, skills and relics beside the hero's stats.
class UIInGamePause final : public Component, public IBackKeyPopUp {
public:
    // Must run before the window is first shown, as opening it reads the hero.
    void SetInit(AHeroActor& inTarget);
    void ShowPauseWIndow();
    // Only displays the stats as they stand; whoever changes equipment has the hero recompute them
    // first.
    void OnUpdateUnitInform();
    /// Asks about giving up; it does not close the window.
    void BackKeyResponse() override;

private:
    enum class State { Weapon, Skill, Relic };

    // Reopens the tab even if it is the current one.
    void SetPauseState(State inState);
    void OnCloseBtn();
    void OnLobbyBtn();
    void OnConfirmLobby();

    Ref<SceneObject> pauseRoot, selectMark, newMark;
    Ref<UIInGameWeaponChange> weaponChange;
    Ref<UIInGameSkillChange> skillChange;
    Ref<UIInGameRelicItem> relicItem;
    Ref<UIInGameUnitInform> unitInform;
    Ref<Label> silverCountLabel, goldCountLabel;
    Ref<Button> startButton, lobbyButton, weaponButton, skillButton, relicButton;
    Ref<AHeroActor> target;
    // Keeps its last value after closing, but opening sets it to Weapon again.
    State pauseState = State::Weapon;

    COMPONENT(UIInGamePause, Component, pauseRoot, weaponChange, skillChange, relicItem, unitInform, silverCountLabel,
              goldCountLabel, startButton, lobbyButton, weaponButton, skillButton, relicButton, selectMark, newMark)
};
