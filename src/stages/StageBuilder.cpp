/*
 * Puts the hero, monsters and chests into a stage and keeps used monsters and chests for another
 * turn. An object is taken from an idle list, or spawned if the list is empty, set up and entered
 * among the active ones; clearing the scene hides it, hangs it under the builder and returns it to
 * its list. The hero has to be created first, because that loads the trigger template without
 * which no stage monsters are placed.
 */
#include "stages/StageBuilder.h"

#include <algorithm>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/ResourceManager.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/ObjectTemplate.h"
#include "stages/StageTools.h"
#include "stages/dungeon/EnemyBuildTrigger.h"
#include "stages/objects/ItemChest.h"

REGISTER_COMPONENT(StageBuilder)

namespace {

constexpr const char* monsterActorPath = "Character/Enemy";
constexpr const char* NormalChest = "InGameObject/Chest_Normal";
constexpr const char* MagicChest = "InGameObject/Chest_Magic";
constexpr const char* HeroChest = "InGameObject/Chest_Hero";
constexpr const char* LegendChest = "InGameObject/Chest_Legend";
// The order has to follow the values of Grade, which CreateChest uses as the index.
constexpr std::array ChestPaths{NormalChest, MagicChest, HeroChest, LegendChest};  // by grade

// KeepClear searches the same grid, from -12 to 11 on each axis, which makes 576 spots.
constexpr int ScatterRange = 12;
constexpr float ChestOffset = 15;
constexpr float ChestTurn = 135;
constexpr float ClearGap = 1;  // between a scattered monster's body and the one it must not stand on

// The radius is scaled with the object: 0.5 at scale 2 counts as 1. An actor without an agent
// counts as a point.
float BodyRadius(const AActorBase& inActor) {
    const NavAgent* agent = inActor.Object().Get<NavAgent>();
    return agent ? agent->radius * std::abs(inActor.Object().WorldScale().x) : 0;
}

/// A monster scattered onto the other's body moves to the nearest other spot of the scatter's range that leaves room
/// between the two, as near the drawn one as the walls allow.
void KeepClear(AMonsterActor& ioMonster, const Vec3& inCenter, const Vec3& inDrawn, const AActorBase& inOther) {
    // Radii of 0.5 and 1.5 with the gap of 1 ask for 3 units between the centres. Height is left
    // out of the distance.
    const float room = BodyRadius(ioMonster) + BodyRadius(inOther) + ClearGap;
    const auto isClear = [&](const Vec3& inSpot) {
        return glm::length(Vec2(inSpot.x, inSpot.z) - Vec2(inOther.Position().x, inOther.Position().z)) >= room;
    };
    if (isClear(ioMonster.Position())) return;

    std::vector<Vec3> offsets;
    for (int x = -ScatterRange; x < ScatterRange; ++x)
        for (int z = -ScatterRange; z < ScatterRange; ++z) offsets.emplace_back(x, 0, z);
    // Nearest to the drawn offset first; the stable sort keeps equal distances in scan order, so
    // the same draw searches in the same order.
    std::ranges::stable_sort(offsets, {}, [&](const Vec3& inOffset) { return glm::length(inOffset - inDrawn); });
    for (const Vec3& offset : offsets) {
        // Walls can pull a spot back toward the centre, so the test is made on the place reached,
        // not on the offset. If no spot is clear, the monster stays where it was.
        const Vec3 spot = StageTools::WithinReach(inCenter, offset);
        if (!isClear(spot)) continue;
        ioMonster.Object().SetPosition(StageTools::OnGround(spot));
        return;
    }
}

/// The oldest idle one, else a new one from the template; either way shown, and a root at the position.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& ioIdle, const char* inPath, const Vec3& inPos) {
    // Entries whose object is gone are dropped first, since the front one is dereferenced below.
    std::erase_if(ioIdle, [](const Ref<T>& inEntry) { return !inEntry; });
    if (ioIdle.empty()) ioIdle.push_back(StageTools::Spawn(inPath, inPos).Get<T>());

    T& taken = *ioIdle.front();
    ioIdle.erase(ioIdle.begin());
    // A stowed object still hangs under the builder. It is freed and placed before it is shown, so
    // that it does not appear at its old spot.
    taken.Object().SetParent(nullptr);
    taken.Object().SetPosition(inPos);
    taken.Object().Show();
    return taken;
}

// A pooled monster goes through the same three steps as a new one, and so takes on its new unit
// data.
void BuildActor(AActorBase& ioActor, std::shared_ptr<UnitData> inUnitData) {
    ioActor.Init();
    ioActor.Init_UnitSetting(std::move(inUnitData));
    ioActor.After_UnitSetting();
}

float EitherSide(float inDistance) {
    return Random::Range(0, 2) == 0 ? inDistance : -inDistance;
}

}  // namespace

void StageBuilder::CreateStageHero(AHeroActor& inHero) {
    if (!enemySpawnBuilder)
        enemySpawnBuilder = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>("InGameObject/EnemyBuilder");
    // The hero shares the run's own unit data, whereas each monster gets a fresh one.
    BuildActor(inHero, LocalPlayer::GamePlayInfo().unitData);
}

