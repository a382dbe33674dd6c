#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <span>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/cast/ADialogActor.h"
#include "actors/cast/AGoddessActor.h"
#include "actors/drops/DropItemObject.h"
#include "actors/traps/ATrapActor.h"
#include "actors/traps/ATrapActorMace.h"
#include "actors/traps/ATrapActorSpike.h"
#include "data/LocalPlayer.h"
#include "data/records/DungeonData.h"
#include "data/services/EffectChecker.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/dungeon/DungeonTheme.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "stages/dungeon/EnemyBuildTrigger.h"
#include "stages/dungeon/RoomFinder.h"
#include "stages/objects/InGameBuffStone.h"
#include "stages/objects/InGameMerchant.h"
#include "stages/objects/InGameMindStone.h"
#include "stages/objects/ItemChest.h"
#include "stages/objects/NextStagePortal.h"
#include "stages/theater/UISimpleConversation.h"
#include "tests/FreshWorld.h"
#include "tests/play/driver/PlayDriver.h"
#include "tests/stages/HeroLeftInView.h"
#include "tests/stages/WalkByKeys.h"
#include "tests/ui/lobby/HeroOnScreen.h"
#include "voxel/shape/VoxelShape.h"

namespace {

/// What the hero can walk to from where it starts.
struct Reach {
    Vec3 start;

    /// Empty when it is so; else what is wrong.
    std::string Check(const Vec3& inPoint) const {
        constexpr float Near = 2;
        const auto ground = NavSurface::Nearest(inPoint, Near);
        if (!ground || glm::length(Flat(*ground - inPoint)) > Near) return "off the walkable floor";
        const std::vector<Vec3> way = NavSurface::FindPath(start, *ground);
        if (way.empty() || glm::length(Flat(way.back() - *ground)) > Near) return "out of the hero's reach";
        return {};
    }
};

template <class T>
std::vector<Vec3> PositionsOf() {
    std::vector<Vec3> positions;
    for (const T* found : World::FindAll<T>()) positions.push_back(found->Object().Position());
    return positions;
}

/// The middle of a thing's volume, at the height where the thing stands: the merchant's stands off him, before his
/// stall.
Vec3 VolumeMiddle(const SceneObject& inThing) {
    const Vec3 middle = inThing.Get<Collider>()->WorldBounds().Center();
    return {middle.x, inThing.Position().y, middle.z};
}

/// A launch that has come into the first stage of a dungeon.
void EnterDungeon(PlayDriver& ioDriver, const std::string& inScene, int inStageID) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    ioDriver.Run("wait 0.5");
    LocalPlayer::GamePlayInfo().loadStageID = inStageID;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene(inScene);
    ioDriver.Run("until scene " + inScene);
    ioDriver.Run("wait 1");
}

/// Each dungeon entered afresh on each seed, as a launch enters a run, and looked at by inLook with the driver and the
/// seed.
template <class Look>
void InEachDungeon(std::initializer_list<std::pair<const char*, int>> inDungeons,
                   std::initializer_list<uint64_t> inSeeds, const Look& inLook) {
    for (const auto& [scene, stageID] : inDungeons)
        for (const uint64_t seed : inSeeds) {
            SCOPED_TRACE(scene);
            Engine::Reset();
            StartAfresh(seed);
            PlayDriver driver{Application::DataFolder(), seed};
            EnterDungeon(driver, scene, stageID);
            inLook(driver, seed);
        }
    Engine::Reset();
}

/// What a dungeon's build made of it, as text: its rooms and marks, each trap's kind, place and turn, the next draw of
/// the game's dice, and where the map's jump to each mark sets the hero down.
std::string BuiltDungeon() {
    GameSceneManager& stage = GameSceneManager::Instance();
    const RoomFinder& rooms = *stage.RoomFinder();
    const auto at = [](const Vec3& inPos) { return fmt::format(" {:.2f},{:.2f},{:.2f}", inPos.x, inPos.y, inPos.z); };
    std::string built = "rooms";
    for (const Vec3& room : rooms.roomPos) built += at(room);
    std::vector<Vec3> marks{rooms.startRoomPos, rooms.endRoomPos, rooms.shopPos};
    marks.insert(marks.end(), rooms.chestPos.begin(), rooms.chestPos.end());
    marks.insert(marks.end(), rooms.mindStonePos.begin(), rooms.mindStonePos.end());
    built += "\nmarks";
    for (const Vec3& mark : marks) built += at(mark);
    built += "\ntraps";
    for (const ATrapActor* trap : World::FindAll<ATrapActor>()) {
        const Quat turn = trap->Object().Rotation();
        built += fmt::format(" {}{} {:.2f}", trap->Object().name, at(trap->Position()), turn.y);
    }
    built += fmt::format("\nnext draw {}", Random::Range(0, 1 << 30));
    built += "\nlandings";
    for (const Vec3& mark : marks) {
        stage.OnMoveHero(mark);
        built += at(stage.heroActor->Position());
    }
    return built;
}

}  // namespace

TEST(DungeonStage, NothingStandsInAWallOrOutOfTheHerosReachInAnyDungeonOnAnySeed) {
    constexpr float Scatter = 12;  // how far from its trigger a monster of the group may stand
    const std::initializer_list<std::pair<const char*, int>> dungeons = {
        {"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}, {"Dungeon_Frost", 3002}, {"Dungeon_Forge", 4001}};
    InEachDungeon(dungeons, {1, 9, 47, 101, 202, 303}, [&](PlayDriver&, uint64_t seed) {
        GameSceneManager& stage = GameSceneManager::Instance();
        const Reach reach{stage.heroActor->Position()};
        std::vector<std::pair<std::string, Vec3>> placed;
        for (const Vec3& at : PositionsOf<NextStagePortal>()) placed.emplace_back("the portal", at);
        // The merchant stands in his stall, which the hero walks round: the floor nearest him must be reached, and
        // lie within his shop.
        for (const InGameMerchant* merchant : World::FindAll<InGameMerchant>()) {
            const Vec3 counter = StageTools::OnGround(merchant->Object().Position());
            EXPECT_LT(glm::length(Flat(counter - VolumeMiddle(merchant->Object()))),
                      merchant->Object().Get<SphereCollider>()->radius)
                << "the merchant's stall keeps the hero out of his shop, seed " << seed;
            placed.emplace_back("the merchant's counter", counter);
        }
        // So do the stones and the chests, which the hero walks round: the floor nearest each must be reached, and lie
        // within its volume.
        const auto beside = [&](const char* inWhat, const SceneObject& inStone) {
            const Vec3 at = inStone.Position();
            const Vec3 foot = StageTools::OnGround(at);
            EXPECT_LT(glm::length(Flat(foot - at)), inStone.Get<SphereCollider>()->radius)
                << inWhat << " keeps the hero out of its volume, seed " << seed;
            placed.emplace_back(std::string("beside ") + inWhat, foot);
        };
        for (const InGameBuffStone* stone : World::FindAll<InGameBuffStone>())
            beside("the buff stone", stone->Object());
        for (const InGameMindStone* stone : World::FindAll<InGameMindStone>()) beside("a seal stone", stone->Object());
        for (const ItemChest* chest : World::FindAll<ItemChest>())
            if (chest->Object().IsShown()) beside("a chest", chest->Object());
        for (const Vec3& at : PositionsOf<EnemyBuildTrigger>())
            for (const float x : {-Scatter, Scatter})
                for (const float z : {-Scatter, Scatter})
                    placed.emplace_back("a monster", StageTools::WithinReach(at, {x, 0, z}));

        // The map's jump puts the hero beside any room and any of its markers.
        const RoomFinder& rooms = *stage.RoomFinder();
        std::vector<Vec3> markers = rooms.roomPos;
        markers.insert(markers.end(), rooms.mindStonePos.begin(), rooms.mindStonePos.end());
        markers.push_back(rooms.endRoomPos);
        for (const Vec3& marker : markers) {
            stage.OnMoveHero(marker);
            placed.emplace_back("the hero after a jump", stage.heroActor->Position());
        }

        ASSERT_GT(placed.size(), 10u) << "seed " << seed;
        for (const auto& [what, at] : placed) {
            const std::string problem = reach.Check(at);
            EXPECT_TRUE(problem.empty()) << what << " at " << at.x << ", " << at.z << " is " << problem << ", seed "
                                         << seed;
        }
    });
}

// Wherever the map's jump sets the hero down, by a chest, the merchant, a seal stone or the exit, no spiked plate and
// no plate under a weight lies under any of his body, whatever the seed made of the dungeon.
TEST(DungeonStage, TheMapsJumpSetsTheHeroDownClearOfEveryTrapsPlate) {
    const Vec2 struck{ATrapActor::HitHalfSize.x, ATrapActor::HitHalfSize.z};  // round a trap's middle
    std::vector<uint64_t> seeds(20);
    std::iota(seeds.begin(), seeds.end(), 1);
    const std::initializer_list<std::pair<const char*, int>> stages = {
        {"Dungeon_Crypt", 1000}, {"Dungeon_Crypt", 1001}, {"Dungeon_Desert", 2000}, {"Dungeon_Desert", 2001},
        {"Dungeon_Frost", 3000}, {"Dungeon_Frost", 3001}, {"Dungeon_Frost", 3002},  {"Dungeon_Forge", 4000},
        {"Dungeon_Forge", 4001}, {"Dungeon_Forge", 4002}};
    for (const auto& [scene, stageID] : stages)
        for (const uint64_t seed : seeds) {
            SCOPED_TRACE(fmt::format("stage {}, seed {}", stageID, seed));
            Engine::Reset();
            StartAfresh(seed);
            PlayDriver driver{Application::DataFolder(), seed};
            EnterDungeon(driver, scene, stageID);
            GameSceneManager& stage = GameSceneManager::Instance();
            const RoomFinder& rooms = *stage.RoomFinder();

            // Each plate as a box on the floor, in its own frame.
            struct Plate {
                const char* kind;
                const SceneObject* trap;
                Vec2 middle, half;
            };
            std::vector<Plate> plates;
            for (const ATrapActorSpike* spike : World::FindAll<ATrapActorSpike>()) {
                plates.push_back({"spiked", &spike->Object(), Vec2{spike->Position().x, spike->Position().z}, struck});
            }
            for (const ATrapActorMace* mace : World::FindAll<ATrapActorMace>())
                plates.push_back({"a weight's", &mace->Object(), Vec2{mace->Position().x, mace->Position().z}, struck});
            ASSERT_FALSE(plates.empty() && stageID == 1000 && seed == 1) << "no trap was laid";

            std::vector<std::pair<std::string, Vec3>> marks{{"the merchant", rooms.shopPos},
                                                            {"the exit", rooms.endRoomPos}};
            for (const Vec3& at : rooms.chestPos) marks.emplace_back("a chest", at);
            for (const Vec3& at : rooms.mindStonePos) marks.emplace_back("a seal stone", at);
            for (const auto& [what, mark] : marks) {
                stage.OnMoveHero(mark);
                const Vec3 landed = stage.heroActor->Position();
                const float body = stage.heroActor->Object().Get<Collider>()->WorldBounds().Size().x / 2;
                for (const Plate& plate : plates) {
                    const Vec3 off = glm::inverse(plate.trap->Rotation()) *
                                     Vec3{landed.x - plate.middle.x, 0, landed.z - plate.middle.y};
                    EXPECT_FALSE(std::abs(off.x) < plate.half.x + body && std::abs(off.z) < plate.half.y + body)
                        << "the jump to " << what << " sets the hero down on " << plate.kind << " plate at "
                        << plate.middle.x << ", " << plate.middle.y;
                }
            }
        }
    Engine::Reset();
}

// A seed builds the same dungeon whatever this process built before it: the dungeon of a seed built first, then after
// the dungeons of other seeds and stages, each game begun with nothing but an emptied world and the seed, as the
// tests that build many dungeons once began them.
TEST(DungeonStage, ASeedBuildsTheSameDungeonAloneAndAfterOthers) {
    struct Build {
        const char* scene;
        int stageID;
        uint64_t seed;
    };
    const auto build = [](const Build& inBuild) {
        Engine::Reset();
        Random::Seed(inBuild.seed);
        PlayDriver driver{Application::DataFolder(), inBuild.seed};
        EnterDungeon(driver, inBuild.scene, inBuild.stageID);
        return BuiltDungeon();
    };
    const Build frost{"Dungeon_Frost", 3000, 10}, forge{"Dungeon_Forge", 4001, 11};
    const std::string frostAlone = build(frost);
    for (const uint64_t seed : {1, 2, 3}) build({"Dungeon_Crypt", 1000, seed});
    build({"Dungeon_Frost", 3000, 9});
    EXPECT_EQ(build(frost), frostAlone) << "the frost on seed 10 after others";
    const std::string forgeAfter = build(forge);
    Engine::Reset();
    StartAfresh(forge.seed);
    EXPECT_EQ(build(forge), forgeAfter) << "the forge on seed 11 after others, and begun as a launch begins";
    Engine::Reset();
}

// The map's jump to the merchant leaves the hero beside the stall, off the merchant's rug and within the merchant's
// volume, so that the shop opens as he lands and he need not walk onto the merchant to reach it.
TEST(DungeonStage, TheJumpToTheMerchantLeavesTheHeroApartFromHimAndWithinHisShop) {
    constexpr float OffTheRug = 4;  // the rug reaches 3.5 from the merchant
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3, 47}, [&](PlayDriver&, uint64_t seed) {
        GameSceneManager& stage = GameSceneManager::Instance();
        const SceneObject& merchant = World::Find<InGameMerchant>()->Object();
        stage.OnMoveHero(stage.RoomFinder()->shopPos);
        const Vec3 landed = stage.heroActor->Position();
        EXPECT_GT(glm::length(Flat(landed - merchant.Position())), OffTheRug)
            << "the hero lands on the merchant, seed " << seed;
        EXPECT_LT(glm::length(Flat(landed - VolumeMiddle(merchant))), merchant.Get<SphereCollider>()->radius)
            << "the hero lands outside the shop, seed " << seed;
    });
}

