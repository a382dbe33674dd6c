#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "stages/objects/StageTrigger.h"

class AMonsterActor;
struct TStage;

/// Spawns one group of monsters when the hero first comes near.
class EnemyBuildTrigger final : public StageTrigger {
public:
    /// Draws a group's size, within a quarter of the stage's monster count.
    static int RollGroupSize(int inMonsterCount);

    void BuildMonster(const OrderedMap<int, int>& inMonsterRate);

private:
    void OnEnter(Collider& inOther) override;
    Routine Cor_MakeMonster();
    void MakeMonster();

    std::vector<Ref<AMonsterActor>> monsterActors;
    OrderedMap<int, int> monsterRateDic;  // unit id to weight
    const TStage* stageTable = nullptr;

    COMPONENT(EnemyBuildTrigger, StageTrigger)
};