void StageBuilder::CreateStageMonster(const std::vector<Vec3>& inPositions, int inStageID) {
    const TStage* stage = LocalPlayer::TableManager().stageData[inStageID];
    // Without a row, a rate list or the template no trigger is placed, and the caller is not told.
    if (!stage || stage->monsterRateDatas.empty() || !enemySpawnBuilder) return;

    for (const Vec3& position : inPositions) {
        SceneObject& trigger = enemySpawnBuilder->Instantiate(position, NoRotation);
        trigger.Show();
        // Picked anew for each position, so one stage can mix its entries.
        trigger.Get<EnemyBuildTrigger>()->BuildMonster(StaticFunction::PickOne(stage->monsterRateDatas));
    }
}

AMonsterActor* StageBuilder::CreateMonsterActor(const Vec3& inPos, int inUnitID) {
    // Tested before the pool is touched, so an unknown unit uses up no monster. Callers have to
    // expect null.
    if (!LocalPlayer::TableManager().unitData[inUnitID]) return nullptr;

    AMonsterActor& monster = TakeFromPool(deactiveMonsterActor, monsterActorPath, StageTools::OnGround(inPos));
    BuildActor(monster, std::make_shared<UnitData>(inUnitID));
    if (monster.actorType == GameDefine::EActorType::Boss) bossActor = &monster;
    // DeactiveMonsterActor erases by the same actorIdx, so it must not change while the monster is
    // active.
    activeAnemyActors[monster.actorIdx] = &monster;
    return &monster;
}

AMonsterActor* StageBuilder::ScatterMonster(const Vec3& inCenter, int inUnitID, const AActorBase* inClearOf) {
    const int x = Random::Range(-ScatterRange, ScatterRange);
    const int z = Random::Range(-ScatterRange, ScatterRange);
    const Vec3 drawn(x, 0, z);
    AMonsterActor* monster = CreateMonsterActor(StageTools::WithinReach(inCenter, drawn), inUnitID);
    if (!monster) return nullptr;
    if (inClearOf) KeepClear(*monster, inCenter, drawn, *inClearOf);
    // Switched on last, once the monster stands on its final spot; CreateMonsterActor leaves this
    // to its callers.
    monster->SetPlayAI(true);
    return monster;
}

// The three lists run side by side: drops and grades need at least as many entries as there are
// rooms, as they are indexed without a test.
void StageBuilder::CreateChest(const std::vector<Vec3>& inRooms, const std::vector<std::vector<int>>& inDropIDs,
                               const std::vector<GameDefine::Grade>& inGrades) {
    for (size_t i = 0; i < inRooms.size(); ++i) {
        const GameDefine::Grade grade = inGrades[i];
        // A grade beyond the four paths leaves its room without a chest.
        if (static_cast<size_t>(grade) >= ChestPaths.size()) continue;

        // Each axis draws its own side, so the chest is sent toward one of four corners, such as
        // (15, 0, -15), as far as the walls allow.
        const Vec3 offset{EitherSide(ChestOffset), 0, EitherSide(ChestOffset)};
        ItemChest& chest = TakeFromPool(deactiveChest[grade], ChestPaths[static_cast<size_t>(grade)],
                                        StageTools::WithinReach(inRooms[i], offset));
        chest.Object().SetRotation(Euler(0, ChestTurn, 0));
        chest.SetChest(inDropIDs[i]);
        StageTools::StandInLevel(chest.Object());  // solid: the hero walks round it
        activeChest[grade].push_back(&chest);
    }
}

void StageBuilder::Stow(SceneObject& ioObject) {
    ioObject.Hide();
    ioObject.SetParent(&Object());
}

void StageBuilder::DeactiveMonsterActor(AMonsterActor* inActor) {
    Stow(inActor->Object());
    activeAnemyActors.erase(inActor->actorIdx);
    // Keeps a second call for the same monster from listing it twice, which would hand one body to
    // two takers.
    if (std::ranges::count(deactiveMonsterActor, inActor, &Ref<AMonsterActor>::Get) == 0)
        deactiveMonsterActor.push_back(inActor);
    if (bossActor == inActor) bossActor = nullptr;
}

void StageBuilder::DeactiveScene() {
    DeactiveAllEnemyActor();
    DeactiveAllChest();
}

void StageBuilder::DeactiveAllEnemyActor() {
    // The map is emptied before the loop because DeactiveMonsterActor erases from it, which would
    // upset a walk over the map itself.
    for (const auto& [index, monster] : std::exchange(activeAnemyActors, {}))
        if (monster) DeactiveMonsterActor(monster);
}

void StageBuilder::DeactiveAllChest() {
    for (const auto& [grade, chests] : std::exchange(activeChest, {})) {
        for (const Ref<ItemChest>& chest : chests) {
            if (!chest) continue;
            Stow(chest->Object());
            // Back under its own grade, so that the next chest taken there comes from the right
            // template.
            deactiveChest[grade].push_back(chest);
        }
    }
}
