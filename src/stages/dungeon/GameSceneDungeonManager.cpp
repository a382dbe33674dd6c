/*
 * Builds a random dungeon and fills it from the stage table and the places in roomFinder. The
 * order in SetInitStage matters: the dungeon is built before its rooms are used, and the hero
 * exists before MakeTrap and MakeGodness, which need his collider and position. Traps also follow
 * the shop and the stones, because those rebuild the navigation mesh from which the landing places
 * are worked out. Later, OnMoveHero sets the hero down by the same offset that MakeTrap kept clear
 * of maces.
 */
#include "stages/dungeon/GameSceneDungeonManager.h"

#include <algorithm>
#include <limits>

#include "actors/AHeroActor.h"
#include "actors/traps/ATrapActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "stages/dungeon/RoomFinder.h"
#include "stages/dungeon/TrapGroup.h"

REGISTER_COMPONENT(GameSceneDungeonManager)

namespace {

constexpr int CellsPerRoom = 15;
constexpr int SpikePatternCount = 3;
constexpr float MerchantTurn = 135;
constexpr Vec3 MapJumpOffset{7, 0, 0};  // clear of whatever stands on the marker
constexpr Vec3 BuffStoneOffset{-6, 0, 6};
constexpr Vec3 GoddessOffset{8, 6, 2};
constexpr Vec3 PortalLift{0, 0.1f, 0};

/// A chest's DropItem rows: a weapon of its grade or the other prize, then so many of each small change.
std::vector<int> RollChestLoot(int inGrade) {
    constexpr int OtherPrizeID = 3002;
    constexpr int FirstChangeID = 2;
    constexpr struct {
        int weaponID;
        int changeCounts[3];
    } byGrade[] = {{1000, {20, 0, 0}}, {1001, {10, 10, 0}}, {1002, {20, 10, 0}}, {1003, {20, 10, 10}}};

    const bool isOtherPrize = Random::Range(0, 2) == 1;
    // A grade outside the table gives an empty list.
    if (inGrade < 0 || inGrade >= std::ssize(byGrade)) return {};

    std::vector<int> loot{isOtherPrize ? OtherPrizeID : byGrade[inGrade].weaponID};
    int changeID = FirstChangeID;
    // changeID moves on even for a count of 0. Grade 1 gives one prize, then ten rows of 2, ten of
    // 3 and none of 4, 21 in all.
    for (const int count : byGrade[inGrade].changeCounts) loot.insert(loot.end(), count, changeID++);
    return loot;
}

// Types other than Axe and Mace share the spike places. The reference points into inRooms, so it
// lasts no longer than that.
const std::vector<Vec3>& TrapPlaces(const RoomFinder& inRooms, GameDefine::TrapType inType) {
    if (inType == GameDefine::TrapType::Axe) return inRooms.axePos;
    return inType == GameDefine::TrapType::Mace ? inRooms.corridorPaddingPos : inRooms.spikePos;
}

void PlaceTrap(GameDefine::TrapType inType, const Vec3& inPos, int inUnitID) {
    if (inType == GameDefine::TrapType::Spike) {
        const std::string pattern = std::to_string(Random::Range(1, SpikePatternCount + 1));
        StageTools::Spawn("InGameObject/TrapActorGroupSpike_" + pattern, inPos).Get<TrapGroup>()->SetInit(inUnitID);
        return;
    }
    const char* path = inType == GameDefine::TrapType::Axe ? "InGameObject/TrapActorAxe" : "InGameObject/TrapActorMace";
    const Ref<ATrapActor> trap = StageTools::Spawn(path, inPos).Get<ATrapActor>();
    // The id is set first so that it is there when InitTrap runs.
    trap->trapUnitID = inUnitID;
    trap->InitTrap();
}

}  // namespace

void GameSceneDungeonManager::SetInitStage() {
    MakeDungeon();
    SetHero();
    MakeEnemy();
    MakePortal();
    MakeChest();
    MakeShop();
    MakeMindStone();
    MakeTrap();
    MakeGodness(heroActor->Position() + GoddessOffset);
    SetUI();
    PlayStageMusic();
    // Clamped before the cast, so a stray saved number stays within 0 to 2.
    mainLight->shadows = static_cast<ShadowMode>(std::clamp(LocalPlayer::Account().shadowType, 0, 2));
}