// The big map covers the middle of the screen but not the stick: the hero walks under it as he does with the small
// map in the corner.
TEST(DungeonStage, TheHeroWalksWhileTheBigMapIsOpen) {
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2}, [](PlayDriver& ioDriver, uint64_t seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const SceneObject& hint = *World::FindObject("MapRoot")->Find("InformMark");  // shown on the big map alone
        ioDriver.Run("key M");
        ioDriver.Run("wait 0.5");
        ASSERT_TRUE(hint.IsShown());
        const AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        float farthest = 0;
        for (const char* key : {"D", "A", "S", "W"}) {
            const Vec3 from = hero.Position();
            ioDriver.Run(fmt::format("hold {} 0.5", key));
            farthest = std::max(farthest, glm::length(Flat(hero.Position() - from)));
        }
        EXPECT_GT(farthest, 2) << "the hero stands still under the big map";
        EXPECT_TRUE(hint.IsShown()) << "walking closed the big map";
    });
}

// Once the player has said where to go, the big map goes back to its small form in the corner, so that the hero is
// not hidden under it where he lands, and M opens it again; a cancel leaves it open where he was.
TEST(DungeonStage, TheMapsJumpGivesTheStageBackAndACancelLeavesTheMapOpen) {
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 47}, [](PlayDriver& ioDriver, uint64_t seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // The whole map uncovered; the first two are the cell's and the chest's templates.
        const std::vector<SceneObject*> cells = World::FindObject("ImgRoot")->Children();
        for (SceneObject* cell : std::span(cells).subspan(2)) cell->Show();
        const SceneObject& map = *World::FindObject("MapRoot");
        const Vec3 smallAt = map.LocalPosition(), smallScale = map.LocalScale();
        const SceneObject& hint = *map.Find("InformMark");  // shown on the big map alone
        const auto isBig = [&] { return hint.IsShown(); };
        ASSERT_FALSE(isBig());
        const Vec3 start = GameSceneManager::Instance().heroActor->Position();

        ioDriver.Run("key M");
        ioDriver.Run("wait 1");
        ASSERT_TRUE(isBig());
        ASSERT_NE(map.LocalScale(), smallScale);
        for (const char* step : {"tap mark shop", "until shown OkButton", "tap CancelButton", "wait 0.5"})
            ioDriver.Run(step);
        EXPECT_TRUE(isBig()) << "a cancel closed the map";
        EXPECT_LT(glm::length(GameSceneManager::Instance().heroActor->Position() - start), 1) << "a cancel jumped";

        for (const char* step : {"tap mark shop", "until shown OkButton", "tap OkButton", "wait 0.5"})
            ioDriver.Run(step);
        ioDriver.Run("expect near shop");
        EXPECT_FALSE(isBig()) << "the big map stays open after the jump";
        EXPECT_EQ(map.LocalPosition(), smallAt);
        EXPECT_EQ(map.LocalScale(), smallScale);
        ioDriver.Run("key M");
        ioDriver.Run("wait 1");
        EXPECT_TRUE(isBig()) << "M no longer opens the map after a jump";
        ioDriver.Run("key M");
    });
}

// A chest stands off the middle of its room, to one side of the mark that the map jumps to: where the jump sets the
// hero down, the map shows the chest's icon from his marker on the side where the view shows the chest from him, and
// as he walks to it the two come together.
TEST(DungeonStage, AfterTheJumpToAChestTheMapShowsItOnTheSideWhereHeSeesIt) {
    constexpr float MostAngle = 45;  // degrees between the two ways; a chest lies on one of four diagonals of its mark
    int chests = 0;
    const auto look = [&](PlayDriver& ioDriver, uint64_t seed) {
        GameSceneManager& stage = GameSceneManager::Instance();
        const Camera& lens = *Camera::Main();
        const Canvas& canvas = *World::FindObject("MapRoot")->GetInParents<Canvas>();
        const auto middleOf = [&](const SceneObject& inIcon) { return canvas.RectOf(*inIcon.Get<Widget>()).Center(); };
        const SceneObject& marker = *World::FindObject("ActorPoint");
        std::vector<const SceneObject*> icons;  // in the order of the marks, as the map makes them
        for (const SceneObject* cell : World::FindObject("ImgRoot")->Children())
            for (const SceneObject* icon : cell->Children())
                if (icon->name.starts_with("MapChest") && icon->IsActive()) icons.push_back(icon);
        const std::vector<Vec3>& marks = stage.RoomFinder()->chestPos;
        for (const Vec3& mark : marks) {
            const std::vector<ItemChest*> placed = World::FindAll<ItemChest>();
            const auto chest = std::ranges::min_element(placed, {}, [&](const ItemChest* inChest) {
                return glm::length(Flat(inChest->Object().Position() - mark));
            });
            const Vec3 chestAt = (*chest)->Object().Position();
            const auto icon = std::ranges::min_element(icons, {}, [&](const SceneObject* inIcon) {
                return glm::length(Vec2{inIcon->Parent()->LocalPosition()} / 4.f - Vec2{mark.x, mark.z});
            });
            stage.OnMoveHero(mark);
            ioDriver.Run("wait 1.5");  // the view has turned after him
            const Vec3 hero = stage.heroActor->Position();
            const Vec2 seen = Vec2{lens.WorldToScreen(chestAt)} - Vec2{lens.WorldToScreen(hero)};
            const Vec2 mapped = middleOf(**icon) - middleOf(marker);
            const float angle = glm::degrees(std::acos(glm::dot(Normalized(seen), Normalized(mapped))));
            EXPECT_LT(angle, MostAngle) << "the chest by " << mark.x << ", " << mark.z << " shows on the screen at "
                                        << seen.x << ", " << seen.y << " from the hero and on the map at " << mapped.x
                                        << ", " << mapped.y << " from his marker, seed " << seed;
            ++chests;
        }
    };
    InEachDungeon({{"Dungeon_Crypt", 1001}, {"Dungeon_Desert", 2001}, {"Dungeon_Frost", 3002}, {"Dungeon_Forge", 4000}},
                  {1, 2, 3}, look);
    EXPECT_GT(chests, 20);
}

namespace {

/// The box that a piece's shape covers on the floor, in the piece's own frame, less a voxel all round.
Rect FloorOf(const SceneObject& inPiece, float inVoxel) {
    const Mat4 toPiece = glm::inverse(inPiece.WorldMatrix());
    Rect floor{Vec2{1e9f}, Vec2{-1e9f}};
    for (const MeshRenderer* renderer : inPiece.GetAllInChildren<MeshRenderer>())
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec3 placed = Vec3(toPiece * renderer->Object().WorldMatrix() * Vec4(vertex, 1));
            floor.min = glm::min(floor.min, Vec2{placed.x, placed.z});
            floor.max = glm::max(floor.max, Vec2{placed.x, placed.z});
        }
    return {floor.min + inVoxel, floor.max - inVoxel};
}

SceneObject& StallOf(const InGameMerchant& inMerchant) {
    for (SceneObject* child : inMerchant.Object().Children())
        if (child->Get<VoxelShape>()) return *child;
    throw std::runtime_error("the merchant has no stall");
}

/// A piece that stands up from the floor and that the hero must walk round.
struct Obstacle {
    std::string name;
    const SceneObject* piece;
    float voxel;
    float keptOff = 0;  // how far beyond its floor what holds the hero off reaches

    /// The middle of its floor.
    Vec3 Middle() const {
        const Vec2 middle = FloorOf(*piece, voxel).Center();
        return Vec3(piece->WorldMatrix() * Vec4(middle.x, 0, middle.y, 1));
    }
    /// Half the diagonal of its floor.
    float Reach() const { return glm::length(FloorOf(*piece, 0).Size()) / 2; }
};

Obstacle TheStall() {
    return {"the stall", &StallOf(*World::Find<InGameMerchant>()), 0.25f};
}

/// A stone's plinth, beneath the part that breaks: the stone's own shape or its child's.
Obstacle PlinthOf(const Component& inStone, const std::string& inName) {
    if (inStone.Object().Get<VoxelShape>()) return {inName, &inStone.Object(), 0.25f};
    for (SceneObject* child : inStone.Object().Children())
        if (child->Get<VoxelShape>()) return {inName, child, 0.25f};
    throw std::runtime_error(inName + " has no plinth");
}

