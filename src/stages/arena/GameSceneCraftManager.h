#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "stages/GameSceneManager.h"

struct TMonsterLevelUp;

/// The craft stage: an arena in which the hero fights by himself against monsters that keep coming.
class GameSceneCraftManager final : public GameSceneManager {
public:
    void SetInitStage() override;
    void OnCraftMonsterSummon() override;
    void OnHeroLevelUp() override;
    void OnMonsterLevelUp() override;

private:
    void SetHero();
    void ReadMonsterLevel();
    Routine Cor_AutoMonsterRespawn();

    std::vector<Ref<SceneObject>> monsterSpawnPos;  // used in turn
    Ref<SceneObject> heroStartPos;
    const TMonsterLevelUp* monsterTable = nullptr;
    size_t currentSpawnIndex = 0;
    float resapwnTime = 0;
    int maxSpawnCount = 10;  // with more alive than this, none comes by itself
    OrderedMap<int, int> monsterRate;

    COMPONENT(GameSceneCraftManager, GameSceneManager, monsterSpawnPos, heroStartPos)
};