void GameSceneDungeonManager::MakeDungeon() {
    // Without a dungeon object nothing is built and roomFinder is used as it stands.
    if (!dungeon) return;
    DungeonConfig& dungeonConfig = dungeon->config;
    // A minimum of 6 rooms asks for 90 cells.
    dungeonConfig.cellCount = stageTable->minRoomCount * CellsPerRoom;
    dungeonConfig.seed = Random::Range(0, std::numeric_limits<int>::max());
    dungeon->Build();
}

void GameSceneDungeonManager::SetHero() {
    CreateHero();
    heroActor->Object().SetPosition(roomFinder->startRoomPos);
    ApplyCarriedCondition();
    ShowUpHero();
    FollowHero();
}

void GameSceneDungeonManager::MakeEnemy() {
    StageBuilder::Instance().CreateStageMonster(roomFinder->monsterPos, stageTable->id);
}

void GameSceneDungeonManager::MakePortal() {
    StageTools::Spawn("InGameObject/NextStagePortal", roomFinder->endRoomPos + PortalLift);
}

void GameSceneDungeonManager::MakeChest() {
    std::vector<std::vector<int>> loot;
    std::vector<GameDefine::Grade> grades;
    // Both lists grow together, one entry for each chest place, so an index means the same chest
    // in either.
    while (grades.size() < roomFinder->chestPos.size()) {
        const int grade = StaticFunction::GetRateValueToKey(stageTable->chestRates);
        grades.push_back(static_cast<GameDefine::Grade>(grade));
        loot.push_back(RollChestLoot(grade));
    }
    StageBuilder::Instance().CreateChest(roomFinder->chestPos, loot, grades);
}

void GameSceneDungeonManager::MakeShop() {
    // His stall is solid: the hero walks round it and never onto the merchant.
    StageTools::StandInLevel(
        StageTools::Spawn("InGameObject/InGameShop", roomFinder->shopPos, Euler(0, MerchantTurn, 0)));
}

void GameSceneDungeonManager::MakeMindStone() {
    // The stones are solid too: the hero stands beside one, within its volume, and never inside it.
    StageTools::StandInLevel(StageTools::Spawn("InGameObject/BuffStone", roomFinder->startRoomPos + BuffStoneOffset));
    for (const Vec3& position : roomFinder->mindStonePos)
        StageTools::StandInLevel(StageTools::Spawn("InGameObject/MindStone", position));
}

void GameSceneDungeonManager::MakeTrap() {
    // No weight hangs over a place where the map's jump sets the hero down; the spiked plates' patterns keep clear of
    // those places of themselves.
    std::vector<Vec3> landings{roomFinder->shopPos, roomFinder->endRoomPos};
    landings.insert(landings.end(), roomFinder->chestPos.begin(), roomFinder->chestPos.end());
    landings.insert(landings.end(), roomFinder->mindStonePos.begin(), roomFinder->mindStonePos.end());
    // Each place becomes the spot where OnMoveHero would put the hero, found with the same offset.
    // Changing one call without the other would check the wrong spots.
    for (Vec3& landing : landings) landing = StageTools::OutAndWithinReach(landing, MapJumpOffset);
    const Collider* body = heroActor->Object().Get<Collider>();
    // Half the trap's width plus half the hero's: with 1 and 0.5, a mace closer than 1.5 on both
    // axes is over the landing. Without a collider only the trap's half counts.
    const float reach = ATrapActor::HitHalfSize.x + (body ? body->WorldBounds().Size().x / 2 : 0);
    const auto isOverLanding = [&](const Vec3& inPos) {
        return std::ranges::any_of(landings, [&](const Vec3& inLanding) {
            return std::abs(inLanding.x - inPos.x) < reach && std::abs(inLanding.z - inPos.z) < reach;
        });
    };

    // Each place rolls for itself, so a chance of 0.25 fills about a quarter of them. The landing
    // test holds back maces only.
    for (const auto& [type, chance] : stageTable->trapRates)
        for (const Vec3& position : TrapPlaces(*roomFinder, type))
            if (Random::Range(0.0f, 1.0f) <= chance && (type != GameDefine::TrapType::Mace || !isOverLanding(position)))
                PlaceTrap(type, position, stageTable->trapID);
}

void GameSceneDungeonManager::OnDieActor(AActorBase* inActor) {
    GameSceneManager::OnDieActor(inActor);
    // A boss is left out here; the death of any other actor asks for a drop.
    if (inActor->actorType != GameDefine::EActorType::Boss) MakeDropItem(*inActor);
}

void GameSceneDungeonManager::OnMoveHero(const Vec3& inPos) {
    heroActor->MoveEnforcePos(StageTools::OutAndWithinReach(inPos, MapJumpOffset));
}