/// The tall pillars where walls meet that stand nearest the hero, up to inCount.
std::vector<Obstacle> PillarsNearTheHero(size_t inCount) {
    std::set<std::string> names;
    for (const ObjectTemplate* pillar : World::Find<DungeonTheme>()->pillars) names.insert(pillar->Name());
    std::vector<const SceneObject*> pillars;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& inObject) {
        if (names.contains(inObject.name) && inObject.GetInChildren<BoxCollider>()) pillars.push_back(&inObject);
        for (const SceneObject* child : inObject.Children()) visit(*child);
    };
    for (const SceneObject* root : World::Roots()) visit(*root);
    const Vec3 hero = GameSceneManager::Instance().heroActor->Position();
    std::ranges::sort(pillars, {}, [&](const SceneObject* inPillar) { return Distance(inPillar->Position(), hero); });
    std::vector<Obstacle> nearest;
    for (const SceneObject* pillar : pillars | std::views::take(inCount))
        nearest.push_back(
            {fmt::format("the pillar at {:.0f}, {:.0f}", pillar->Position().x, pillar->Position().z),
             pillar->GetInChildren<VoxelShape>() ? &pillar->GetInChildren<VoxelShape>()->Object() : pillar, 0.5f});
    return nearest;
}

/// The hero, started 9 away, keeps walking at the piece with the stick pushed straight at it, away from the camera,
/// towards it, sideways and aslant; he never stands on its floor. With a button: each time that he stands against the
/// piece, the button shows. After each walk, inAfterWalk is told its keys and whether it brought him up against it.
/// Gives the number of walks that brought him up against the piece.
int ExpectKeptOffFromEverySide(PlayDriver& ioDriver, const Obstacle& inObstacle, uint64_t inSeed,
                               const std::string& inButton = {},
                               const std::function<void(const std::string&, bool)>& inAfterWalk = {}) {
    constexpr float StartAway = 9, Against = 0.3f;  // beyond his own girth
    AHeroActor& hero = *GameSceneManager::Instance().heroActor;
    const float heroRadius = hero.Object().Get<CapsuleCollider>()->radius;
    int arrivals = 0;
    const Rect floor = FloorOf(*inObstacle.piece, inObstacle.voxel);
    const Mat4 toPiece = glm::inverse(inObstacle.piece->WorldMatrix());
    const SceneObject& lens = *World::FindObject("Lens");
    const Vec3 ahead = Normalized(Flat(lens.Forward())), right = Normalized(Flat(lens.Right()));
    const std::pair<std::string, Vec3> pushes[] = {
        {"W", ahead},           {"S", -ahead},          {"D", right},           {"A", -right},
        {"W D", ahead + right}, {"W A", ahead - right}, {"S D", right - ahead}, {"S A", -ahead - right}};
    for (const auto& [keys, way] : pushes) {
        hero.MoveEnforcePos(inObstacle.Middle() - Normalized(way) * StartAway);
        ioDriver.Run("wait 0.5");
        for (const std::string_view key : Text::Split(keys, ' ')) ioDriver.Run("down " + std::string(key));
        bool isAgainst = false;
        for (int step = 0; step < 20; ++step) {
            ioDriver.Run("wait 0.1");
            const Vec3 at = Vec3(toPiece * Vec4(hero.Position(), 1));
            EXPECT_FALSE(floor.Contains({at.x, at.z}))
                << "walking " << keys << " the hero stands on " << inObstacle.name << " at " << at.x << ", " << at.z
                << " of it after " << (step + 1) * 0.1 << " s, seed " << inSeed;
            const Vec2 gap = glm::max(floor.min - Vec2{at.x, at.z}, Vec2{at.x, at.z} - floor.max);
            if (isAgainst || glm::length(glm::max(gap, Vec2{0})) > heroRadius + Against + inObstacle.keptOff) continue;
            isAgainst = true;
            if (!inButton.empty()) {
                EXPECT_NO_THROW(ioDriver.Run("expect " + inButton))
                    << "walking " << keys << " the hero stands against " << inObstacle.name << " at " << at.x << ", "
                    << at.z << " of it and its button is not shown, seed " << inSeed;
            }
        }
        arrivals += isAgainst;
        for (const std::string_view key : Text::Split(keys, ' ')) ioDriver.Run("up " + std::string(key));
        if (inAfterWalk) inAfterWalk(keys, isAgainst);
    }
    return arrivals;
}

/// The bot walks the stick from each side of the piece to the far side, round it, as `walk to` does: it gets there
/// every time, never held at a corner.
/// Gives the number of walks: none when no floor lies on both sides.
int ExpectWalkedRoundFromEverySide(PlayDriver& ioDriver, const Obstacle& inObstacle, uint64_t inSeed) {
    constexpr float Margin = 2.5f, OnFloor = 1, LongestWay = 40;
    AHeroActor& hero = *GameSceneManager::Instance().heroActor;
    SceneObject& goal = SceneObject::Create("WalkGoal");
    const Vec3 middle = inObstacle.Middle();
    const float away = inObstacle.Reach() + Margin;
    int walks = 0;
    for (int side = 0; side < 8; ++side) {
        const Vec3 way = Euler(0, 45.0f * side, 0) * Axis::Forward;
        const auto from = NavSurface::Nearest(middle + way * away, OnFloor);
        const auto to = NavSurface::Nearest(middle - way * away, OnFloor);
        if (!from || !to) continue;
        const std::vector<Vec3> path = NavSurface::FindPath(*from, *to);
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
        if (path.empty() || Distance(path.back(), *to) > OnFloor || length > LongestWay) continue;
        ++walks;
        hero.MoveEnforcePos(*from);
        goal.SetPosition(*to);
        ioDriver.Run("wait 0.3");
        EXPECT_NO_THROW(ioDriver.Run("patience 15 walk to WalkGoal"))
            << "the bot walking round " << inObstacle.name << " from " << from->x << ", " << from->z << " to " << to->x
            << ", " << to->z << " stands at " << hero.Position().x << ", " << hero.Position().z << ", seed " << inSeed;
        ioDriver.Run("release");
    }
    goal.Destroy();
    return walks;
}

}  // namespace

// A hero who keeps walking at the merchant, from any side, walks round his stall as round a wall: never onto its rug
// or counter, so never into the merchant.
TEST(DungeonStage, AHeroWhoKeepsWalkingAtTheMerchantWalksRoundHisStall) {
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3},
                  [](PlayDriver& ioDriver, uint64_t seed) {
                      ioDriver.Run("wait 3");  // done showing up
                      ExpectKeptOffFromEverySide(ioDriver, TheStall(), seed);
                  });
}

// The same for the tall pillars where walls meet, which stand out into the floor beyond the walls: he never stands
// inside one.
TEST(DungeonStage, AHeroWhoKeepsWalkingAtAPillarWalksRoundIt) {
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}, {"Dungeon_Frost", 3002}, {"Dungeon_Forge", 4001}},
                  {1}, [](PlayDriver& ioDriver, uint64_t seed) {
                      ioDriver.Run("wait 3");
                      const std::vector<Obstacle> pillars = PillarsNearTheHero(2);
                      ASSERT_EQ(pillars.size(), 2u);
                      for (const Obstacle& pillar : pillars) ExpectKeptOffFromEverySide(ioDriver, pillar, seed);
                  });
}

// The same for the buff stone and the seal stone nearest the start, whose buttons show as he comes up against them.
TEST(DungeonStage, AHeroWhoKeepsWalkingAtAStoneStandsBesideItWithItsButtonShown) {
    InEachDungeon(
        {{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, [](PlayDriver& ioDriver, uint64_t seed) {
            LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // explained before
            // No foe comes out to keep a stone shut.
            for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();
            ioDriver.Run("wait 3");
            const int atBuff = ExpectKeptOffFromEverySide(
                ioDriver, PlinthOf(*World::Find<InGameBuffStone>(), "the buff stone"), seed, "BuffStoneButton");
            EXPECT_EQ(atBuff, 8) << "the hero came up against the buff stone only so often, seed " << seed;

            const Vec3 start = GameSceneManager::Instance().RoomFinder()->startRoomPos;
            std::vector<InGameMindStone*> seals = World::FindAll<InGameMindStone>();
            ASSERT_FALSE(seals.empty()) << "seed " << seed;
            const InGameMindStone& seal = *std::ranges::min(seals, {}, [&](const InGameMindStone* inStone) {
                return Distance(inStone->Object().Position(), start);
            });
            const int atSeal =
                ExpectKeptOffFromEverySide(ioDriver, PlinthOf(seal, "the seal stone"), seed, "OpenStoneButton");
            EXPECT_GT(atSeal, 0) << "the hero never came up against the seal stone, seed " << seed;
        });
}

namespace {

/// How far a body's rim stands clear of a piece's floor: below zero when it stands on it.
float ClearOfFloor(const Obstacle& inPiece, const Vec3& inAt, float inRadius) {
    const Rect floor = FloorOf(*inPiece.piece, 0);
    const Vec3 at = Vec3(glm::inverse(inPiece.piece->WorldMatrix()) * Vec4(inAt, 1));
    const Vec2 gap = glm::max(floor.min - Vec2{at.x, at.z}, Vec2{at.x, at.z} - floor.max);
    const float outside = glm::length(glm::max(gap, Vec2{0}));
    return (outside > 0 ? outside : std::max(gap.x, gap.y)) - inRadius;
}

float BodyRadius(const AActorBase& inActor) {
    return inActor.Object().Get<Collider>()->WorldBounds().Size().x / 2;
}

}  // namespace

// The map's jump to a seal stone sets the hero down beside it, his body clear of its plinth, from whichever side the
// floor nearest its middle lies; and the cursed monsters that its seal frees rise clear of him.
TEST(DungeonStage, TheJumpToASealStoneLeavesTheHeroClearOfItAndItsCursedMonstersRiseClearOfHim) {
    int stones = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2000}, {"Dungeon_Frost", 3000}, {"Dungeon_Forge", 4000}},
                  {1, 2, 3}, [&](PlayDriver&, uint64_t seed) {
                      GameSceneManager& stage = GameSceneManager::Instance();
                      AHeroActor& hero = *stage.heroActor;
                      for (const Vec3& mark : stage.RoomFinder()->mindStonePos) {
                          const std::vector<InGameMindStone*> placed = World::FindAll<InGameMindStone>();
                          InGameMindStone* stone =
                              *std::ranges::min_element(placed, {}, [&](const InGameMindStone* inStone) {
                                  return Distance(inStone->Object().Position(), mark);
                              });
                          const Obstacle plinth = PlinthOf(*stone, "the seal stone");
                          stage.OnMoveHero(mark);
                          const Vec3 landed = hero.Position();
                          EXPECT_GT(ClearOfFloor(plinth, landed, BodyRadius(hero)), 0)
                              << "the jump to the stone at " << mark.x << ", " << mark.z << " sets the hero down at "
                              << landed.x - mark.x << ", " << landed.z - mark.z << " from it, seed " << seed;
                          ++stones;

                          std::set<const AMonsterActor*> before;
                          for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
                              before.insert(monster.Get());
                          stone->BreakStone();
                          int risen = 0;
                          for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors) {
                              if (before.contains(monster.Get())) continue;
                              ++risen;
                              const float apart = glm::length(Flat(monster->Position() - hero.Position()));
                              EXPECT_GT(apart, BodyRadius(*monster) + BodyRadius(hero))
                                  << "a cursed monster rises " << apart << " from the hero by the stone at " << mark.x
                                  << ", " << mark.z << ", seed " << seed;
                          }
                          EXPECT_GT(risen, 0) << "the seal freed nothing, seed " << seed;
                      }
                  });
    EXPECT_GE(stones, 24);
}

