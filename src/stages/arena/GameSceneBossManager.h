#pragma once

#include "stages/GameSceneManager.h"

class AMonsterActor;
class BossWall;
class NextStagePortal;

/// A boss's arena: the advent, the fight, and then the way on or the dungeon's clear.
class GameSceneBossManager final : public GameSceneManager {
public:
    void SetInitStage() override;
    void OnBossStageEnter() override;
    void OnBossStageStart() override;
    void OnDieActor(AActorBase* inActor) override;

private:
    void CreateBoss();
    void SetHero();
    void WatchBoss();
    void Taunt();
    void OnDieBoss(const AActorBase& inBoss);
    void OpenNextStage();
    void ClearDungeon();

    Ref<SceneObject> heroStartPos;
    Ref<SceneObject> bossStartPos;
    Ref<BossWall> bossWall;  // optional
    Ref<NextStagePortal> nextStagePortal;
    Ref<AMonsterActor> bossActor;

    COMPONENT(GameSceneBossManager, GameSceneManager, heroStartPos, bossStartPos, bossWall, nextStagePortal)
};
