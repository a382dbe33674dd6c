#pragma once

#include <map>
#include <vector>

#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/ComponentKind.h"

class AActorBase;
class AHeroActor;
class AMonsterActor;
class ItemChest;
class ObjectTemplate;

/// Puts monsters and chests into play, and pools them for the life of the process.
class StageBuilder final : public Singleton<StageBuilder> {
public:
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }

    void CreateStageHero(AHeroActor& inHero);
    /// A spawn trigger at each position.
    void CreateStageMonster(const std::vector<Vec3>& inPositions, int inStageID);
    /// On the nearest walkable point, with its AI still off. Null for an unknown unit.
    AMonsterActor* CreateMonsterActor(const Vec3& inPos, int inUnitID);
    /// A monster with its AI on, at a random spot that can be walked to from the centre; given an actor, a spot
    /// where the monster's body would stand on his gives way to the nearest one clear of him.
    AMonsterActor* ScatterMonster(const Vec3& inCenter, int inUnitID, const AActorBase* inClearOf = nullptr);
    /// One chest toward a corner of each room.
    void CreateChest(const std::vector<Vec3>& inRooms, const std::vector<std::vector<int>>& inDropIDs,
                     const std::vector<GameDefine::Grade>& inGrades);

    void DeactiveMonsterActor(AMonsterActor* inActor);
    /// Takes back every monster and chest; they would die with the scene otherwise.
    void DeactiveScene();

    AMonsterActor* GetBossActor() const { return bossActor; }

    OrderedMap<int64_t, Ref<AMonsterActor>> activeAnemyActors;  // by actorIdx

private:
    using ChestsByGrade = std::map<GameDefine::Grade, std::vector<Ref<ItemChest>>>;

    void DeactiveAllEnemyActor();
    void DeactiveAllChest();
    void Stow(SceneObject& ioObject);

    Ref<AMonsterActor> bossActor;
    std::vector<Ref<AMonsterActor>> deactiveMonsterActor;
    ChestsByGrade activeChest;
    ChestsByGrade deactiveChest;
    const ObjectTemplate* enemySpawnBuilder = nullptr;

    COMPONENT(StageBuilder, Component)
};