// A chest is as solid as it looks: the hero who keeps walking at one from any side stands beside it, never on its
// floor. Without a key it stays shut; with one it opens each time he comes up against it. The bot, walking past it,
// goes round it without being held at a corner.
TEST(DungeonStage, AHeroWhoKeepsWalkingAtAChestStandsBesideItAndOpensItWithAKey) {
    int against = 0, chests = 0;
    InEachDungeon(
        {{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();  // no foes
            ioDriver.Run("wait 3");
            int& keys = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
            for (ItemChest* chest : World::FindAll<ItemChest>()) {
                if (!chest->Object().IsShown()) continue;
                ++chests;
                const Vec3 at = chest->Object().Position();
                const Obstacle box{fmt::format("{} at {:.0f}, {:.0f}", chest->Object().name, at.x, at.z),
                                   chest->Object().Find("Box"), 0.25f, 0.4f};
                keys = 0;
                chest->SetChest({});
                against += ExpectKeptOffFromEverySide(ioDriver, box, seed);

                keys = 1;
                ExpectKeptOffFromEverySide(ioDriver, box, seed, {}, [&](const std::string& inKeys, bool inCameUp) {
                    if (inCameUp) {
                        EXPECT_EQ(keys, 0) << "walking " << inKeys << " the hero stands against " << box.name
                                           << " with a key and it stays shut, seed " << seed;
                    }
                    keys = 1;
                    chest->SetChest({});
                });
                ExpectWalkedRoundFromEverySide(ioDriver, box, seed);
            }
        });
    EXPECT_GT(chests, 10);
    EXPECT_GT(against, 3 * chests) << "the hero came up against the chests too seldom";
}

// A player, or the bot, walking past the stall or a pillar and round it is never held at one of its corners: the
// way round is as wide as the way the navigation mesh leaves.
TEST(DungeonStage, TheBotWalksRoundTheStallAndThePillarsFromEverySide) {
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3, 16},
                  [](PlayDriver& ioDriver, uint64_t seed) {
                      // No foe comes out to stop him.
                      for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();
                      ioDriver.Run("wait 3");
                      EXPECT_GT(ExpectWalkedRoundFromEverySide(ioDriver, TheStall(), seed), 0) << "seed " << seed;
                      int pillarWalks = 0;
                      for (const Obstacle& pillar : PillarsNearTheHero(3))
                          pillarWalks += ExpectWalkedRoundFromEverySide(ioDriver, pillar, seed);
                      EXPECT_GT(pillarWalks, 0) << "seed " << seed;
                  });
}

namespace {

/// Fails unless the hero and the merchant stand whole on the screen and clear of the window.
void ExpectBesideTheWindow(const std::string& inWhen, const char* inWindow) {
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const Widget& window = *World::FindObject(inWindow)->Get<Widget>();
    const Rect box = window.Object().GetInParents<Canvas>()->RectOf(window);
    const Rect windowOnScreen{box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
    const std::pair<const char*, const SceneObject*> figures[] = {
        {"the hero", &GameSceneManager::Instance().heroActor->Object()},
        {"the merchant", World::Find<InGameMerchant>()->Object().Find("Merchant")}};
    for (const auto& [who, figure] : figures) {
        const Rect seen = MeshesOnScreen(camera, *figure);
        EXPECT_TRUE(seen.Intersection(windowOnScreen).IsEmpty())
            << inWhen << ": " << inWindow << " reaches from x " << windowOnScreen.min.x << " over " << who
            << ", who stands from " << seen.min.x << ", " << seen.min.y << " to " << seen.max.x << ", " << seen.max.y;
        EXPECT_TRUE(seen.min.x > 0 && seen.min.y > 0 && seen.max.x < ScreenSize.x && seen.max.y < ScreenSize.y)
            << inWhen << ": " << who << " is cut";
    }
}

}  // namespace

// The merchant's windows stand beside the hero and the merchant, not over them: with the shop or the relic removal
// open, after the map's jump as after walking up, both stand whole on the screen and clear of the window.
TEST(DungeonStage, TheMerchantsWindowsLeaveTheHeroAndTheMerchantInView) {
    const auto look = [](PlayDriver& ioDriver, uint64_t seed) {
        GameSceneManager::Instance().OnMoveHero(GameSceneManager::Instance().RoomFinder()->shopPos);
        ioDriver.Run("wait 3");  // the camera glides after him
        for (const std::string arrival : {"after the jump", "walked up"}) {
            if (arrival == "walked up") ioDriver.Run("walk to shop");
            ioDriver.Run("until shown ShopOpenButton");
            ioDriver.Run("tap ShopOpenButton");
            ioDriver.Run("until shown BuyButton");
            ioDriver.Run("wait 0.5");
            ExpectBesideTheWindow(fmt::format("the shop {}, seed {}", arrival, seed), "ShopWindow");
            ioDriver.Run("tap RemoveRelicButton");
            ioDriver.Run("until shown RemoveWindow");
            ioDriver.Run("wait 0.5");
            ExpectBesideTheWindow(fmt::format("the relic removal {}, seed {}", arrival, seed), "RemoveWindow");
            ioDriver.Run("tap RemoveCloseButton");
            ioDriver.Run("tap ShopCloseButton");
            ioDriver.Run("until gone BuyButton");
        }
    };
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, look);
}

namespace {

/// The share of a figure's box on the screen that the open shop window covers.
float ShareUnderTheShop(const SceneObject& inFigure) {
    const Widget& window = *World::FindObject("ShopWindow")->Get<Widget>();
    const Rect box = window.Object().GetInParents<Canvas>()->RectOf(window);
    const Rect windowOnScreen{box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
    const Rect seen = MeshesOnScreen(*World::FindObject("Lens")->Get<Camera>(), inFigure);
    EXPECT_TRUE(seen.min.x < seen.max.x && seen.min.y < seen.max.y) << inFigure.name << " is not drawn";
    const Vec2 covered = glm::max(seen.Intersection(windowOnScreen).Size(), Vec2{0});
    return covered.x * covered.y / (seen.Size().x * seen.Size().y);
}

}  // namespace

// Wherever the hero comes to the stall from, the shop opens where its window, on the right of the screen, leaves him
// and the merchant in view: he steps in after the map's jump, walks straight at the merchant's volume with the keys
// from each side where the stall does not stand in the way, and round the stall from the others; neither of them lies
// under the window as it opens, while the camera still glides after him, nor once the camera is at rest.
TEST(DungeonStage, TheShopOpensWithTheHeroAndTheMerchantInViewFromEverySide) {
    constexpr float Start = 12;
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    int straight = 0, round = 0;
    InEachDungeon(
        {{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            const SceneObject& shop = World::Find<InGameMerchant>()->Object();
            const SceneObject& merchant = *shop.Find("Merchant");
            const Vec3 volume = VolumeMiddle(shop);
            const float radius = shop.Get<SphereCollider>()->radius;
            const SceneObject& lens = *World::FindObject("Lens");
            const Vec3 ahead = Normalized(Flat(lens.Forward())), right = Normalized(Flat(lens.Right()));
            const std::pair<std::string, Vec3> pushes[] = {
                {"W", ahead},           {"S", -ahead},          {"D", right},           {"A", -right},
                {"W D", ahead + right}, {"W A", ahead - right}, {"S D", right - ahead}, {"S A", -ahead - right}};
            const auto expectInView = [&] {
                for (const float waited : {0.5f, 2.0f}) {
                    ioDriver.Run(fmt::format("wait {}", waited));
                    EXPECT_EQ(ShareUnderTheShop(hero.Object()), 0) << "the hero, after " << waited << " s";
                    EXPECT_EQ(ShareUnderTheShop(merchant), 0) << "the merchant, after " << waited << " s";
                }
                ioDriver.Run("tap ShopCloseButton");
                ioDriver.Run("until gone BuyButton");
            };
            {
                // The map's jump from the start room, a step out of the shop and back in while the camera still
                // glides after him, and the shop opened at once.
                SCOPED_TRACE(fmt::format("after the map's jump, seed {}", seed));
                GameSceneManager::Instance().OnMoveHero(GameSceneManager::Instance().RoomFinder()->shopPos);
                ioDriver.Run("wait 0.5");
                ioDriver.Run("walk to shop");
                ioDriver.Run("until shown ShopOpenButton");
                ioDriver.Run("tap ShopOpenButton");
                ioDriver.Run("until shown BuyButton");
                expectInView();
            }
            for (const auto& [keys, push] : pushes) {
                const std::optional<Vec3> start = NavSurface::Nearest(volume - Normalized(push) * Start, 1);
                if (!start) continue;  // a wall stands there
                const std::optional<Vec3> reached = NavSurface::WalkToward(*start, volume);
                const bool isStraight = reached && glm::length(Flat(*reached - volume)) < radius;
                SCOPED_TRACE(fmt::format("from {}{}, seed {}", keys, isStraight ? "" : " round", seed));
                hero.MoveEnforcePos(*start);
                ioDriver.Run("wait 2");  // the camera glides after him
                if (isStraight) {
                    ++straight;
                    for (const std::string_view key : Text::Split(keys, ' ')) ioDriver.Run("down " + std::string(key));
                    ioDriver.Run("patience 10 until shown ShopOpenButton");
                    for (const std::string_view key : Text::Split(keys, ' ')) ioDriver.Run("up " + std::string(key));
                } else {
                    ++round;
                    ioDriver.Run("walk to shop");
                    ioDriver.Run("patience 10 until shown ShopOpenButton");
                }
                ioDriver.Run("tap ShopOpenButton");
                ioDriver.Run("until shown BuyButton");
                expectInView();
            }
        });
    EXPECT_GT(straight, 12) << "too few sides could be walked straight at the shop";
    EXPECT_GT(round, 12) << "too few sides had the stall in the way";
}

// A chest that the hero walks into, from behind as from its sides, leaves him in view while it opens: its box and its
// lid fade like a wall between the camera and him.
TEST(DungeonStage, AChestOpeningBeforeTheHeroLeavesHimInView) {
    constexpr double LeftInView = 0.5;  // solid, a chest left him a fifth to a third
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    const struct {
        const char* from;
        const char* key;
        Vec3 start;
    } walks[] = {{"behind", "S", {0, 0, 7}}, {"the east", "A", {7, 0, 0}}, {"the west", "D", {-7, 0, 0}}};
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        ItemChest* chest = nullptr;
        for (ItemChest* each : World::FindAll<ItemChest>())
            if (each->Object().IsShown()) chest = each;
        ASSERT_TRUE(chest) << "seed " << seed;
        int& keys = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
        const float reach = chest->Object().Get<SphereCollider>()->radius +
                            GameSceneManager::Instance().heroActor->Object().Get<CapsuleCollider>()->radius;
        int walked = 0;
        for (const auto& [from, key, start] : walks) {
            // A walk that a wall stops before his body reaches the chest's volume is left out; the chest itself stops
            // him beside it.
            const Vec3 spot = chest->Object().Position() + start;
            const std::optional<Vec3> reached = NavSurface::WalkToward(spot, chest->Object().Position());
            if (!NavSurface::Nearest(spot, 0.5f) || !reached || Distance(*reached, chest->Object().Position()) > reach)
                continue;
            ++walked;
            chest->SetChest({2});
            keys = 1;
            GameSceneManager::Instance().heroActor->MoveEnforcePos(spot);
            ioDriver.Run("wait 2");  // the camera glides after him
            ioDriver.Run(fmt::format("down {}", key));
            for (int frame = 0; frame < 120 && keys > 0; ++frame) ioDriver.Run("wait 0.02");
            ASSERT_EQ(keys, 0) << "the chest stays shut, from " << from << ", seed " << seed;
            double least = 1;
            for (int look = 0; look < 8; ++look) {
                ioDriver.Run("wait 0.1");
                least = std::min(least, HeroShareLeftInView(chest->Object()));
            }
            ioDriver.Run(fmt::format("up {}", key));
            EXPECT_GT(least, LeftInView) << "from " << from << ", seed " << seed;
        }
        EXPECT_GT(walked, 1) << "seed " << seed;
    });
}

