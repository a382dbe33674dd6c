#pragma once

#include <vector>

#include "data/Singleton.h"
#include "engine/core/Enum.h"

class AHeroActor;
class ClipPlayer;
class UIWorldDungeonScreen;
class UIWorldLevelUpManager;
class UIWorldLobbyManager;
class UIWorldMyHeroManager;
class UIWorldShop;
class WorldSceneManager;

/// The lobby's screens. It shows one main screen at a time, and walks the hero, the camera and the light over to it.
class UIWorldManager final : public Singleton<UIWorldManager> {
public:
    /// A screen, and the camera anchor of the same name. Only Lobby, MyHero, Dungeon and LevelUp are main screens.
    enum class WorldType { Lobby, MyHero, CustomModel, Weapon, Dungeon, Skill, LevelUp, Acc };
    BOOST_DESCRIBE_NESTED_ENUM(WorldType, Lobby, MyHero, CustomModel, Weapon, Dungeon, Skill, LevelUp, Acc)

    /// Once, when the lobby starts; the hero has been set up already.
    void SetInit(WorldSceneManager& inEventSender, AHeroActor& inTarget);
    void OnWorldType(WorldType inWorldType);
    /// Moves the camera only: the sub-views of a screen use it.
    void CameraMove(WorldType worldType);

    Ref<UIWorldLobbyManager> lobbyManager;
    Ref<UIWorldDungeonScreen> dungeonScreen;
    Ref<UIWorldLevelUpManager> levelUpManager;
    Ref<UIWorldMyHeroManager> myHeroManager;
    Ref<UIWorldShop> worldShop;
    WorldType currentWorld = WorldType::Lobby;

private:
    Routine Cor_MoveActor(WorldType inWorldType);
    Routine Cor_CameraMove(Ref<SceneObject> inTarget);
    Routine Cor_MoveLight(Ref<SceneObject> inTarget);
    SceneObject* CameraAnchor(WorldType inWorldType) const;

    Ref<ClipPlayer> targetMoveAnim;  // on the object that carries the hero between the screens' spots
    Ref<SceneObject> cameraTr;
    Ref<SceneObject> lobbyCameraTr, modelCameraTr, custommodelCameraTr, skillCameraTr, weaponCameraTr, dungeonCameraTr,
        buildUpCameraTr, accCameraTr;
    Ref<SceneObject> lightTr;
    std::vector<Ref<SceneObject>> lightTrs;  // lobby, my hero, dungeon, level-up
    Ref<AHeroActor> target;

    COMPONENT(UIWorldManager, Component, lobbyManager, dungeonScreen, levelUpManager, myHeroManager, worldShop,
              targetMoveAnim, cameraTr, lobbyCameraTr, modelCameraTr, custommodelCameraTr, skillCameraTr,
              weaponCameraTr, dungeonCameraTr, buildUpCameraTr, accCameraTr, lightTr, lightTrs)
};
