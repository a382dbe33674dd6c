#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class AHeroActor;
class UIWorldDungeonManager;
class UIWorldManager;
class UIWorldSkillManager;
class UIWorldWeaponManager;

/// The lobby's way into play. Of its three views the dungeon view picks the stage; the skill and weapon views change
/// the loadout.
class UIWorldDungeonScreen final : public Component, public IBackKeyPopUp {
public:
    enum class DungeonWindow { Dungeon, Skill, Weapon, Max };

    void SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget);
    void ShowDungeon();
    void DIsableDungeon();
    /// One level up: out of the stats panel open over the dungeon view, as its close button, else to the lobby menu.
    void BackKeyResponse() override;

    // The views' buttons; the skill and weapon views come back through OnChangeDungeonBtn.
    void OnChangeDungeonBtn();
    void OnChangeSkillBtn();
    void OnChangeWeaponBtn();
    void OnLobbyBtn();

private:
    void ChangeMenu();
    void SwitchTo(DungeonWindow inMenu);

    Ref<SceneObject> root;
    Ref<UIWorldDungeonManager> dungeonScreen;
    Ref<UIWorldSkillManager> skillScreen;
    Ref<UIWorldWeaponManager> weaponScreen;
    Ref<SceneObject> dungeonLight, characterLight;
    Ref<UIWorldManager> eventsender;
    DungeonWindow currentMenu = DungeonWindow::Dungeon;
    Ref<AHeroActor> target;

    COMPONENT(UIWorldDungeonScreen, Component, root, dungeonScreen, skillScreen, weaponScreen, dungeonLight,
              characterLight)
};