// The goddess, who stays put while the hero is within 3 of her point, leaves him in view when he walks back into her:
// walked away from her, then straight back, he passes through her body; it fades like a wall between the camera and
// him.
TEST(DungeonStage, TheGoddessLeavesTheHeroInViewWhenHeWalksIntoHer) {
    constexpr double LeftInView = 0.65;  // solid, she left him 0.45 to 0.56 as he walked back at the camera
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    const struct {
        const char* away;
        const char* back;
    } walks[] = {{"W", "S"}, {"D", "A"}, {"A", "D"}};
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
        for (const auto& [away, back] : walks) {
            ioDriver.Run(fmt::format("hold {} 1.5", away));
            ioDriver.Run("wait 4");  // she settles behind him
            ioDriver.Run(fmt::format("down {}", back));
            double least = 1;
            for (int look = 0; look < 8; ++look) {
                ioDriver.Run("wait 0.15");
                least = std::min(least, HeroShareLeftInView(goddess));
            }
            ioDriver.Run(fmt::format("up {}", back));
            EXPECT_GT(least, LeftInView) << "walked back by " << back << ", seed " << seed;
        }
    });
}

// The goddess's body hangs behind her point and, as she faces away from the camera, glides to her left: after a walk up
// a room's wall, or into one and back out, it floats in the room with the hero, never in or beyond the wall.
TEST(DungeonStage, TheGoddessFloatsInTheRoomWithTheHeroWhereverHeStandsByAWall) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    const std::pair<const char*, const char*> walks[] = {
        {"hold A 3", "hold W 1.5"}, {"hold D 3", "hold W 1.5"}, {"hold W 3", "hold S 0.3"}, {"hold S 3", "hold A 1.5"}};
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        const AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        const SceneObject& body = *GameSceneManager::Instance().goddessActor->Object().Find("Float");
        const LayerMask walls = LayerMask::Named("Wall");
        for (const auto& [walk, then] : walks) {
            ioDriver.Run(walk);
            ioDriver.Run(then);
            for (int look = 0; look < 12; ++look) {
                ioDriver.Run("wait 0.5");  // she comes up, settles and turns his way
                const Vec3 at = body.Position(), from{hero.Position().x, at.y, hero.Position().z};
                EXPECT_FALSE(Physics::Raycast({from, at - from}, Distance(from, at), walls) ||
                             !Physics::OverlapSphere(at, 0.5f, walls).empty())
                    << "after " << walk << " and " << then << ", seed " << seed
                    << ": she floats in or beyond a wall, at " << at.x << ", " << at.z;
            }
        }
    });
}

// The hero walking into the exit portal from behind it, back towards the camera, stays in view as he dives in: its arch
// and the whirl inside it fade like a wall between the camera and him, whatever layer the portal's trigger stands on.
TEST(DungeonStage, TheExitPortalLeavesTheHeroInViewAsHeDivesIn) {
    constexpr double LeftInView = 0.6;  // faded, it left him 0.83 or more; solid, a quarter at most
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        const NextStagePortal* portal = World::Find<NextStagePortal>();
        ASSERT_TRUE(portal) << "seed " << seed;
        const Vec3 center = portal->Object().Position();
        const Vec3 spot = center + Vec3{0, 0, 6};
        const std::optional<Vec3> reached = NavSurface::WalkToward(spot, center);
        ASSERT_TRUE(NavSurface::Nearest(spot, 0.5f) && reached && Distance(*reached, center) < 1) << "seed " << seed;
        GameSceneManager::Instance().heroActor->MoveEnforcePos(spot);
        ioDriver.Run("wait 2");  // the camera glides after him
        ioDriver.Run("down S");
        double least = 1;
        for (int look = 0; look < 12 && World::SceneName() == "Dungeon_Crypt"; ++look) {
            ioDriver.Run("wait 0.1");
            least = std::min(least, HeroShareLeftInView(portal->Object()));
        }
        ioDriver.Run("up S");
        EXPECT_GT(least, LeftInView) << "seed " << seed;
    });
}

// Each place that the map offers a jump to shows its own icon whole, however near another place stands: a seal
// stone's icon in a cell beside a chest's covered half of it.
TEST(DungeonStage, NoIconOnTheMapCoversAnother) {
    constexpr float Slack = 1;  // in the map's units, where an icon is 130 or 150 across
    int pairs = 0;
    const auto look = [&](PlayDriver&, uint64_t seed) {
        const SceneObject& cells = *World::FindObject("ImgRoot");
        std::vector<const Widget*> icons;
        for (const SceneObject* cell : cells.Children())
            for (const SceneObject* icon : cell->Children())
                if (icon->IsActive() && icon->Get<Button>()) icons.push_back(icon->Get<Widget>());
        for (size_t i = 0; i < icons.size(); ++i)
            for (size_t j = i + 1; j < icons.size(); ++j) {
                ++pairs;
                const Vec2 overlap = icons[i]->RectIn(cells).Intersection(icons[j]->RectIn(cells)).Size();
                EXPECT_TRUE(overlap.x <= Slack || overlap.y <= Slack)
                    << icons[i]->Object().name << " and " << icons[j]->Object().name << " overlap by " << overlap.x
                    << " x " << overlap.y << ", seed " << seed;
            }
    };
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Forge", 4000}, {"Dungeon_Desert", 2001}, {"Dungeon_Frost", 3002}},
                  {1, 2, 3, 47}, look);
    EXPECT_GT(pairs, 100);
}

// The map's jump leaves the hero by the mark he jumped to: on the small map and the big one his arrow draws over each
// mark that it meets, so that where he stands is never lost under an icon, and a tap there still reaches the mark.
TEST(DungeonStage, TheHerosArrowDrawsOverAMarkBesideHim) {
    int under = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Frost", 3000}}, {1, 2}, [&](PlayDriver& ioDriver, uint64_t seed) {
        GameSceneManager& stage = GameSceneManager::Instance();
        const Canvas& canvas = *World::FindObject("MapRoot")->GetInParents<Canvas>();
        for (const Vec3& stone : stage.RoomFinder()->mindStonePos) {
            stage.OnMoveHero(stone);
            for (const std::string map : {"small", "big"}) {
                ioDriver.Run("wait 1.5");  // the cells round him show
                const std::vector<Canvas::Entry> drawn = canvas.ShownWidgets();
                const auto nameOf = [](const Canvas::Entry& inEntry) { return inEntry.widget->Object().name; };
                const auto arrow = std::ranges::find(drawn, std::string("ActorPoint"), nameOf);
                ASSERT_NE(arrow, drawn.end());
                const Rect arrowBox = canvas.RectOf(*arrow->widget);
                for (auto mark = drawn.begin(); mark != drawn.end(); ++mark) {
                    const std::string name = nameOf(*mark);
                    if (!name.starts_with("MapStone") && !name.starts_with("MapChest") && name != "MapPortal" &&
                        name != "MapShop")
                        continue;
                    if (canvas.RectOf(*mark->widget).Intersection(arrowBox).IsEmpty()) continue;
                    ++under;
                    EXPECT_TRUE(mark < arrow)
                        << name << " covers the hero's arrow on the " << map << " map after the jump to the stone at "
                        << stone.x << ", " << stone.z << ", seed " << seed;
                    EXPECT_FALSE(arrow->widget->touchable) << "the arrow takes the taps meant for " << name;
                }
                ioDriver.Run("key M");
            }
        }
    });
    EXPECT_GT(under, 4) << "the jumps left no mark beside the arrow";
}

// A mark on the big map shows whole inside the map's view, clear of the corner button and the hint above it, or not
// at all, wherever the map is dragged: at its edges a mark was cut in half, and under the hint it slipped away.
TEST(DungeonStage, TheBigMapShowsEveryMarkWholeInsideItsViewOrNotAtAll) {
    const auto look = [](PlayDriver& ioDriver, uint64_t seed) {
        // The whole map uncovered, all of its marks with it; the first two are the cell's and the chest's templates.
        const std::vector<SceneObject*> cells = World::FindObject("ImgRoot")->Children();
        ASSERT_EQ(cells.at(1)->name, "MapChest");
        for (SceneObject* cell : std::span(cells).subspan(2)) cell->Show();
        ioDriver.Run("key M");
        ioDriver.Run("wait 1");
        const Canvas& canvas = *World::FindObject("MapRoot")->GetInParents<Canvas>();
        const auto boxOf = [&](const char* inName) { return canvas.RectOf(*World::FindObject(inName)->Get<Widget>()); };
        const Rect view = boxOf("MapView");
        ScrollView& scroll = *World::FindObject("MapView")->Get<ScrollView>();
        const Rect over[] = {boxOf("MapCornerButton"), boxOf("InformMark")};
        int seen = 0, cut = 0, covered = 0;
        // The map, far smaller than the view, is dragged over the view row by row, its marks through every edge.
        std::vector<Vec2> drags{{-330, -220}};
        for (int row = 0; row < 9; ++row) {
            for (int step = 0; step < 12; ++step) drags.push_back({row % 2 ? -55 : 55, 0});
            drags.push_back({0, 55});
        }
        for (const Vec2 drag : drags) {
            scroll.DragBy(drag);
            for (int still = 0; still < 20; ++still) scroll.DragBy(Vec2{0});  // held, so that it does not glide on
            scroll.EndDrag();
            ioDriver.Run("wait 0.4");
            for (const Canvas::Entry& entry : canvas.ShownWidgets()) {
                const std::string& name = entry.widget->Object().name;
                if (!name.starts_with("MapChest") && !name.starts_with("MapStone") && name != "MapPortal" &&
                    name != "MapShop")
                    continue;
                ++seen;
                const Rect box = canvas.RectOf(*entry.widget);
                const bool isInside = box.min.x >= view.min.x && box.min.y >= view.min.y && box.max.x <= view.max.x &&
                                      box.max.y <= view.max.y;
                cut += !isInside;
                covered +=
                    std::ranges::any_of(over, [&](const Rect& inOver) { return !box.Intersection(inOver).IsEmpty(); });
            }
        }
        EXPECT_EQ(cut, 0) << "marks cut by the view's edge, of " << seen << " seen, seed " << seed;
        EXPECT_EQ(covered, 0) << "marks under the map's top row, of " << seen << " seen, seed " << seed;
        EXPECT_GT(seen, 100) << "seed " << seed;
    };
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, look);
}

