/*
 * Holds a generated stage's dungeon, room finder and main light, and overrides the scene manager's
 * hooks for the stage's start, an actor's death and the hero's movement.
 */
#pragma once

#include "stages/GameSceneManager.h"

class Dungeon;
class Light;

/// A generated stage: lays it out and fills it.
class GameSceneDungeonManager final : public GameSceneManager {
public:
    ::RoomFinder* RoomFinder() const override { return roomFinder; }
    void SetInitStage() override;
    void OnDieActor(AActorBase* inActor) override;
    void OnMoveHero(const Vec3& inPos) override;

private:
    void MakeDungeon();
    void SetHero();
    void MakeEnemy();
    void MakePortal();
    void MakeChest();
    void MakeShop();
    void MakeMindStone();
    void MakeTrap();

    // The leading :: picks the type, since the accessor of the same name hides it inside this
    // class.
    Ref<::RoomFinder> roomFinder;
    Ref<Dungeon> dungeon;
    Ref<Light> mainLight;

    COMPONENT(GameSceneDungeonManager, GameSceneManager, roomFinder, dungeon, mainLight)
};
