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
    /// The boss who speaks in the advent's window is the one who stands in the arena: while the window shows him, the
    /// arena's figure of him is gone, and he is back as he was once it no longer does.
    void OnTalkSpeakersChanged() override;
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
    bool isBossInTalk = false;
    Vec3 bossBodyScale{1};  // as it was before the talk took him

    COMPONENT(GameSceneBossManager, GameSceneManager, heroStartPos, bossStartPos, bossWall, nextStagePortal)
};