// A stone that stands between the camera and the hero fades as a wall does: walking at a seal stone or the buff stone
// from beyond, the hero stays in view behind its plinth and the gem that floats over it.
TEST(DungeonStage, AStoneBeforeTheHeroLeavesHimInView) {
    constexpr double LeftInView = 0.6;  // faded, a stone left him 0.83 or more; solid, a third to a half
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    int walked = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        std::vector<const SceneObject*> stones;
        for (const InGameBuffStone* stone : World::FindAll<InGameBuffStone>()) stones.push_back(&stone->Object());
        for (const InGameMindStone* stone : World::FindAll<InGameMindStone>()) stones.push_back(&stone->Object());
        for (const SceneObject* stone : stones) {
            // A walk that a wall stops before the stone is left out.
            const Vec3 at = stone->Position(), spot = at + Vec3{0, 0, 8};
            const std::optional<Vec3> reached = NavSurface::WalkToward(spot, at);
            if (!NavSurface::Nearest(spot, 0.5f) || !reached || Distance(*reached, at) > 4) continue;
            ++walked;
            GameSceneManager::Instance().heroActor->MoveEnforcePos(spot);
            ioDriver.Run("wait 2");  // the camera glides after him
            ioDriver.Run("down S");
            ioDriver.Run("wait 1.5");
            double least = 1;
            for (int look = 0; look < 5; ++look) {
                ioDriver.Run("wait 0.1");
                least = std::min(least, HeroShareLeftInView(*stone));
            }
            ioDriver.Run("up S");
            EXPECT_GT(least, LeftInView) << stone->name << " from beyond, seed " << seed;
        }
    });
    EXPECT_GT(walked, 2) << "too few stones could be walked at from beyond";
}

namespace {

/// Whether any shown mesh below inObject, each on its own, reaches into inArea as the camera draws its vertices: in
/// screen units from the bottom left corner. Marks on the floor are left out.
bool AnyPartOnScreenMeets(const Camera& inCamera, const SceneObject& inObject, const Rect& inArea) {
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh || !renderer->Object().IsShown()) continue;
        if (renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix()).Size().y < 0.1f) continue;
        const Mat4 placement = renderer->Object().WorldMatrix();
        Rect seen{Vec2{1e9f}, Vec2{-1e9f}};
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec2 onScreen{inCamera.WorldToScreen(Vec3(placement * Vec4(vertex, 1)))};
            seen.min = glm::min(seen.min, onScreen), seen.max = glm::max(seen.max, onScreen);
        }
        if (seen.min.x <= seen.max.x && !seen.Intersection(inArea).IsEmpty()) return true;
    }
    return false;
}

}  // namespace

// A hero who comes round the stall from beyond it is greeted once he stands beside the merchant or before him, and the
// words over the merchant's head stay clear of him for as long as they hang there: greeted behind the counter, he had
// the bubble over his legs.
TEST(DungeonStage, TheMerchantGreetsAHeroWhoComesRoundHisStallFromBeyondClearOfHim) {
    constexpr float Beyond = 8;  // from the merchant; the counter's back stands 4.25 behind him
    InEachDungeon(
        {{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
            const SceneObject& stall = *TheStall().piece;
            const Vec3 spot = stall.Position() + Normalized(Flat(stall.Forward())) * Beyond;
            ASSERT_TRUE(NavSurface::Nearest(spot, 0.5f)) << "no floor beyond the stall, seed " << seed;
            GameSceneManager::Instance().heroActor->MoveEnforcePos(spot);
            ioDriver.Run("wait 2");  // the camera glides after him
            const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
            const SceneObject& bubbles = *World::FindObject("Bubbles");
            const int64_t merchant =
                World::Find<InGameMerchant>()->Object().Find("Merchant")->Get<ADialogActor>()->actorIdx;
            int greeted = 0, over = 0;
            ioDriver.afterFrame = [&] {
                for (const UISimpleConversationSlot* slot : bubbles.GetAllInChildren<UISimpleConversationSlot>()) {
                    if (!slot->Object().IsShown() || slot->idx != merchant) continue;
                    const Widget& pop = *slot->Object().Find("Pop")->Get<Widget>();
                    const Rect box = pop.Object().GetInParents<Canvas>()->RectOf(pop);
                    const Rect onScreen{box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
                    ++greeted;
                    over += AnyPartOnScreenMeets(camera, GameSceneManager::Instance().heroActor->Object(), onScreen);
                }
            };
            ioDriver.Run("walk to shop");
            ioDriver.Run("until shown ShopOpenButton");
            ioDriver.Run("wait 3");  // as long as the words hang there
            ioDriver.afterFrame = nullptr;
            EXPECT_GT(greeted, 0) << "seed " << seed;
            EXPECT_EQ(over, 0) << "frames of the bubble over the hero, seed " << seed;
        });
}

namespace {

/// The share of a piece's pixels that would change were nothing kept in sight: none while the piece is drawn whole,
/// nearly all while it fades. Its shadow is left out, as what it falls on may fade.
double ShareFaded(const SceneObject& inPiece) {
    constexpr Vec2i Size{640, 360};
    Renderer renderer(false);
    Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    const std::vector<MeshRenderer*> meshes = inPiece.GetAllInChildren<MeshRenderer>();
    const auto show = [&](bool inIsShown) {
        for (MeshRenderer* mesh : meshes) mesh->SetEnabled(inIsShown);
    };
    std::vector<bool> casts;
    for (MeshRenderer* mesh : meshes) casts.push_back(std::exchange(mesh->castShadows, false));
    const std::vector<Color32> kept = renderer.Capture(Size, 0);
    const std::optional<Vec3> sight = std::exchange(lens.keptInSight, std::nullopt);
    const std::vector<Color32> whole = renderer.Capture(Size, 0);
    show(false);
    const std::vector<Color32> bare = renderer.Capture(Size, 0);
    show(true);
    lens.keptInSight = sight;
    for (size_t mesh = 0; mesh < meshes.size(); ++mesh) meshes[mesh]->castShadows = casts[mesh];
    int drawn = 0, changed = 0;
    for (size_t pixel = 0; pixel < kept.size(); ++pixel) {
        if (whole[pixel] == bare[pixel]) continue;
        ++drawn;
        changed += kept[pixel] != whole[pixel];
    }
    return drawn == 0 ? 0 : double(changed) / drawn;
}

}  // namespace

// The merchant's stall fades as a wall does, wherever it stands aslant: a hero who walks at it from beyond stays in
// view behind its counter and canopy, and while he trades before it, from where the map's jump leaves him, from where
// he walks up or from before the merchant's rug, it is drawn whole.
TEST(DungeonStage, TheStallFadesBeforeTheHeroAndStaysWholeWhileHeTrades) {
    constexpr double LeftInView = 0.6, FadedWhileTrading = 0.02;
    constexpr float Beyond = 8, BeforeTheRug = 6;  // from the merchant; the counter's back stands 4.25 behind him
    constexpr float BesideTheEnd = 6.8f;           // from the merchant: just off the stall's solid end
    constexpr double HeadLeftInView = 0.995;       // hung outside its pole, the lantern hid 0.8% of his head there
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    InEachDungeon(
        {{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            const SceneObject& stall = *TheStall().piece;
            const Vec3 merchant = stall.Position(), back = Normalized(Flat(stall.Forward()));
            // Walked at the stall with the keys that push him nearest to straight at it: from beyond, at the counter's
            // back, and from before the rug, at the merchant.
            const SceneObject& lens = *World::FindObject("Lens");
            const Vec3 ahead = Normalized(Flat(lens.Forward())), right = Normalized(Flat(lens.Right()));
            const std::pair<std::string, Vec3> pushes[] = {
                {"W", ahead},           {"S", -ahead},          {"D", right},           {"A", -right},
                {"W D", ahead + right}, {"W A", ahead - right}, {"S D", right - ahead}, {"S A", -ahead - right}};
            const auto keysToward = [&](const Vec3& inWay) {
                return Text::Split(
                    std::ranges::max_element(
                        pushes, {}, [&](const auto& inPush) { return glm::dot(Normalized(inPush.second), inWay); })
                        ->first,
                    ' ');
            };
            const auto hold = [&](const Vec3& inWay, bool inIsDown) {
                for (const std::string_view key : keysToward(inWay))
                    ioDriver.Run((inIsDown ? "down " : "up ") + std::string(key));
            };
            const Vec3 spot = merchant + back * Beyond;
            ASSERT_TRUE(NavSurface::Nearest(spot, 0.5f)) << "no floor beyond the stall, seed " << seed;
            hero.MoveEnforcePos(spot);
            ioDriver.Run("wait 2");  // the camera glides after him
            hold(-back, true);
            ioDriver.Run("wait 1.5");
            double least = 1;
            for (int look = 0; look < 5; ++look) {
                ioDriver.Run("wait 0.1");
                least = std::min(least, HeroShareLeftInView(stall));
            }
            hold(-back, false);
            EXPECT_GT(least, LeftInView) << "behind the stall, seed " << seed;

            // Walked round the stall's left end from beyond it to before the rug, past its front pole and lantern
            // beside the left crate, he keeps his head and hair in view.
            const std::optional<Vec3> behindTheEnd =
                NavSurface::Nearest(Vec3(stall.WorldMatrix() * Vec4(-BesideTheEnd, 0, Beyond, 1)), 1);
            ASSERT_TRUE(behindTheEnd) << "no floor beyond the stall's left end, seed " << seed;
            hero.MoveEnforcePos(*behindTheEnd);
            ioDriver.Run("wait 2");
            hold(-back, true);
            double headLeast = 1;
            for (int look = 0; look < 15; ++look) {
                ioDriver.Run("wait 0.1");
                headLeast = std::min(headLeast, HeroShareLeftInView(stall, "Head"));
            }
            hold(-back, false);
            EXPECT_GT(headLeast, HeadLeftInView) << "round the stall's left end, seed " << seed;

            for (const std::string arrival : {"after the jump", "walked up", "before the rug"}) {
                if (arrival == "after the jump")
                    GameSceneManager::Instance().OnMoveHero(GameSceneManager::Instance().RoomFinder()->shopPos);
                else if (arrival == "walked up")
                    ioDriver.Run("walk to shop");
                else {
                    hero.MoveEnforcePos(merchant - back * 2.0f * Beyond);  // out of the shop, to come into it again
                    ioDriver.Run("wait 0.5");
                    hero.MoveEnforcePos(merchant - back * BeforeTheRug);
                    ioDriver.Run("wait 2");
                    hold(back, true);  // up against the rug's edge
                    ioDriver.Run("wait 1.5");
                    hold(back, false);
                }
                ioDriver.Run("wait 2");
                ioDriver.Run("until shown ShopOpenButton");
                ioDriver.Run("tap ShopOpenButton");
                ioDriver.Run("until shown BuyButton");
                ioDriver.Run("wait 0.5");
                EXPECT_LT(ShareFaded(stall), FadedWhileTrading) << "trading " << arrival << ", seed " << seed;
                ioDriver.Run("tap ShopCloseButton");
                ioDriver.Run("until gone BuyButton");
            }
        });
}

namespace {

/// A square corner of the walkable floor where a short face, such as the side of a pillar that stands out of a wall,
/// meets a long one: a pocket beside the piece, which one goes round by the short face's far end, a square corner too.
struct Pocket {
    Vec3 corner;
    Vec3 intoShort, intoLong;  // the ways that press square against each face
    float shortLength;
};

/// The pockets of the scene's walkable floor whose short face is shorter than inWidth, and whose long face, like the
/// floor's outline past the short face's end, is at least twice as long.
std::vector<Pocket> PocketsOfTheFloor(float inWidth) {
    const dtNavMesh& mesh = *NavMesh::Current()->query.getAttachedNavMesh();
    const dtMeshTile& tile = *mesh.getTile(0);
    const auto point = [&](int inVertex) {
        const float* at = &tile.verts[inVertex * 3];
        return Vec3{at[0], at[1], at[2]};
    };
    // The outline's edges, each from the vertex where it starts, the floor on the same hand of each.
    std::map<int, int> next;
    float winding = 0;
    for (int p = 0; p < tile.header->polyCount; ++p) {
        const dtPoly& poly = tile.polys[p];
        for (int e = 0; e < poly.vertCount; ++e) {
            const int from = poly.verts[e], to = poly.verts[(e + 1) % poly.vertCount];
            if (p == 0) winding += glm::cross(point(from), point(to)).y;
            if (poly.neis[e] == 0) next[from] = to;
        }
    }
    std::map<int, int> previous;
    for (const auto& [from, to] : next) previous[to] = from;

    const auto way = [&](int inFrom, int inTo) { return Normalized(Flat(point(inTo) - point(inFrom))); };
    const auto turn = [&](int inVertex) {  // > 0 where the floor's outline turns round the floor, < 0 round a wall
        return glm::cross(way(previous.at(inVertex), inVertex), way(inVertex, next.at(inVertex))).y * winding;
    };
    const auto bend = [&](int inVertex) {  // the cosine of the turn; 1 where the outline runs straight on
        return next.contains(inVertex) && previous.contains(inVertex)
                   ? glm::dot(way(previous.at(inVertex), inVertex), way(inVertex, next.at(inVertex)))
                   : 1.0f;
    };
    const auto isBend = [&](int inVertex) { return bend(inVertex) < 0.99f; };
    const auto isSquare = [&](int inVertex) { return std::abs(bend(inVertex)) < 0.02f; };
    // The far end of a face, along the outline past the vertices that lie on its line.
    const auto faceEnd = [&](int inVertex, const std::map<int, int>& inOnward) {
        int end = inOnward.at(inVertex);
        for (int steps = 0; !isBend(end) && inOnward.contains(end) && steps < 64; ++steps) end = inOnward.at(end);
        return end;
    };

    std::vector<Pocket> pockets;
    for (const auto& [corner, to] : next) {
        if (!isSquare(corner) || turn(corner) <= 0) continue;
        const Vec3 in = way(previous.at(corner), corner), out = way(corner, to);
        const int ahead = faceEnd(corner, next), behind = faceEnd(corner, previous);
        const float aheadLength = glm::length(Flat(point(ahead) - point(corner)));
        const float behindLength = glm::length(Flat(point(behind) - point(corner)));
        // Pressed against the face ahead, the hero goes the way he came along the face behind, and the other way.
        // Round the short face's end the floor runs on beside the piece: not into the next wall, as round a pillar
        // in a room's corner.
        const auto isOpenPast = [&](int inEnd, const std::map<int, int>& inOnward) {
            return isSquare(inEnd) && turn(inEnd) < 0 &&
                   glm::length(Flat(point(faceEnd(inEnd, inOnward)) - point(inEnd))) >= 2 * inWidth;
        };
        if (aheadLength < inWidth && behindLength >= 2 * inWidth && isOpenPast(ahead, next))
            pockets.push_back({point(corner), in, -out, aheadLength});
        else if (behindLength < inWidth && aheadLength >= 2 * inWidth && isOpenPast(behind, previous))
            pockets.push_back({point(corner), -out, in, behindLength});
    }
    return pockets;
}

}  // namespace

// The hero held square against a wall's face that ends within his width, as the side of a corner pillar that stands
// out of a wall, goes along it round its end, as a person steps round a corner: in the pocket between such a pillar
// and the wall beside it, with the pillar faded before him, the stick held against the pillar or the wall held him
// there. Held square against the long wall, he stands against it.
TEST(DungeonStage, TheHeroHeldAgainstAShortFaceGoesRoundItsEndAndAgainstALongWallStands) {
    constexpr float Held = 1, Stood = 0.25f;
    int pockets = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}, {"Dungeon_Frost", 3002}, {"Dungeon_Forge", 4001}},
                  {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
                      LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // explained before
                      for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();
                      ioDriver.Run("wait 3");
                      AHeroActor& hero = *GameSceneManager::Instance().heroActor;
                      const float width = 2 * hero.Object().Get<NavAgent>()->radius;
                      const auto hold = [&](const Pocket& inPocket, const Vec3& inWay) {
                          hero.MoveEnforcePos(inPocket.corner);
                          ioDriver.Run("wait 0.1");
                          hero.aiStateData.joystickDir = inWay;  // as the stick steers him
                          ioDriver.Run(fmt::format("wait {}", Held));
                          hero.aiStateData.joystickDir = Vec3{0};
                          return glm::length(Flat(hero.Position() - inPocket.corner));
                      };
                      for (const Pocket& pocket : PocketsOfTheFloor(width)) {
                          ++pockets;
                          const float gone = hold(pocket, pocket.intoShort);
                          EXPECT_GT(gone, pocket.shortLength + width / 2)
                              << "held against a face " << pocket.shortLength << " long at " << pocket.corner.x << ", "
                              << pocket.corner.z << ", the hero stands " << gone << " off its corner, seed " << seed;
                          const float slid = hold(pocket, pocket.intoLong);
                          EXPECT_LT(slid, Stood)
                              << "held against the wall at " << pocket.corner.x << ", " << pocket.corner.z
                              << ", the hero goes " << slid << " along it, seed " << seed;
                      }
                  });
    EXPECT_GT(pockets, 100) << "the corner pillars leave pockets beside the walls in every dungeon";
}

// A hero with a key who walks into a chest by the keys opens it, from whichever of the eight ways and from whichever
// side of its middle he comes: wherever its box holds him, he stands within its volume. Each grade's chest is placed
// as a dungeon places its chests, turned as they are.
TEST(DungeonStage, EveryGradeOfChestOpensForAHeroWithAKeyWhoWalksIntoItByKeysFromEachWay) {
    constexpr float StartAway = 8, Against = 0.5f;  // beyond his own girth
    InEachDungeon(
        {{"Dungeon_Forge", 4000}, {"Dungeon_Crypt", 1000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // explained before
            for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();  // no foes
            ioDriver.Run("wait 3");
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            const float heroRadius = hero.Object().Get<CapsuleCollider>()->radius;
            int& keys = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
            StageBuilder& builder = StageBuilder::Instance();
            const Vec3 room = GameSceneManager::Instance().RoomFinder()->startRoomPos;
            for (const GameDefine::Grade grade : {GameDefine::Grade::Normal, GameDefine::Grade::Magic,
                                                  GameDefine::Grade::Hero, GameDefine::Grade::Legend}) {
                // Placed again, as the stage may place it, until open floor lies round it on most ways.
                ItemChest* chest = nullptr;
                const auto openWays = [&] {
                    int open = 0;
                    for (const auto& [way, toward] : EightWays())
                        open += NavSurface::Nearest(chest->Object().Position() - toward * StartAway, 0.5f).has_value();
                    return open;
                };
                for (int tries = 0; tries < 20 && (!chest || openWays() < 7); ++tries) {
                    builder.DeactiveScene();
                    builder.CreateChest({room}, {{}}, {grade});
                    for (ItemChest* each : World::FindAll<ItemChest>())
                        if (each->Object().IsShown()) chest = each;
                    ASSERT_TRUE(chest) << "seed " << seed;
                }
                const Vec3 middle = chest->Object().Position();
                int waysArrived = 0;
                for (const auto& [way, toward] : EightWays()) {
                    bool isArrived = false;
                    for (const float aside : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
                        const Vec3 across = Euler(0, 90, 0) * toward;
                        const auto start = NavSurface::Nearest(middle - toward * StartAway + across * aside, 0.5f);
                        if (!start) continue;
                        keys = 1;
                        chest->SetChest({});
                        hero.MoveEnforcePos(*start);
                        ioDriver.Run("wait 0.3");
                        bool isAgainst = false;
                        HoldKeys(ioDriver, way, 2.5f, [&] {
                            isAgainst =
                                isAgainst || GapToSolid(chest->Object(), hero.Position()) < heroRadius + Against;
                        });
                        if (!isAgainst) continue;
                        isArrived = true;
                        EXPECT_EQ(keys, 0)
                            << "walking " << way << " " << aside << " aside of its middle, the hero stands "
                            << "against " << chest->Object().name << " with a key and it stays shut, at "
                            << hero.Position().x - middle.x << ", " << hero.Position().z - middle.z << " of it, seed "
                            << seed;
                    }
                    waysArrived += isArrived;
                }
                EXPECT_GE(waysArrived, 6) << chest->Object().name << " was reached from too few ways, seed " << seed;
            }
        });
}

// A hero who walks into a chest with a key finds it open at the first touch, from each of the stick's eight ways and
// along lines that meet its middle, its sides and its corners, a chest turned on the floor as each one stands: it never
// waits for him to step off and come at it again.
TEST(DungeonStage, AChestOpensAtTheFirstTouchFromEverySideAndAtItsCorners) {
    constexpr float Touch = 1.9f;  // his middle this near the box, on the floor: his girth and the floor's grid
    int touches = 0;
    InEachDungeon(
        {{"Dungeon_Crypt", 1001}, {"Dungeon_Desert", 2000}}, {1, 2, 3}, [&](PlayDriver& ioDriver, uint64_t seed) {
            for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();  // no foes
            ioDriver.Run("wait 3");
            int& keys = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            for (ItemChest* chest : World::FindAll<ItemChest>()) {
                if (!chest->Object().IsShown()) continue;
                const SceneObject& box = *chest->Object().Find("Box");
                const Vec2 middle = FloorOf(box, 0).Center();
                const Vec3 middleAt = Vec3(box.WorldMatrix() * Vec4(middle.x, 0, middle.y, 1));
                for (const auto& [way, toward] : EightWays())
                    for (const float aside : {-4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
                        keys = 1;
                        chest->SetChest({});
                        const Vec3 aim = middleAt + Vec3{-toward.z, 0, toward.x} * aside;
                        hero.MoveEnforcePos(StageTools::WithinReach(aim, -toward * 9.0f));
                        ioDriver.Run("wait 0.5");
                        int tenth = 0, touchedAt = -1, openedAt = -1;
                        HoldKeys(ioDriver, way, 2.5f, [&] {
                            ++tenth;
                            if (touchedAt < 0 && GapToSolid(chest->Object(), hero.Position()) < Touch)
                                touchedAt = tenth;
                            if (openedAt < 0 && keys == 0) openedAt = tenth;
                        });
                        if (touchedAt < 0) continue;  // he walked by
                        ++touches;
                        EXPECT_TRUE(openedAt >= 0 && openedAt <= touchedAt + 1)
                            << "walking " << way << " " << aside << " aside of the middle of " << chest->Object().name
                            << " at " << middleAt.x << ", " << middleAt.z << ", seed " << seed << ": touched at "
                            << touchedAt * 0.1f << " s, opened at " << openedAt * 0.1f << " s";
                    }
            }
        });
    EXPECT_GT(touches, 400) << "the hero touched the chests too seldom";
}

// The map's jump to a seal stone leaves the hero within its reach: its button shows in the next frames, before he
// takes a step.
TEST(DungeonStage, TheJumpToASealStoneShowsItsButtonBeforeAStep) {
    int stones = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2, 3},
                  [&](PlayDriver& ioDriver, uint64_t seed) {
                      // No foe comes out to keep a stone shut.
                      for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();
                      ioDriver.Run("wait 1");
                      GameSceneManager& stage = GameSceneManager::Instance();
                      for (const Vec3& mark : stage.RoomFinder()->mindStonePos) {
                          stage.OnMoveHero(stage.RoomFinder()->startRoomPos);
                          ioDriver.Run("until gone OpenStoneButton");
                          stage.OnMoveHero(mark);
                          ioDriver.Run("wait 0.04");
                          SCOPED_TRACE(fmt::format("the stone at {:.0f}, {:.0f}, seed {}", mark.x, mark.z, seed));
                          EXPECT_NO_THROW(ioDriver.Run("expect OpenStoneButton"));
                          ++stones;
                      }
                  });
    EXPECT_GE(stones, 6);
}

// A hero turned away from a seal stone or the merchant by a foe near, who stays where he stands, is let in once the
// foe is dead, without a step out and back.
TEST(DungeonStage, AHeroTurnedAwayByAFoeIsLetInWhereHeStandsOnceTheFoeDies) {
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2001}}, {1, 2}, [](PlayDriver& ioDriver, uint64_t seed) {
        for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->Object().Hide();
        ioDriver.Run("wait 1");
        GameSceneManager& stage = GameSceneManager::Instance();
        RoomFinder& rooms = *stage.RoomFinder();
        ASSERT_FALSE(rooms.mindStonePos.empty());
        const Vec3 stone = rooms.mindStonePos.front();
        const int foeID = stage.stageTable->curseMonsterDic.begin()->first;
        for (const auto& [name, at, button] : {std::tuple{"the seal stone", stone, "OpenStoneButton"},
                                               {"the merchant", rooms.shopPos, "ShopOpenButton"}}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
            stage.OnMoveHero(rooms.startRoomPos);
            ioDriver.Run(fmt::format("until gone {}", button));
            AMonsterActor* foe = StageBuilder::Instance().CreateMonsterActor(at + Vec3{3, 0, 3}, foeID);
            ASSERT_NE(foe, nullptr);
            stage.OnMoveHero(at);
            ioDriver.Run("wait 1");
            EXPECT_THROW(ioDriver.Run(fmt::format("expect {}", button)), std::exception) << "a foe stands by";
            foe->DieActor();
            ioDriver.Run("wait 0.5");
            EXPECT_NO_THROW(ioDriver.Run(fmt::format("expect {}", button)));
        }
    });
}

// The loot that a chest spills pops up out of it and flies into the hero, among the sparks and glow of its opening:
// walked into from behind, where the spill rises between the camera and him, or from a side, he stays in view through
// it, for the drops and the sparks pass behind his figure, and the flying drops cast no shadow on him.
// Drawn over him, the twenty-one drops of a chest hid a third to nearly a half of him as it opened before him; with
// the drops behind him, the faded sparks and glow still washed over his face, and the drops' shadows darkened it by up
// to a fifth.
TEST(DungeonStage, TheLootAChestSpillsBeforeTheHeroPassesBehindHim) {
    constexpr double MostVeiled = 0.2;         // of his figure, by the drops alone; their shadows on him are left out
    constexpr double MostVeiledByGlow = 0.02;  // of his face, by the opening's sparks and glow
    constexpr double MostDarkened = 0.02;      // of his face's brightness, by the drops' shadows
    constexpr int Veil = 32;                   // a change of more than an eighth of a colour's range
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    int walked = 0;
    double mostSeenGlow = 0;
    InEachDungeon({{"Dungeon_Crypt", 1000}, {"Dungeon_Desert", 2000}}, {1}, [&](PlayDriver& ioDriver, uint64_t seed) {
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the walk
        for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
        ioDriver.Run("wait 3");
        AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        const SceneObject& face = *hero.Object().Find("Head");
        const SceneObject& lens = *World::FindObject("Lens");
        const Vec3 ahead = Normalized(Flat(lens.Forward())), right = Normalized(Flat(lens.Right()));
        const std::pair<const char*, Vec3> walks[] = {{"S", -ahead}, {"D", right}, {"A", -right}};
        int& keys = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
        std::vector<ItemChest*> chests = World::FindAll<ItemChest>();
        std::erase_if(chests, [](const ItemChest* inChest) { return !inChest->Object().IsShown(); });
        ASSERT_GE(chests.size(), 2u) << "seed " << seed;
        Renderer renderer(false);
        const auto shot = [&] { return renderer.Capture({640, 360}, 0); };
        // Each mesh's own setting, kept to be put back.
        std::map<MeshRenderer*, bool> casts;
        const auto setShadows = [&](const SceneObject& inObject, bool inCast) {
            for (MeshRenderer* mesh : inObject.GetAllInChildren<MeshRenderer>())
                mesh->castShadows = inCast && casts.try_emplace(mesh, mesh->castShadows).first->second;
        };
        // The opening's emitters, taken out of the picture by a layer that no camera of the stage shows.
        const auto showGlow = [](std::vector<std::pair<SceneObject*, Layer>>& ioGlow, bool inIsShown) {
            for (auto& [object, layer] : ioGlow) object->layer = inIsShown ? layer : Layer::Named("EditModel");
        };
        const auto changed = [](const Color32& inA, const Color32& inB) {
            return std::abs(inA.r - inB.r) > Veil || std::abs(inA.g - inB.g) > Veil || std::abs(inA.b - inB.b) > Veil;
        };
        const auto brightness = [](const Color32& inColor) { return double(inColor.r + inColor.g + inColor.b); };
        for (ItemChest* chest : chests | std::views::take(2)) {
            const Vec3 middle = chest->Object().Position();
            for (const auto& [key, way] : walks) {
                // A magic chest's spill: its weapon, then ten of gold and ten of cubes.
                chest->SetChest({1001, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
                keys = 1;
                hero.MoveEnforcePos(middle - way * 8.0f);
                ioDriver.Run("wait 2");  // the camera glides after him
                ioDriver.Run(fmt::format("down {}", key));
                for (int frame = 0; frame < 150 && keys > 0; ++frame) ioDriver.Run("wait 0.02");
                EXPECT_EQ(keys, 0) << chest->Object().name << " at " << middle.x << ", " << middle.z
                                   << " stays shut, walked into by " << key << ", seed " << seed;
                double most = 0, mostByGlow = 0, darkest = 0;
                for (int look = 0; look < 24 && keys == 0; ++look) {
                    ioDriver.Run(look == 0 ? "wait 0.02" : "wait 0.05");
                    const std::vector<DropItemObject*> drops = World::FindAll<DropItemObject>();
                    std::vector<std::pair<SceneObject*, Layer>> glow;
                    for (EffectChecker* effect : World::FindAll<EffectChecker>())
                        if (effect->Object().IsShown() && Distance(effect->Object().Position(), middle) < 0.5f)
                            for (ParticleEmitter* emitter : effect->Object().GetAllInChildren<ParticleEmitter>())
                                glow.emplace_back(&emitter->Object(), emitter->Object().layer);
                    const std::vector<Color32> lit = shot();  // as a player sees it
                    for (const DropItemObject* drop : drops) setShadows(drop->Object(), false);
                    const std::vector<Color32> unshaded = shot();
                    ShowMeshes(face, false);
                    const std::vector<Color32> faceless = shot();
                    ShowMeshes(face, true);
                    setShadows(hero.Object(), false);
                    const std::vector<Color32> glowing = shot();
                    showGlow(glow, false);
                    const std::vector<Color32> spilt = shot();
                    for (const DropItemObject* drop : drops) ShowMeshes(drop->Object(), false);
                    const std::vector<Color32> bare = shot();
                    ShowMeshes(hero.Object(), false);
                    const std::vector<Color32> empty = shot();
                    ShowMeshes(hero.Object(), true);
                    for (const DropItemObject* drop : drops)
                        ShowMeshes(drop->Object(), true), setShadows(drop->Object(), true);
                    setShadows(hero.Object(), true);
                    showGlow(glow, true);
                    int his = 0, veiled = 0, seenGlow = 0;
                    double faceLit = 0, faceUnshaded = 0;
                    int faceSeen = 0, faceGlow = 0;
                    for (size_t pixel = 0; pixel < bare.size(); ++pixel) {
                        seenGlow += changed(glowing[pixel], spilt[pixel]);
                        if (unshaded[pixel] != faceless[pixel])
                            faceLit += brightness(lit[pixel]), faceUnshaded += brightness(unshaded[pixel]), ++faceSeen,
                                faceGlow += changed(glowing[pixel], spilt[pixel]);
                        if (bare[pixel] == empty[pixel]) continue;
                        ++his;
                        veiled += changed(spilt[pixel], bare[pixel]);
                    }
                    if (his > 0) most = std::max(most, double(veiled) / his);
                    if (faceSeen > 0) mostByGlow = std::max(mostByGlow, double(faceGlow) / faceSeen);
                    if (faceUnshaded > 0) darkest = std::max(darkest, 1 - faceLit / faceUnshaded);
                    mostSeenGlow = std::max(mostSeenGlow, double(seenGlow) / double(bare.size()));
                }
                ioDriver.Run(fmt::format("up {}", key));
                walked += keys == 0;
                const std::string walk = fmt::format("the spill of {} at {}, {}, walked into by {}, seed {}",
                                                     chest->Object().name, middle.x, middle.z, key, seed);
                EXPECT_LT(most, MostVeiled) << walk;
                EXPECT_LT(mostByGlow, MostVeiledByGlow) << "by its sparks and glow, " << walk;
                EXPECT_LT(darkest, MostDarkened) << "his face in the drops' shadows, " << walk;
            }
        }
    });
    EXPECT_GE(walked, 10);
    EXPECT_GT(mostSeenGlow, 0.01) << "the sparks and glow of a chest's opening are seen round it";
}
