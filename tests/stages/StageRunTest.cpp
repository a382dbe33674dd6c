#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/cast/ADialogActor.h"
#include "actors/cast/AGoddessActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/ActorSkillBase.h"
#include "actors/events/AnimEvent.h"
#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/dialog/UIDialog.h"
#include "data/records/DungeonData.h"
#include "data/records/GamePlayInfo.h"
#include "data/records/WeaponData.h"
#include "data/services/EffectManager.h"
#include "data/tables/TConversation.h"
#include "data/tables/TStage.h"
#include "data/tables/TWeapon.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Widget.h"
#include "stages/GameSceneManager.h"
#include "stages/InGameCamera.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "stages/dungeon/EnemyBuildTrigger.h"
#include "stages/objects/InGameBuffStone.h"
#include "stages/objects/InGameMindStone.h"
#include "stages/objects/ItemChest.h"
#include "stages/objects/NextStagePortal.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "stages/theater/UISimpleConversation.h"
#include "stages/tutorial/GameSceneTutoManager.h"
#include "stages/tutorial/TutoMonsterBuilder.h"
#include "tests/engine/Inline.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/stages/HeroLeftInView.h"
#include "tests/stages/WalkByKeys.h"
#include "tests/ui/ScreenLayout.h"
#include "tests/ui/lobby/HeroOnScreen.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/bars/UIInGameBossHpHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"
#include "voxel/model/DefaultModel.h"

namespace {

/// The four boss arenas, by scene and stage row.
constexpr std::pair<const char*, int> BossArenas[] = {
    {"Boss_Crypt", 10000}, {"Boss_Desert", 10001}, {"Boss_Frost", 10002}, {"Boss_Forge", 10003}};

/// How the stage camera sees the hero. On a layer it sees through, what crosses a line from it to the point it keeps in
/// sight, to the points above and below that, or to those beside it and the one below, is drawn faint, and on a layer
/// on which things fade whole, so is all of the thing that such a piece belongs to; what crosses a line to his middle,
/// his feet or his sides beside them covers him.
struct SightOfTheHero {
    static constexpr float HalfWidth = 0.6f;  // of his body

    explicit SightOfTheHero(const Camera& inLens) : lens(inLens), eye(inLens.Object().Position()) {
        const Vec3 middle = *lens.keptInSight, feet = middle - Axis::Up * lens.keptBelow;
        fadedAlong = {middle, middle + Axis::Up * lens.keptAbove, feet};
        covered = fadedAlong;
        const Vec3 across = Normalized(glm::cross(middle - eye, Axis::Up));
        for (const Vec3& along : {middle, feet}) {
            covered.push_back(along + across * HalfWidth), covered.push_back(along - across * HalfWidth);
            if (lens.keptAside > 0)
                fadedAlong.push_back(along + across * lens.keptAside),
                    fadedAlong.push_back(along - across * lens.keptAside);
        }
        MeshRenderer::All().ForEach([&](const MeshRenderer& inPiece) {
            if (inPiece.mesh && inPiece.IsEnabled() && inPiece.Object().IsShown() &&
                lens.seeThroughWhole.Has(inPiece.Object().layer) && IsCrossed(BoxOf(inPiece), fadedAlong))
                fadedWholes.insert(&WholeOf(inPiece.Object()));
        });
    }
    /// The highest of a piece's parents that is on its layer with every one between.
    static const SceneObject& WholeOf(const SceneObject& inPiece) {
        const SceneObject* whole = &inPiece;
        while (whole->Parent() && whole->Parent()->layer == inPiece.layer) whole = whole->Parent();
        return *whole;
    }
    static Bounds BoxOf(const MeshRenderer& inPiece) {
        return inPiece.mesh->bounds.Transformed(inPiece.Object().WorldMatrix());
    }
    bool IsCrossed(const Bounds& inBox, std::span<const Vec3> inEnds) const {
        return std::ranges::any_of(
            inEnds, [&](const Vec3& inEnd) { return inBox.Crosses(eye, inEnd - Normalized(inEnd - eye) * 0.5f); });
    }
    bool Fades(const MeshRenderer& inPiece) const {
        const Layer layer = inPiece.Object().layer;
        return lens.seeThrough.Has(layer) &&
               (IsCrossed(BoxOf(inPiece), fadedAlong) ||
                (lens.seeThroughWhole.Has(layer) && fadedWholes.contains(&WholeOf(inPiece.Object()))));
    }
    bool Covers(const MeshRenderer& inPiece) const { return IsCrossed(BoxOf(inPiece), covered); }

    const Camera& lens;
    Vec3 eye;
    std::vector<Vec3> fadedAlong;
    std::vector<Vec3> covered;
    std::set<const SceneObject*> fadedWholes;
};

bool IsUnder(const SceneObject& inObject, const SceneObject& inParent) {
    for (const SceneObject* at = inObject.Parent(); at; at = at->Parent())
        if (at == &inParent) return true;
    return false;
}

/// A widget's box on the screen, from its bottom left.
Rect OnScreen(const Widget& inWidget) {
    const Rect box = inWidget.Object().GetInParents<Canvas>()->RectOf(inWidget);
    return Rect{box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
}

/// The stick or the button, what takes touches, that lies over the box, if one does.
std::optional<std::string> ControlOver(const Rect& inBox) {
    for (const Widget* widget : World::FindAll<Widget>()) {
        const Vec2 overlap = inBox.Intersection(OnScreen(*widget)).Size();
        if (widget->touchable && widget->Object().IsShown() && overlap.x > 0 && overlap.y > 0)
            return widget->Object().name;
    }
    return std::nullopt;
}

/// The plate of the run's purse, its gold or its keys at the top left of the screen, that lies over the box, if one
/// does.
std::optional<std::string> PursePlateOver(const Rect& inBox) {
    for (const char* name : {"GoldLabelPlate", "KeyLabelPlate"})
        if (const SceneObject* plate = World::FindObject(name); plate && plate->IsShown()) {
            const Vec2 overlap = inBox.Intersection(OnScreen(*plate->Get<Widget>())).Size();
            if (overlap.x > 0 && overlap.y > 0) return name;
        }
    return std::nullopt;
}

/// The control drawn over the box, if one is: the stick's touch zone, wider than its ring, counts only where the ring
/// is drawn.
std::optional<std::string> DrawnControlOver(const Rect& inBox) {
    for (const Widget* widget : World::FindAll<Widget>()) {
        const SceneObject* ring = widget->Object().name == "Joystick" ? widget->Object().Find("Base") : nullptr;
        const Vec2 overlap = inBox.Intersection(OnScreen(ring ? *ring->Get<Widget>() : *widget)).Size();
        if (widget->touchable && widget->Object().IsShown() && overlap.x > 0 && overlap.y > 0)
            return widget->Object().name;
    }
    return std::nullopt;
}

/// Where a thing lies in the picture. Every vertex counts, hidden or not: a portal that has yet to open shows where it
/// will stand.
Rect Pictured(const Camera& inCamera, const SceneObject& inThing) {
    Rect seen{Vec2{1e9f}, Vec2{-1e9f}};
    for (const MeshRenderer* renderer : inThing.GetAllInChildren<MeshRenderer>(true)) {
        if (!renderer->mesh) continue;
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec2 at{inCamera.WorldToScreen(Vec3{renderer->Object().WorldMatrix() * Vec4{vertex, 1}})};
            seen.min = glm::min(seen.min, at), seen.max = glm::max(seen.max, at);
        }
    }
    return seen;
}

/// The boxes of the shown pieces below an object, in the world; marks on the floor are left out.
std::vector<Bounds> PiecesInWorld(const SceneObject& inObject) {
    std::vector<Bounds> pieces;
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        if (box.Size().y >= 0.1f) pieces.push_back(box);
    }
    return pieces;
}

/// How far the hero's body keeps from a way out's trigger, along the floor: from his middle to the nearest point of its
/// box, less his girth. Below 0 he stands in it.
float ClearanceFrom(const AHeroActor& inHero, const SceneObject& inPortal) {
    const auto& box = *inPortal.Get<BoxCollider>();
    const Mat4& world = inPortal.WorldMatrix();
    Vec3 local = Vec3{glm::inverse(world) * Vec4{inHero.Position(), 1}} - box.center;
    local.y = 0;
    const float scale = glm::length(Vec3{world[0]});
    const float girth = inHero.Object().Get<CapsuleCollider>()->radius;
    return scale * glm::length(glm::max(glm::abs(local) - box.size / 2.0f, Vec3{0})) - girth;
}

/// Of a way out's points above the ground, how many the pieces of its yard hide from the camera, and how many there
/// are: a point is hidden where a piece stands on the line from the eye to just before it.
std::pair<int, int> HiddenPoints(const Camera& inCamera, const SceneObject& inPortal, const SceneObject& inYard) {
    const Vec3 eye = inCamera.Object().Position();
    const std::vector<Bounds> pieces = PiecesInWorld(inYard);
    int points = 0, hidden = 0;
    for (const MeshRenderer* renderer : inPortal.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec3 point{renderer->Object().WorldMatrix() * Vec4{vertex, 1}};
            if (point.y < 0.05f) continue;  // on the ground or under it, where nothing sees it
            const Vec3 end = point - Normalized(point - eye) * 0.3f;
            ++points;
            hidden += std::ranges::any_of(pieces, [&](const Bounds& inPiece) { return inPiece.Crosses(eye, end); });
        }
    }
    return {hidden, points};
}

/// Whether a shown health bar, or with it the name printed over it, lies over the box in the picture.
bool ABarLiesOver(const Rect& inBox, bool inWithName = true) {
    const auto isOver = [&](const Rect& inOther) {
        const Vec2 overlap = inBox.Intersection(inOther).Size();
        return overlap.x > 0 && overlap.y > 0;
    };
    return std::ranges::any_of(World::FindAll<UIActorHpHud>(), [&](const UIActorHpHud* inBar) {
        if (!inBar->Object().IsShown()) return false;
        Label& name = *inBar->Object().Find("ActorName")->Get<Label>();
        const Rect box = OnScreen(name);
        const Vec2 half = name.PrintedSize() * (box.Size() / name.size) / 2.0f;
        return isOver(OnScreen(*inBar->Object().Find("HpBar")->Get<Widget>())) ||
               (inWithName && !name.Text().empty() && isOver(Rect{box.Center() - half, box.Center() + half}));
    });
}

/// How many damage numbers, heals and state words float over the stage.
int FloatingWordsShown() {
    const auto shown = [](const auto& inAll) {
        return std::ranges::count_if(inAll, [](const auto* inOne) { return inOne->Object().IsShown(); });
    };
    return static_cast<int>(shown(World::FindAll<UIDamageHud>()) + shown(World::FindAll<UIHealHud>()) +
                            shown(World::FindAll<UIInGameStateHud>()));
}

/// Whether a shown bubble holds the line.
bool IsSaying(const std::string& inLine) {
    return std::ranges::any_of(World::FindAll<UISimpleConversationSlot>(), [&](const auto* inBubble) {
        const SceneObject* words = inBubble->Object().Find("Words");
        return inBubble->Object().IsShown() && words && words->Get<Label>()->Text() == inLine;
    });
}

/// Loads the tables and enters the tutorial, as a newcomer's first run would, on the driver's clock.
void StartTheTutorial(PlayDriver& ioRun) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    PlaySteps(ioRun, "wait 0.5");
    LocalPlayer::GamePlayInfo().loadStageID = 100001;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene("Tutorial");
    PlaySteps(ioRun, "until scene Tutorial; wait 1");
}

/// Enters the tutorial and plays its first two yards through, each talk skipped by inSkip: the hero goes on into the
/// over-skill yard.
void PlayThroughTheFirstYards(PlayDriver& ioRun, std::string_view inSkip) {
    StartTheTutorial(ioRun);
    PlaySteps(ioRun, fmt::format("{}; walk into Portal1; {}", inSkip, inSkip));
    PlaySteps(ioRun, fmt::format("walk to AttackSpawn1; fight for 20; walk into Portal2; {}", inSkip));
}

/// Plays through the first three yards as PlayThroughTheFirstYards and the over skill's, into the chain yard, and reads
/// its talk; the yard's step is for the caller to check.
GameSceneTutoManager& IntoTheChainYard(PlayDriver& ioRun, std::string_view inSkip) {
    PlayThroughTheFirstYards(ioRun, inSkip);
    PlaySteps(ioRun, fmt::format("press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {}", inSkip));
    return dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
}

/// Loads the tables of a game just launched and enters a shipped stage scene on the driver's clock, as a player would
/// come to it from the lobby.
void EnterOnAFreshGame(PlayDriver& ioRun, const std::string& inScene, int inStageID) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    PlaySteps(ioRun, "wait 0.5");
    LocalPlayer::GamePlayInfo().loadStageID = inStageID;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene(inScene);
    PlaySteps(ioRun, "until scene " + inScene);
}

/// Enters a boss arena on a fresh game, with the game and the driver drawing from inSeed, walks the hero into the boss
/// room and skips the advent's talk.
void IntoTheBossRoom(PlayDriver& ioRun, uint64_t inSeed, const std::string& inScene, int inStageID) {
    Random::Seed(inSeed);
    EnterOnAFreshGame(ioRun, inScene, inStageID);
    PlaySteps(ioRun,
              "wait 1; down W; until shown Band; up W; until shown Window/SkipButton; tap Window/SkipButton; "
              "until gone Window/SkipButton; wait 1");
}

/// While it lives, no piece of the scene casts a shadow: a part that is hidden to find where the hero stands on the
/// screen would take its shadow with it.
class WithoutShadows {
public:
    WithoutShadows() {
        MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
            if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
        });
    }
    ~WithoutShadows() {
        for (MeshRenderer* piece : shading) piece->castShadows = true;
    }

private:
    std::vector<MeshRenderer*> shading;
};

/// A run that enters a shipped stage scene, as the lobby or a portal would send it there.
class StageRun : public testing::Test {
protected:
    /// Loads the tables, once.
    void Launch() {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
    }

    GameSceneManager& Enter(const std::string& inScene, int inStageID) {
        Launch();
        LocalPlayer::GamePlayInfo().loadStageID = inStageID;
        LocalPlayer::Run().DungeonStart();
        World::LoadScene(inScene);
        Play("until scene " + inScene + "; wait 1");
        return GameSceneManager::Instance();
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    /// Enters the tutorial and skips its first talk, its foes stilled and its ways out put away, that none carry the
    /// hero off: the yards are his to walk about.
    AHeroActor& IntoTheStillYards() {
        GameSceneManager& stage = Enter("Tutorial", 100001);
        Play("until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton");
        for (const AMonsterActor* foe : World::FindAll<AMonsterActor>()) foe->AiController()->SetEnabled(false);
        for (SceneObject* root : World::Roots())
            if (root->name.starts_with("Portal")) root->SetActive(false);
        return *stage.heroActor;
    }

    /// Walks the hero by each set of keys, held for that long, and stops him, and looks at him walking and come to a
    /// stop; a look is told which keys and which of the two.
    using Walks = std::vector<std::vector<std::string>>;
    void WalkAndStop(const Walks& inWalks, float inWalkTime, const std::function<void(const std::string&)>& inLook) {
        for (const std::vector<std::string>& keys : inWalks) {
            std::string down, up, name;
            for (const std::string& key : keys) down += "down " + key + "; ", up += "up " + key + "; ", name += key;
            Play(fmt::format("{}wait {}", down, inWalkTime));
            inLook(name + " walking");
            Play(up + "wait 1.5");
            inLook(name + " come to a stop");
        }
    }

    /// How much of the second box the first covers.
    static float CoveredShare(const Rect& inOver, const Rect& inUnder) {
        const Vec2 overlap = glm::max(inOver.Intersection(inUnder).Size(), Vec2{0});
        return overlap.x * overlap.y / std::max(inUnder.Size().x * inUnder.Size().y, 1.0f);
    }

    /// A grown hero, quick on his feet so that the goddess trails far behind him, fights through the stage with the
    /// bot: her body keeps clear of the panels at the top left and crosses him only for a moment as he dashes and
    /// turns past her. Then, set far behind him under the panels, she flies after him in view.
    void ExpectTheGoddessInViewAsAGrownHeroFights(const std::string& inScene, int inStageID) {
        constexpr float MostHidden = 0.08f;   // of her box, by the panels
        constexpr int MostFramesOverHim = 8;  // with a quarter of him or more covered
        Launch();
        int type = 0;
        for (int& level : LocalPlayer::Account().cubeGrowthLevel)
            level = std::array{20, 10, 10, 20, 20, 10, 10}[type++];
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds the fight
        GameSceneManager& stage = Enter(inScene, inStageID);
        Play("wait 3");
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        const SceneObject& goddess = stage.goddessActor->Object();
        Rect panels{Vec2{1e9f}, Vec2{-1e9f}};
        for (const char* name : {"HpBar", "SteminaBar", "GoldLabelPlate", "KeyLabelPlate"}) {
            const SceneObject* panel = World::FindObject(name);
            ASSERT_TRUE(panel && panel->Get<Widget>()) << name;
            const Rect box = OnScreen(*panel->Get<Widget>());
            panels.min = glm::min(panels.min, box.min), panels.max = glm::max(panels.max, box.max);
        }
        const auto isThisStage = [at = &stage] { return &GameSceneManager::Instance() == at; };
        int frames = 0, hidden = 0, overHim = 0, longestOverHim = 0;
        float worstHidden = 0;
        driver.afterFrame = [&] {
            if (!isThisStage()) return;
            ++frames;
            const Rect her = MeshesOnScreen(lens, goddess), hero = MeshesOnScreen(lens, stage.heroActor->Object());
            const float under = CoveredShare(panels, her);
            hidden += under > MostHidden, worstHidden = std::max(worstHidden, under);
            overHim = CoveredShare(her, hero) > 0.25f ? overHim + 1 : 0;
            longestOverHim = std::max(longestOverHim, overHim);
        };
        Play("fight for 40");
        EXPECT_GT(frames, 30 * 60);
        EXPECT_EQ(hidden, 0) << "she hides behind a panel at the top left, up to " << worstHidden;
        EXPECT_LE(longestOverHim, MostFramesOverHim) << "she covers the hero";
        ASSERT_TRUE(isThisStage());
        const float depth = Distance(lens.Object().Position(), stage.heroActor->hudTransform->Position());
        stage.goddessActor->Object().SetPosition(
            lens.ViewportToWorld({(panels.min + panels.max) / 2.0f / ScreenSize, depth}));
        frames = hidden = 0, worstHidden = 0;
        Play("down S; down D; wait 1.5; up S; up D; wait 0.5");  // he runs on away from her
        driver.afterFrame = nullptr;
        EXPECT_LE(hidden, 3) << "trailing him, she hides behind a panel, up to " << worstHidden;
    }

    /// Walks into the boss room of the arena entered and skips the advent's talk; the boss then stays where he is put.
    AMonsterActor& FaceTheStilledBoss() {
        Play(
            "down W; until shown Band; up W; until shown Window/SkipButton; tap Window/SkipButton; "
            "until gone Window/SkipButton; wait 1");
        AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
        boss.AiController()->SetEnabled(false);
        return boss;
    }

    /// The hero walked into the arena entered, past dying, with the leap onto a foe; the boss stilled.
    struct FightToLeapIn {
        AHeroActor& hero;
        AMonsterActor& boss;
        SkillPtr leap;
    };
    FightToLeapIn EnterToLeap(const std::string& inScene, int inStageID) {
        constexpr int LeapSlam = 10003;
        AHeroActor& hero = *Enter(inScene, inStageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
        return {hero, boss, hero.unitSkill->FindSKillData(LeapSlam)};
    }

    /// Sets the stilled boss down at inBossAt, the arena's middle unless told, facing inBossFacing and the hero at
    /// inHeroAt facing inHeroFacing, lets them settle, and has the boss, his mind on the hero, start the skill at once.
    void StartTheBossSkill(AMonsterActor& ioBoss, const SkillPtr& inSkill, const Vec3& inBossFacing, AHeroActor& ioHero,
                           const Vec3& inHeroAt, const Vec3& inHeroFacing, const Vec3& inBossAt = Vec3{0}) {
        ioBoss.AiController()->SetEnabled(false);
        ioBoss.Object().SetPosition(inBossAt);
        ioBoss.Object().SetRotation(LookRotation(inBossFacing));
        ioHero.Object().SetPosition(inHeroAt);
        ioHero.Object().SetRotation(LookRotation(inHeroFacing));
        Play("wait 2");
        ioBoss.AiController()->SetEnabled(true);
        ioBoss.SetTargetEnemy(&ioHero);
        while (!ioBoss.AiController()->RequestedName().empty()) Engine::Step();
        inSkill->currentCoolTime = inSkill->coolTime;
        ioBoss.EnforceStartSkill(inSkill);
    }

    /// In each boss arena, entered with a window open, walked into and the boss stilled: inLook there.
    void InEachStilledArena(const std::function<void(const char*, AHeroActor&, AMonsterActor&)>& inLook) {
        if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
        for (const auto& [scene, stageID] : BossArenas) {
            AHeroActor& hero = *Enter(scene, stageID).heroActor;
            inLook(scene, hero, FaceTheStilledBoss());
        }
    }

    /// Sets the hero down at a place of the arena, facing the boss set where it is from him, and lets the view settle.
    void StandAt(AHeroActor& ioHero, AMonsterActor& ioBoss, const Vec3& inSpot, const Vec3& inToBoss) {
        ioBoss.Object().SetPosition(inSpot + inToBoss);
        ioHero.Object().SetPosition(inSpot);
        ioHero.Object().SetRotation(LookRotation(inToBoss));
        Play("wait 3");
    }

    static void Kill(AHeroActor& ioHero) {
        ioHero.isImmune = false;  // as it is while it shows up
        ioHero.TakeDamage(ioHero.CurrentHp() + 1, GameDefine::Damage::Normal);
        ASSERT_TRUE(ioHero.IsDie());
    }

    void FallNearThePortal(bool isStruckOnTheThreshold);
    void ClearTheFirstDungeon(bool isFirstClear);
    void FallBeforeTheBoss(bool isBossDead);

    PlayDriver driver{Application::DataFolder(), 1};
};

}  // namespace

TEST_F(StageRun, APortalTakenTwiceLeadsToTheNextStageAndNoFurther) {
    GameSceneManager& first = Enter("Dungeon_Crypt", 1000);
    const Ref<GameSceneManager> firstHub = &first;
    SceneObject& portal = World::Find<NextStagePortal>()->Object();

    first.EnterNextStagePortal(portal);
    first.EnterNextStagePortal(portal);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1001);

    Play("wait 2.5");
    ASSERT_FALSE(firstHub) << "the stage was not left";
    ASSERT_NE(GameSceneManager::Instance().stageTable, nullptr);
    EXPECT_EQ(GameSceneManager::Instance().stageTable->id, 1001);
}

/// Falls on the first dungeon stage, before or just after stepping into the portal, and plays on for a while.
void StageRun::FallNearThePortal(bool isStruckOnTheThreshold) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    const Ref<GameSceneManager> hub = &stage;
    AHeroActor& hero = *stage.heroActor;
    SceneObject& portal = World::Find<NextStagePortal>()->Object();

    if (!isStruckOnTheThreshold) Kill(hero);
    stage.EnterNextStagePortal(portal);
    if (isStruckOnTheThreshold) Kill(hero);
    if (!isStruckOnTheThreshold) {
        EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1000);
    }

    Play("wait 6");  // the slow motion of a death stretches the portal's second
    ASSERT_TRUE(hub) << "the scene changed under the fail window";
    // The hero fell within the first two seconds of the stage: the back key stays locked all the same.
    EXPECT_TRUE(hub->disableBackKey);
}

TEST_F(StageRun, ADeadHeroCannotStepIntoThePortal) {
    FallNearThePortal(false);
}

TEST_F(StageRun, AHeroStruckDownInThePortalsSecondStaysForTheFailWindow) {
    FallNearThePortal(true);
}

TEST_F(StageRun, AChangeOfCameraModeEndsTheShakeWhereTheCameraRests) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    const SceneObject& lens = *World::FindObject("Lens");

    stage.ShakeCamera(1, 10);
    Play("wait 0.2");
    ASSERT_NE(lens.LocalPosition(), Vec3{0});

    stage.inGameCamera->SetBaiscCamera(stage.heroActor->Object(), false);
    EXPECT_EQ(lens.LocalPosition(), Vec3{0});
    Play("wait 0.2");
    EXPECT_EQ(lens.LocalPosition(), Vec3{0});
}

TEST_F(StageRun, ABossStageThatNamesNoBossStillStartsTheFightAfterItsAdvent) {
    Launch();
    auto& row = const_cast<TStage&>(*LocalPlayer::TableManager().stageData[10000]);
    const auto shipped = row.monsterRateDatas;
    row.monsterRateDatas = {{{101, 100}}};

    {
        const LoggedErrors errors;
        GameSceneManager& stage = Enter("Boss_Crypt", 10000);
        EXPECT_NE(errors.text.find("10000 : 보스 아이디가 없습니다"), std::string::npos) << errors.text;

        AHeroActor& hero = *stage.heroActor;
        stage.OnBossStageEnter();
        EXPECT_FALSE(hero.AiController()->IsEnabled());
        Play("until shown SkipButton; tap SkipButton; wait 0.5");
        EXPECT_TRUE(hero.AiController()->IsEnabled()) << "the fight never started";
    }
    row.monsterRateDatas = shipped;
}

TEST_F(StageRun, ABossThatWanderedOffTurnsToTheHeroForItsAdvent) {
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
    boss.FacePoint(boss.Position() + Vec3{0, 0, 100});  // its back to the way in
    stage.OnBossStageEnter();
    const Vec3 toHero = Normalized(Flat(stage.heroActor->Position() - boss.Position()));
    EXPECT_GT(glm::dot(Flat(boss.Object().Forward()), toHero), 0.99f);
}

TEST_F(StageRun, TheAdventPlaysWithoutTheBattleScreenWhichComesBackForTheFight) {
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    const Camera& battleScreen = *UIInGameManager::Instance().uiCamera;
    const Widget& stick = *World::FindObject("Joystick")->Get<Widget>();
    stage.OnBossStageEnter();
    Play("until shown SkipButton");
    EXPECT_FALSE(battleScreen.IsLive()) << "the controls and the boss's marks show round the advent";
    EXPECT_FALSE(TouchRouter::ScreenPointOf(stick));
    Play("tap SkipButton; wait 0.5");
    EXPECT_TRUE(stage.heroActor->AiController()->IsEnabled());
    EXPECT_TRUE(battleScreen.IsLive());
    EXPECT_TRUE(TouchRouter::ScreenPointOf(stick));
}

TEST_F(StageRun, AConversationGroupThatTheTableLacksIsLoggedAndEndsAtOnce) {
    Enter("Dungeon_Crypt", 1000);
    const LoggedErrors errors;
    int ends = 0;
    TheaterManager::Instance().SetModelDialog(TheaterManager::GroupLines(999999), true, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_NE(errors.text.find("999999"), std::string::npos) << errors.text;
    EXPECT_EQ(World::FindObject("Window"), nullptr) << "the window stays up";
}

TEST_F(StageRun, AConversationThatReplacesAnotherKeepsItsLinesAndItsEnd) {
    Enter("Dungeon_Crypt", 1000);
    TConversation silent;  // moves on by itself after a second
    TConversation first;
    first.conversation_1 = "First";
    TConversation second;
    second.conversation_2 = "Second";
    TheaterManager& theater = TheaterManager::Instance();

    int formerEnds = 0;
    int ends = 0;
    theater.SetModelDialog({&silent, &silent}, true, [&] { ++formerEnds; });
    Play("wait 0.5");
    theater.SetModelDialog({&first, &second}, true, [&] { ++ends; });
    const Label& line = *World::FindObject("Line")->Get<Label>();
    Play("wait 1.5");
    EXPECT_EQ(line.Text(), "First") << "the former line's second moved the new conversation on";

    Play("until shown NextButton; tap NextButton");
    EXPECT_EQ(line.Text(), "Second");
    Play("until shown NextButton; tap NextButton");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(formerEnds, 0);
}

// The balloon's tail points at the side that speaks, and a line told over an empty side, as the ending's narration
// on black, has no tail pointing at nothing.
TEST_F(StageRun, TheBalloonsTailPointsAtTheSpeakerAndANarratorsLineHasNone) {
    Enter("Dungeon_Crypt", 1000);
    TConversation narration;
    narration.conversation_1 = "That night";
    TConversation hero = narration;
    hero.modelID_1 = GameDefine::CustomModelID;
    TConversation answer;
    answer.modelID_1 = GameDefine::CustomModelID;
    answer.modelID_2 = GameDefine::CustomModelID;
    answer.conversation_2 = "Yes";
    TheaterManager::Instance().SetModelDialog({&narration, &hero, &answer}, true, [] {});
    const SceneObject& back = *World::FindObject("BalloonBack");
    ASSERT_NE(back.Find("Tail"), nullptr);
    const SceneObject& tail = *back.Find("Tail");
    EXPECT_FALSE(tail.IsActive()) << "the narrator's line";
    Play("until shown NextButton; tap NextButton");
    EXPECT_TRUE(tail.IsActive()) << "the first speaker's line";
    EXPECT_GT(back.LocalScale().x, 0);
    Play("until shown NextButton; tap NextButton");
    EXPECT_TRUE(tail.IsActive()) << "the second speaker's line";
    EXPECT_LT(back.LocalScale().x, 0) << "the tail points at the second speaker";
}

// In every talk the hero is seen as the player dressed him: the sprout and the moustache he wears in a fight stand on
// his close-up too, seen by the window's camera, and go when the side shows someone else, though of the hero's skin.
// The ending's hero wears them as well.
TEST_F(StageRun, TheHeroWearsWhatThePlayerPutOnHimInATalksCloseUpAndInTheEnding) {
    constexpr std::pair<GameDefine::AccType, int> Worn[] = {{GameDefine::AccType::Head, 1021},
                                                            {GameDefine::AccType::Head2, 2003}};
    const auto dress = [&] {
        AccountData& account = LocalPlayer::Account();
        for (const auto& [socket, accID] : Worn) {
            if (!account.accCollections.contains(accID)) account.AddAccCollection(accID);
            account.equipAcc[socket] = accID;
        }
    };
    const auto isBelow = [](const SceneObject& inObject, const SceneObject& inRoot) {
        for (const SceneObject* up = inObject.Parent(); up; up = up->Parent())
            if (up == &inRoot) return true;
        return false;
    };
    // What each socket shows on the figure, all of it drawn by the camera.
    const auto seenOn = [&](const AActorBase& inFigure, const Camera& inLens) {
        std::vector<std::string> seen;
        for (const auto& [socket, accID] : Worn) {
            const SceneObject* acc = inFigure.defaultModel->WornAcc(socket);
            if (!acc || !acc->IsShown() || !isBelow(*acc, inFigure.Object())) continue;
            const auto pieces = acc->GetAllInChildren<MeshRenderer>();
            if (!pieces.empty() && std::ranges::all_of(pieces, [&](const MeshRenderer* inPiece) {
                    return inLens.layers.Has(inPiece->Object().layer);
                }))
                seen.push_back(acc->name);
        }
        return seen;
    };
    const std::vector<std::string> both = {"Acc/Sprout", "Acc/Moustache"};

    Enter("Dungeon_Crypt", 1000);
    dress();
    TConversation hero;
    hero.modelID_1 = GameDefine::CustomModelID;
    hero.conversation_1 = "I wear them still.";
    TConversation stranger;  // the hero's skin, worn by another
    stranger.modelID_1 = LocalPlayer::GamePlayInfo().unitData->equipModelID;
    stranger.conversation_1 = "Not I.";
    TheaterManager::Instance().SetModelDialog({&hero, &stranger, &hero}, true, [] {});
    const Camera& window = *World::FindObject("SpeakerCamera")->Get<Camera>();
    const AActorBase& speaker = *World::FindObject("Speaker1")->Get<ADialogActor>();
    EXPECT_EQ(seenOn(speaker, window), both) << "the hero's close-up";
    Play("until shown NextButton; tap NextButton");
    EXPECT_EQ(seenOn(speaker, window), std::vector<std::string>{}) << "another with the hero's skin";
    Play("until shown NextButton; tap NextButton");
    EXPECT_EQ(seenOn(speaker, window), both) << "the hero again";

    Launch();
    dress();
    LocalPlayer::GamePlayInfo().loadStageID = 10004;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene("Ending");
    Play("until scene Ending; wait 1");
    EXPECT_EQ(seenOn(*World::FindObject("Kid")->Get<ADialogActor>(), *World::FindObject("Lens")->Get<Camera>()), both)
        << "the ending's hero";
}

// An aura that the hero wears goes round him in a talk's close-up as it does in a fight, but behind his figure: its
// hearts, flakes, embers and sparks never cross his face. Drawn over him, a heart as big as his eye hid his nose.
TEST_F(StageRun, AnAuraTheHeroWearsGoesRoundHisFaceInATalksCloseUpNeverOverIt) {
    constexpr double MostVeiled = 0.01;  // of his face's pixels, at any look
    constexpr int Veil = 24;             // a change of nearly a tenth of a colour's range
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Enter("Dungeon_Crypt", 1000);
    TConversation line;
    line.modelID_1 = GameDefine::CustomModelID;
    line.conversation_1 = "Round and round.";
    Renderer renderer(false);
    const std::vector<const TAcc*> auras = Auras();
    for (const TAcc* row : auras) {
        PutOn(*row);
        TheaterManager::Instance().SetModelDialog({&line}, true, [] {});
        Play("until shown NextButton");
        const SceneObject* speaker = World::FindObject("Speaker1");
        ASSERT_TRUE(speaker && speaker->Find("Head"));
        const SceneObject& head = *speaker->Find("Head");
        SceneObject* aura = speaker->Get<ADialogActor>()->defaultModel->WornAcc(GameDefine::AccType::Effect);
        ASSERT_TRUE(aura) << row->accModelPath;
        double most = 0;
        for (int look = 0; look < 20; ++look) {  // one round of the hearts' and flakes' orbit
            Play("wait 0.2");
            const AuraLook seen = LookAtAura(renderer, *aura, head);
            int face = 0;
            most = std::max(most, ShareVeiled(seen.worn, seen.bare, seen.headless, Veil, &face));
            ASSERT_GT(face, 400) << "his face is out of the picture";
        }
        EXPECT_LT(most, MostVeiled) << row->accModelPath << " over his face";
        Play("tap NextButton; wait 0.3");
    }
    EXPECT_GE(auras.size(), 5u);
}

// In a fight an aura goes round the hero as in a talk's close-up: its hearts, flakes, embers and sparks pass behind his
// figure at the front of their circle, never across his face or body, and are still seen round him. Drawn over him, the
// hearts and flakes crossed his face at the front of each round.
TEST_F(StageRun, AnAuraTheHeroWearsInAFightGoesRoundHimNeverOverHim) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    for (EnemyBuildTrigger* group : World::FindAll<EnemyBuildTrigger>()) group->Object().Hide();  // no foes
    AHeroActor& hero = *stage.heroActor;
    ExpectEachAuraRoundTheHeroNeverOverHim(hero, [&] { Play("wait 0.2"); });
}

// A talk's balloon pops up as each line comes, but its letters come only once it stands still: each is typed where the
// whole line will stand, and none moves after it has come.
TEST_F(StageRun, ATalksLettersComeWhereTheyStayOnceTheBalloonHasGrown) {
    Enter("Dungeon_Crypt", 1000);
    TConversation first;
    first.modelID_1 = GameDefine::CustomModelID;
    first.conversation_1 =
        "A blessing stone! Break it and for three minutes you earn half again the gold and experience.";
    TConversation second;
    second.modelID_2 = GameDefine::CustomModelID;
    second.conversation_2 = "Then I break it.";
    TheaterManager::Instance().SetModelDialog({&first, &second}, true, [] {});
    Label& line = *World::FindObject("Line")->Get<Label>();
    const auto nextShown = [] {
        const SceneObject* next = World::FindObject("NextButton");
        return next && next->IsShown();
    };
    for (const TConversation* said : {&first, &second}) {
        std::vector<Rect> typed;
        for (int frame = 0; frame < 600 && !nextShown(); ++frame) {
            if (line.shownLetters != 0) typed.push_back(TextOnCanvas(line));
            Play("wait 0.02");
        }
        ASSERT_TRUE(nextShown());
        ASSERT_FALSE(typed.empty());
        const Rect stands = TextOnCanvas(line);
        for (const Rect& box : typed) {
            EXPECT_NEAR(box.min.x, stands.min.x, 0.5f) << said->conversation_1 << said->conversation_2;
            EXPECT_NEAR(box.min.y, stands.min.y, 0.5f) << said->conversation_1 << said->conversation_2;
            EXPECT_NEAR(box.max.x, stands.max.x, 0.5f) << said->conversation_1 << said->conversation_2;
        }
        Play("tap NextButton");
    }
}

TEST_F(StageRun, OnlyALivingMonsterCloseByKeepsAStoneShut) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    InGameBuffStone& stone = *World::Find<InGameBuffStone>();
    Collider& hero = *stage.heroActor->Object().Get<Collider>();
    const auto isOpen = [] { return World::FindObject("BuffStoneButton") != nullptr; };

    AMonsterActor& monster =
        *StageBuilder::Instance().CreateMonsterActor(stone.Object().Position() + Vec3{10, 0, 0}, 101);
    Play("wait 0.1");
    stone.OnTriggerEnter(hero);
    EXPECT_FALSE(isOpen()) << "a monster 10 units away";
    stone.OnTriggerExit(hero);

    monster.isImmune = false;
    monster.TakeDamage(monster.CurrentHp() + 1, GameDefine::Damage::Normal);
    ASSERT_TRUE(monster.IsDie());
    stone.OnTriggerEnter(hero);
    EXPECT_TRUE(isOpen()) << "a dead monster 10 units away";
    stone.OnTriggerExit(hero);
    EXPECT_FALSE(isOpen());
}

TEST_F(StageRun, ThePoolHandsAnIdleMonsterOutOnceAndNothingForAnUnknownUnit) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    StageBuilder& builder = StageBuilder::Instance();
    const Vec3 at = stage.heroActor->Position() + Vec3{0, 0, 10};
    {
        const LoggedErrors errors;
        EXPECT_EQ(builder.CreateMonsterActor(at, 999999), nullptr);
    }

    AMonsterActor* boss = builder.CreateMonsterActor(at, 1000001);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(builder.GetBossActor(), boss);
    builder.DeactiveScene();  // as when the boss falls: the arena is emptied first
    EXPECT_EQ(builder.GetBossActor(), nullptr);
    EXPECT_TRUE(builder.activeAnemyActors.empty());
    builder.DeactiveMonsterActor(boss);  // then its own death hands it back

    AMonsterActor* first = builder.CreateMonsterActor(at, 101);
    AMonsterActor* second = builder.CreateMonsterActor(at, 101);
    EXPECT_EQ(first, boss) << "the idle one is not reused";
    EXPECT_NE(second, first);
    EXPECT_EQ(builder.activeAnemyActors.size(), 2u);
}

// A foe that stands right between the view and the hero in a dungeon, or before him and to one side, is drawn solid
// round him, and he whole before it: a wolf that bit him there hid all of him but a hit flash. So is a corridor's
// falling weight, fallen onto its plate before him: it hid all of him but his sword.
TEST_F(StageRun, AFoeOrATrapBeforeTheHeroInADungeonLeavesHimInView) {
    // Of his pixels, the ring round his feet among them, on which a foe stands; a wolf or a skeleton there left half of
    // him, the dark knight a third, a skeleton knight an eighth.
    constexpr double LeastLeft = 0.9;
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    StageBuilder& builder = StageBuilder::Instance();
    AHeroActor& hero = *stage.heroActor;
    const Vec3 spot = hero.Position();
    const Vec3 toView = Normalized(Flat(World::FindObject("Lens")->Position() - spot));
    const Vec3 aside = glm::cross(Axis::Up, toView);
    // Measured without shadows: a foe's on him is no cover.
    const auto shareLeft = [&](const SceneObject& inFoe, const char* inPart = nullptr) {
        std::vector<MeshRenderer*> shading;
        MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
            if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
        });
        const double left = HeroShareLeftInView(inFoe, inPart);
        for (MeshRenderer* piece : shading) piece->castShadows = true;
        return left;
    };
    // A wolf, a skeleton, the forge's dark knight and a skeleton knight.
    for (const int unit : {103, 101, 403, 105})
        for (const auto& [where, offset] :
             {std::pair{"right before him", toView * 1.4f}, {"before him and aside", toView * 1.2f + aside * 0.8f}}) {
            AMonsterActor& foe = *builder.CreateMonsterActor(spot + offset, unit);
            Play("wait 2");
            foe.AiController()->SetEnabled(false);
            foe.Object().SetPosition(spot + offset);
            foe.Object().SetRotation(LookRotation(-offset));
            hero.Object().SetPosition(spot);
            hero.Object().SetRotation(LookRotation(offset));
            Play("wait 0.5");
            EXPECT_GT(shareLeft(foe.Object()), LeastLeft) << "unit " << unit << " " << where;
            builder.DeactiveMonsterActor(&foe);
        }
    // The weight lies down on its plate, its middle 2.5 units before his, the far edge of the plate under his feet: of
    // him his body, as his ring on the floor lies under the plate.
    for (const auto& [where, offset] :
         {std::pair{"right before him", toView * 2.5f}, {"before him and aside", toView * 2.5f + aside * 1.5f}}) {
        SceneObject& trap = StageTools::Spawn("InGameObject/TrapActorMace", spot + offset);
        trap.Find("Mace")->SetLocalPosition(Vec3{0});
        hero.Object().SetPosition(spot);
        Play("wait 0.5");
        EXPECT_GT(shareLeft(trap, "Root"), LeastLeft) << "the falling weight " << where;
        trap.Destroy();
    }
    // What a foe sets down to fight for him, as a cultist's fire totem, stands with the foes.
    AMonsterActor& cultist = *builder.CreateMonsterActor(spot + toView * 12.0f + aside * 6.0f, 404);
    Play("wait 2");
    cultist.AiController()->SetEnabled(false);
    auto setDown = std::make_shared<AnimAttackEvent>();
    setDown->prefab = "EnemyTotem";
    setDown->scale = Vec3{1};
    for (const auto& [where, offset] :
         {std::pair{"right before him", toView * 1.4f}, {"before him and aside", toView * 1.2f + aside * 0.8f}}) {
        AttackCollider& totem =
            *AttackManage::Instance().AttackToEnemy(std::make_shared<GameStruct::HitData>(&cultist, setDown, 1, 0));
        totem.Object().SetPosition(spot + offset);
        hero.Object().SetPosition(spot);
        Play("wait 0.5");
        EXPECT_GT(shareLeft(totem.Object()), LeastLeft) << "the cultist's totem " << where;
        totem.Object().Hide();
    }
    builder.DeactiveMonsterActor(&cultist);
    // The weight raised over a chest he stands behind, on the line from the camera to his middle: kept behind him, it
    // is drawn over none of him, the legs the chest's box hides included. Drawn over those, it took a twentieth of his
    // figure, his legs, and left his head and chest over it. A shade on his fist is all it may change.
    {
        SceneObject& chest = StageTools::Spawn("InGameObject/Chest_Normal", spot + toView * 3.0f, LookRotation(toView));
        SceneObject& trap = StageTools::Spawn("InGameObject/TrapActorMace", spot);
        SceneObject& weight = *trap.Find("Mace");
        const Vec3 lens = World::FindObject("Lens")->Position(), middle = spot + Axis::Up * 1.5f;
        const Vec3 rise = weight.Get<MeshRenderer>()->mesh->bounds.Transformed(weight.WorldMatrix()).Center() - spot;
        trap.SetPosition(spot + Flat(middle + (lens - middle) * ((rise.y - 1.5f) / (lens.y - middle.y)) - rise - spot));
        hero.Object().SetPosition(spot);
        hero.Object().SetRotation(LookRotation(toView));
        Play("wait 0.5");
        std::vector<MeshRenderer*> shading;
        MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
            if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
        });
        EXPECT_LT(HeroShareDrawnOverBy(trap, chest), 0.02) << "the raised weight over a chest before him";
        for (MeshRenderer* piece : shading) piece->castShadows = true;
        trap.Destroy();
        chest.Destroy();
    }
}

TEST_F(StageRun, AHitHeroFlashesAndStillShowsHisFaceAndClothesOnTheCryptsFloorAndTheFrostsIce) {
    // Turned to the camera, his head and his shirt, each by the pixels it takes on the screen, and all of his figure,
    // drawn unhit, under a hit's white flash and under the red one of an endured hit. Were the white added in full
    // over the light, head and shirt would be one white, on the floor and on the ice alike.
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{640, 360};
    const auto rgb = [](Color32 inPixel) { return Vec3{inPixel.r, inPixel.g, inPixel.b}; };
    const auto gap = [](const Vec3& inA, const Vec3& inB) {
        const Vec3 apart = glm::abs(inA - inB);
        return std::max({apart.x, apart.y, apart.z});
    };
    for (const auto& [scene, stageID] : {std::pair{"Dungeon_Crypt", 1000}, {"Dungeon_Frost", 3002}}) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        hero.Object().SetRotation(LookRotation(Flat(World::FindObject("Lens")->Position() - hero.Position())));
        Play("wait 0.1");
        // Without shadows, which a part that is hidden takes with it.
        std::vector<MeshRenderer*> shading;
        MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
            if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
        });
        Renderer renderer(false);
        const auto whereIs = [&](const char* inPart) {
            const std::vector<MeshRenderer*> meshes = hero.Object().Find(inPart)->GetAllInChildren<MeshRenderer>();
            const std::vector<Color32> with = renderer.Capture(Size, 0);
            for (MeshRenderer* mesh : meshes) mesh->SetEnabled(false);
            const std::vector<Color32> without = renderer.Capture(Size, 0);
            for (MeshRenderer* mesh : meshes) mesh->SetEnabled(true);
            std::vector<bool> its(with.size());
            for (size_t pixel = 0; pixel < with.size(); ++pixel) its[pixel] = with[pixel] != without[pixel];
            return its;
        };
        const std::vector<bool> head = whereIs("Head"), shirt = whereIs("Body"), figure = whereIs("Root");
        ASSERT_GT(std::ranges::count(head, true), 80) << scene << ": his head is in view";
        ASSERT_GT(std::ranges::count(shirt, true), 80) << scene << ": his shirt is in view";
        struct Look {
            Vec3 head, shirt, figure;
            float spread = 0;  // of his figure's pixels from its mean colour, on average
        };
        const auto look = [&] {
            const std::vector<Color32> pixels = renderer.Capture(Size, 0);
            const auto mean = [&](const std::vector<bool>& inWhere) {
                Vec3 sum{0};
                for (size_t pixel = 0; pixel < pixels.size(); ++pixel)
                    if (inWhere[pixel]) sum += rgb(pixels[pixel]);
                return sum / float(std::ranges::count(inWhere, true));
            };
            Look seen{mean(head), mean(shirt), mean(figure)};
            for (size_t pixel = 0; pixel < pixels.size(); ++pixel)
                if (figure[pixel]) seen.spread += gap(rgb(pixels[pixel]), seen.figure);
            seen.spread /= float(std::ranges::count(figure, true));
            return seen;
        };
        const auto lookUnder = [&](UActorColor::ColorType inTint) {
            hero.myActorColor.StartActorColor(inTint);
            const Look seen = look();
            hero.myActorColor.EndActorColor(inTint);
            return seen;
        };
        const Look unhit = look(), hit = lookUnder(UActorColor::ColorType::Hit),
                   endure = lookUnder(UActorColor::ColorType::EndrueHit);
        for (MeshRenderer* piece : shading) piece->castShadows = true;

        ASSERT_GT(gap(unhit.head, unhit.shirt), 40) << scene;
        EXPECT_GT(gap(hit.head, hit.shirt), 24) << scene << ": his head and his shirt still differ under the flash";
        EXPECT_GT(hit.spread, unhit.spread * 0.45f) << scene << ": his figure keeps its colours";
        EXPECT_GT(hit.figure.x - unhit.figure.x, 25) << scene << ": it whitens him";
        EXPECT_GT(hit.figure.z - unhit.figure.z, 25) << scene << ": it whitens him";
        EXPECT_GT(endure.figure.x - unhit.figure.x, 25) << scene << ": the endure flash reddens him";
        EXPECT_NEAR(endure.figure.y, unhit.figure.y, 3) << scene << ": and only reddens him";
        EXPECT_NEAR(endure.figure.z, unhit.figure.z, 3) << scene << ": and only reddens him";
        EXPECT_GT(gap(endure.head, endure.shirt), 24) << scene << ": his head and his shirt still differ under it";
    }
}

// The desert boss's sunfire bursts from the ground in pillars of warm light. Struck in one, flashed white by the hit
// and knocked flat where the pillar burns brightest, the hero keeps the colours of his hair, skin and clothes: the
// flash whitens him less than it did when it went 0.4 of the way to white (his colours' spread fell to 0.62 of what it
// was unlit and his blue rose by 53 to 59), which left him a pale shape. The pillar stands behind him; its light on the
// floor round him is the next test's.
TEST_F(StageRun, AHeroStruckInTheSunfireKeepsHisColours) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{640, 360};
    constexpr float PillarScale = 5.4f;  // as the sun ring bursts round the boss
    const auto rgb = [](Color32 inPixel) { return Vec3{inPixel.r, inPixel.g, inPixel.b}; };
    AHeroActor& hero = *Enter("Boss_Desert", 10001).heroActor;
    const AMonsterActor& boss = FaceTheStilledBoss();
    const WithoutShadows unshaded;
    Renderer renderer(false);
    const std::vector<MeshRenderer*> body = hero.Object().GetAllInChildren<MeshRenderer>();
    // His figure's mean colour, and how far its pixels lie from it on average, with or without the hit's flash.
    struct Look {
        Vec3 mean{0};
        float spread = 0;
    };
    const auto look = [&](bool inIsFlashed) {
        if (inIsFlashed) hero.myActorColor.StartActorColor(UActorColor::ColorType::Hit);
        const std::vector<Color32> pixels = renderer.Capture(Size, 0);
        for (MeshRenderer* mesh : body) mesh->SetEnabled(false);
        const std::vector<Color32> without = renderer.Capture(Size, 0);
        for (MeshRenderer* mesh : body) mesh->SetEnabled(true);
        if (inIsFlashed) hero.myActorColor.EndActorColor(UActorColor::ColorType::Hit);
        std::vector<Vec3> his;
        for (size_t pixel = 0; pixel < pixels.size(); ++pixel)
            if (pixels[pixel] != without[pixel]) his.push_back(rgb(pixels[pixel]));
        EXPECT_GT(his.size(), 600u) << "he is in view";
        Look seen;
        for (const Vec3& colour : his) seen.mean += colour / float(his.size());
        for (const Vec3& colour : his) {
            const Vec3 apart = glm::abs(colour - seen.mean);
            seen.spread += std::max({apart.x, apart.y, apart.z}) / float(his.size());
        }
        return seen;
    };
    hero.PlayAnim("Hit_Fall", WrapMode::Once);
    Play("wait 0.3");
    EffectChecker& pillar = *EffectManager::Instance().CreateEffectOnWorldPos(
        "SunFlare", hero.Position(), PillarScale * boss.unitStat.AttackRange());
    Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    const LayerMask seen = lens.layers;
    for (int moment = 1; moment <= 3; ++moment) {
        Play("wait 0.08");
        const std::string when = fmt::format("{:.2f} s into the pillar", 0.08f * moment);
        lens.layers = seen & ~LayerMask::Of(pillar.Object().Find("Pillar")->layer);
        const Look plain = look(false);
        lens.layers = seen;
        const Look struck = look(true);
        EXPECT_GT(struck.spread, 0.68f * plain.spread) << when << ": struck, he loses his colours";
        EXPECT_LT(struck.mean.z - plain.mean.z, 48) << when << ": struck, the flash washes him pale";
    }
}

// A column of light that stands round the hero, the desert boss's sunfire at his middle with the hero fallen beside
// him, or the heal's column that a potion raises round him, stands behind him: over its life his figure keeps its
// colours, while the floor round him shows the column's light. Drawn over him, the sunfire's column raised his mean
// colour by up to 31, and the heal's by up to 17 as it moved a sixth of his pixels by more than 40.
TEST_F(StageRun, AColumnOfLightRoundTheHeroLeavesHimWholeAndShowsRoundHim) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{640, 360};
    constexpr float MostRise = 12;           // of his mean colour, in its most raised channel
    constexpr float MostMovedShare = 0.02f;  // of his pixels, moved by more than a step of 40
    constexpr float LeastShownRound = 8;     // the column's light on the floor round him, at its brightest
    AHeroActor& hero = *Enter("Boss_Desert", 10001).heroActor;
    AMonsterActor& boss = FaceTheStilledBoss();
    const SceneObject& lens = World::FindObject("Lens")->Get<Camera>()->Object();
    const Vec3 toLens = Normalized(Flat(lens.Position() - boss.Position()));
    hero.Object().SetPosition(boss.Position() + toLens * 2.5f + Normalized(glm::cross(toLens, Axis::Up)));
    hero.Object().SetRotation(LookRotation(toLens));
    Play("wait 1");
    const WithoutShadows unshaded;
    Renderer renderer(false);
    // His figure, without the ring round his feet on the floor.
    const std::vector<MeshRenderer*> body = hero.Object().Find("Root")->GetAllInChildren<MeshRenderer>();
    const Layer unseen = Layer::Named("EditModel");
    ASSERT_FALSE(lens.Get<Camera>()->layers.Has(unseen));
    const std::function<void(SceneObject&, const std::vector<Layer>&, size_t&)> putOn =
        [&](SceneObject& ioObject, const std::vector<Layer>& inLayers, size_t& ioNext) {
            ioObject.layer = inLayers.empty() ? unseen : inLayers[ioNext++];
            for (SceneObject* child : ioObject.Children()) putOn(*child, inLayers, ioNext);
        };
    const std::function<void(const SceneObject&, std::vector<Layer>&)> layersOf = [&](const SceneObject& inObject,
                                                                                      std::vector<Layer>& ioLayers) {
        ioLayers.push_back(inObject.layer);
        for (const SceneObject* child : inObject.Children()) layersOf(*child, ioLayers);
    };
    const auto most = [](const Vec3& inColour) { return std::max({inColour.x, inColour.y, inColour.z}); };
    const auto expectHimWhole = [&](const std::string& inWhat, EffectChecker* inColumn) {
        ASSERT_TRUE(inColumn) << inWhat;
        float mostRise = 0, mostMoved = 0, shownRound = 0;
        for (int moment = 1; moment <= 40 && inColumn->Object().IsShown(); ++moment) {
            Play("wait 0.05");
            std::vector<Layer> own;
            layersOf(inColumn->Object(), own);
            const std::vector<Color32> lit = renderer.Capture(Size, 0);
            size_t next = 0;
            putOn(inColumn->Object(), {}, next);
            const std::vector<Color32> plain = renderer.Capture(Size, 0);
            for (MeshRenderer* mesh : body) mesh->SetEnabled(false);
            const std::vector<Color32> without = renderer.Capture(Size, 0);
            for (MeshRenderer* mesh : body) mesh->SetEnabled(true);
            next = 0;
            putOn(inColumn->Object(), own, next);
            // His pixels, and the box round them grown by half its size to each side.
            Vec2i low{Size}, high{0};
            for (size_t pixel = 0; pixel < plain.size(); ++pixel)
                if (plain[pixel] != without[pixel]) {
                    const Vec2i at{int(pixel % size_t(Size.x)), int(pixel / size_t(Size.x))};
                    low = glm::min(low, at), high = glm::max(high, at);
                }
            ASSERT_GT(high.x, low.x) << inWhat << ": he is in view";
            const Vec2i grown = (high - low) / 2;
            Vec3 his{0}, round{0};
            int ofHim = 0, moved = 0, ofRound = 0;
            for (size_t pixel = 0; pixel < plain.size(); ++pixel) {
                const Vec3 rise = Vec3{lit[pixel].r, lit[pixel].g, lit[pixel].b} -
                                  Vec3{plain[pixel].r, plain[pixel].g, plain[pixel].b};
                const Vec2i at{int(pixel % size_t(Size.x)), int(pixel / size_t(Size.x))};
                if (plain[pixel] != without[pixel]) {
                    ++ofHim, his += rise, moved += most(glm::abs(rise)) > 40;
                } else if (glm::all(glm::greaterThanEqual(at, low - grown)) &&
                           glm::all(glm::lessThanEqual(at, high + grown))) {
                    ++ofRound, round += rise;
                }
            }
            mostRise = std::max(mostRise, most(his / float(ofHim)));
            mostMoved = std::max(mostMoved, float(moved) / float(ofHim));
            shownRound = std::max(shownRound, most(round / float(std::max(ofRound, 1))));
        }
        EXPECT_LT(mostRise, MostRise) << inWhat << ": it washes his colours out";
        EXPECT_LT(mostMoved, MostMovedShare) << inWhat << ": it washes out a share of his figure";
        EXPECT_GT(shownRound, LeastShownRound) << inWhat << ": it is not seen round him";
    };

    // The boss's sunfire at his middle, as his skill sets it; the hero lies where it knocked him.
    hero.PlayAnim("Hit_Fall", WrapMode::Once);
    Play("wait 0.3");
    std::optional<AnimEffectEvent> middle;
    for (const std::string& text : LocalPlayer::ResourceManager().LoadAnimEvent("Skill_Boss_SunRing").events)
        if (const auto event = FromJson<AnimEffectEvent>(text); event.effectName == "SunFlare" && !middle)
            middle = event;
    ASSERT_TRUE(middle);
    const size_t shown = EffectManager::Instance().ActiveEffects().size();
    EffectManager::Instance().CreateActionEffect(*middle, &boss);
    ASSERT_GT(EffectManager::Instance().ActiveEffects().size(), shown);
    expectHimWhole("the sunfire at the boss's middle", EffectManager::Instance().ActiveEffects().back().Get());
    Play("wait 1.5");

    // The heal's column, raised round him by a potion drunk.
    hero.CurrentHp() = hero.unitStat.Hp() / 2;
    ASSERT_GT(LocalPlayer::Run().potionCount, 0);
    Play("tap PotionButton");
    EffectChecker* heal = nullptr;
    for (const Ref<EffectChecker>& effect : EffectManager::Instance().ActiveEffects())
        if (effect && effect->EffectName() == "MagicPillarBlastYellow") heal = effect.Get();
    expectHimWhole("the potion's column", heal);
}

TEST_F(StageRun, ASpeechBubbleStaysBelowTheTopOfTheScreenAndAnEmotionIconDoesNot) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AGoddessActor& goddess = *stage.goddessActor;
    // Half a screen above the top edge and well in front of the camera: the camera looks down on the hero from high
    // behind him, so a point high enough straight above him would lie behind it, where no screen point stands for it.
    goddess.Object().SetPosition(Camera::Main()->ViewportToWorld({0.5f, 1.5f, 20}));
    TheaterManager& theater = TheaterManager::Instance();
    theater.SimpleConversation(Camera::Main(), &goddess, "High up");
    theater.SetEmotion(Camera::Main(), &goddess, GameDefine::Emotion::Happy);
    Play("wait 0.1");

    const SceneObject* bubble = World::FindObject("Bubble");
    const SceneObject* icon = World::FindObject("Emotion");
    ASSERT_TRUE(bubble && icon);
    EXPECT_EQ(bubble->LocalPosition().y, 260);
    EXPECT_GT(icon->LocalPosition().y, 260);
}

TEST_F(StageRun, ABubbleKeepsWholeLeftOfAWindowWhileItIsOpen) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AGoddessActor& goddess = *stage.goddessActor;
    // Beside the hero's head and over it, where she stays, and facing his way, so that her head stands still under
    // the bubble, which hangs clear of him.
    goddess.Object().SetPosition(stage.heroActor->hudTransform->Position() + Vec3{2, 2, 0});
    goddess.Object().SetRotation(stage.heroActor->hudTransform->Rotation());
    Play("wait 1");
    TheaterManager& theater = TheaterManager::Instance();
    theater.SimpleConversation(Camera::Main(), &goddess, "A long line that would reach well under the window");
    Play("wait 0.1");
    const SceneObject& bubble = *World::FindObject("Bubble");
    const float freeX = bubble.LocalPosition().x;
    const float halfWidth = bubble.Find("Pop")->Get<Widget>()->size.x / 2;
    ASSERT_GT(freeX + halfWidth, 24) << "the bubble should reach past the edge unless it is held";

    theater.KeepBubblesLeftOf(24);
    Play("wait 0.1");
    EXPECT_EQ(bubble.LocalPosition().x + halfWidth, 24);
    theater.KeepBubblesLeftOf(std::numeric_limits<float>::max());
    Play("wait 0.1");
    EXPECT_EQ(bubble.LocalPosition().x, freeX);
}

// A bubble is drawn on the screen, not in the world: what the goddess says reads as large wherever she floats, from
// the lobby's near views (22 from the camera) to the far end of a tutorial yard (50), and stands whole on the screen.
TEST_F(StageRun, WhatTheGoddessSaysReadsAtFullSizeNearOrFarFromTheCamera) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AGoddessActor& goddess = *stage.goddessActor;
    const Camera& camera = *Camera::Main();
    std::vector<std::string> lines = {"스킬 쿨타임중이야", "스테미너가 부족해",
                                      "소환된 저주받은 몬스터를 처치해야\n다음 스테이지로 갈 수 있어"};
    for (int id = 954100; id <= 954138; ++id) lines.push_back(fmt::format("{}", id));  // the lessons and reminders
    lines.push_back("950024");                                                         // her word at a revival
    Vec3 spot{0};
    driver.afterFrame = [&] {  // she stays there, or she would float back to the hero
        goddess.Object().SetPosition(spot - (goddess.hudTransform->Position() - goddess.Object().Position()));
    };
    for (const auto locale : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
        LocalPlayer::Account().locale = locale;
        for (const float distance : {22.0f, 38.0f, 55.0f}) {
            spot = camera.ViewportToWorld({0.5f, 0.45f, distance});
            for (const std::string& line : lines) {
                const std::string text = std::isdigit(static_cast<unsigned char>(line[0]))
                                             ? LocalPlayer::LocaleManager().GetLocaleString(std::stoi(line))
                                             : LocalPlayer::LocaleManager().TranslateText(line);
                TheaterManager::Instance().SimpleConversation(Camera::Main(), &goddess, text);
                Play("wait 0.3");  // past its pop
                const SceneObject& bubble = *World::FindObject("Bubble");
                Label& words = *bubble.Find("Words")->Get<Label>();
                const Canvas& canvas = *bubble.GetInParents<Canvas>();
                const float height =
                    words.PrintedFontSize() * words.Object().WorldScale().y / canvas.Object().WorldScale().y;
                const Rect plate = canvas.RectOf(*bubble.Find("Pop")->Get<Widget>());
                const Rect screen{-ScreenSize / 2.0f, ScreenSize / 2.0f};
                EXPECT_GE(height, 18) << text << " at " << distance;
                EXPECT_EQ(words.PrintedFontSize(), words.fontSize) << text << " shrinks at " << distance;
                EXPECT_EQ(plate.Intersection(screen).Size(), plate.Size()) << text << " is cut at " << distance;
            }
        }
    }
    driver.afterFrame = nullptr;
}

// The goddess trails the hero and, once within 3 of his head, takes his facing and waits; so she often hangs on the
// camera's side of him, and he walks into her in a fight. Wherever he goes, her body floats clear of his in the
// picture and whole on the screen.
TEST_F(StageRun, TheGoddessFloatsClearOfTheHeroWhereverHeWalksAndFights) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    Play("wait 5");
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    // In a fight he may step against her for a moment: a corner of her may cross him there, never the most of him.
    const auto expectClear = [&](const std::string& inWhen, float inMostCovered = 0.05f) {
        const Rect hero = MeshesOnScreen(camera, stage.heroActor->Object());
        const Rect goddess = MeshesOnScreen(camera, stage.goddessActor->Object());
        const Vec2 overlap = glm::max(goddess.Intersection(hero).Size(), Vec2{0});
        EXPECT_LT(overlap.x * overlap.y, inMostCovered * hero.Size().x * hero.Size().y)
            << inWhen << ": she covers the hero";
        EXPECT_TRUE(goddess.min.x > 0 && goddess.min.y > 0 && goddess.max.x < ScreenSize.x &&
                    goddess.max.y < ScreenSize.y)
            << inWhen << ": she is cut";
    };
    // Away from the camera, towards it, sideways and aslant, walking and come to a stop.
    WalkAndStop({{"W"}, {"S"}, {"D"}, {"A"}, {"W", "D"}, {"S", "D"}, {"W", "A"}, {"S", "A"}}, 3,
                [&](const std::string& inWhen) { expectClear(inWhen); });
    for (int check = 0; check < 30; ++check) {
        Play("fight for 0.5");
        expectClear("fighting", 0.25f);
    }
}

// Her body floats in the picture with the hero, clear of the battle screen's panels at the top left, behind which she
// once hid in the desert as she trailed a grown hero, and off him (she once hung over his legs), while he fights his
// way through a dungeon with the bot; left far behind him up the picture under the panels, she flies after him in view.
TEST_F(StageRun, TheGoddessFloatsClearOfTheTopLeftPanelsAndTheHeroAsHeFightsThroughTheCrypt) {
    ExpectTheGoddessInViewAsAGrownHeroFights("Dungeon_Crypt", 1000);
}

TEST_F(StageRun, TheGoddessFloatsClearOfTheTopLeftPanelsAndTheHeroAsHeFightsThroughTheDesert) {
    ExpectTheGoddessInViewAsAGrownHeroFights("Dungeon_Desert", 2000);
}

// Her words hang over her head, and where she trails the hero on the camera's side that is just below him in the
// picture; wherever he walks and stops, in a dungeon and in the tutorial, in either language, what she says lies
// clear of him and whole on the screen, a refusal of one row and a lesson of two alike.
TEST_F(StageRun, WhatTheGoddessSaysLiesClearOfTheHeroWhereverHeWalks) {
    const auto expectClearWords = [&](GameSceneManager& inStage, const std::string& inScene, const Walks& inWalks) {
        const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
        const Rect screen{Vec2{0}, ScreenSize};
        const auto say = [&](const std::string& inWhen) {
            for (const auto locale : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
                LocalPlayer::Account().locale = locale;
                for (const int line : {958101, 954101}) {
                    TheaterManager::Instance().SimpleConversation(Camera::Main(), inStage.goddessActor,
                                                                  LocalPlayer::LocaleManager().GetLocaleString(line));
                    Play("wait 0.3");  // past its pop
                    const Rect hero = MeshesOnScreen(camera, inStage.heroActor->Object());
                    int bubbles = 0;
                    for (const UISimpleConversationSlot* bubble : World::FindAll<UISimpleConversationSlot>()) {
                        const SceneObject* pop = bubble->Object().Find("Pop");
                        if (!bubble->Object().IsShown() || bubble->idx != inStage.goddessActor->actorIdx) continue;
                        ++bubbles;
                        const Rect box = OnScreen(*pop->Get<Widget>());
                        const Vec2 overlap = glm::max(box.Intersection(hero).Size(), Vec2{0});
                        const std::string when = fmt::format("{}, {}, line {}", inScene, inWhen, line);
                        EXPECT_LT(overlap.x * overlap.y, 0.05f * hero.Size().x * hero.Size().y)
                            << when << ": her words cover the hero";
                        EXPECT_EQ(box.Intersection(screen).Size(), box.Size()) << when << ": her words are cut";
                    }
                    EXPECT_EQ(bubbles, 1) << inScene << ", " << inWhen;
                }
            }
            LocalPlayer::Account().locale = GameDefine::Locale::KR;
        };
        WalkAndStop(inWalks, 2, say);
    };
    GameSceneManager& dungeon = Enter("Dungeon_Crypt", 1000);
    // The buff stone beside the start has her tell of it first.
    Play("wait 3; hold A 0.6; hold W 0.6; until shown SkipButton; tap SkipButton; until gone SkipButton; wait 1");
    expectClearWords(dungeon, "the dungeon", {{"W"}, {"A"}, {"W", "D"}, {"W", "A"}, {"D"}, {"S"}, {"W"}});
    StartTheTutorial(driver);
    Play("until shown Window/SkipButton; wait 1; tap Window/SkipButton; until gone Window/SkipButton; wait 1");
    // The first yard's portal stands at its back on the right: he keeps off it.
    expectClearWords(GameSceneManager::Instance(), "the tutorial", {{"W"}, {"A"}, {"W", "A"}, {"S"}, {"W"}});
}

// In each yard of the tutorial the goddess comes up to the hero where he arrives and tells the lesson in bubbles
// over her head while he stands and listens. Once she has come up to him she floats beside him, to his left or right
// and near his height, and neither she nor a bubble covers him; a bubble stays whole on the screen and clear of its
// controls. What the yard holds stands whole in the picture as he listens there, and its portal clear of the controls.
TEST_F(StageRun, TheGoddessTalksBesideTheHeroInEveryTutorialYard) {
    GameSceneManager& stage = Enter("Tutorial", 100001);
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const Rect screen{Vec2{0}, ScreenSize};
    const auto isWithin = [](const Rect& inInner, const Rect& inOuter) {
        return glm::all(glm::greaterThanEqual(inInner.min, inOuter.min)) &&
               glm::all(glm::lessThanEqual(inInner.max, inOuter.max));
    };
    const auto pictured = [&](const SceneObject& inThing) { return Pictured(camera, inThing); };
    const auto expectLandmarksWhole = [&](int inYard) {
        const std::set<std::string> shared{"Paving", "Walls", "Colliders", "Dressing", "Outside"};
        const SceneObject& yard = *World::FindObject(fmt::format("Yard{}", inYard));
        const Bounds floor = yard.Find("Floor")->Get<Collider>()->WorldBounds();  // and the back wall's line
        int landmarks = 0;
        for (const SceneObject* thing : yard.Children()) {
            const Vec3 at = thing->Position();
            if (shared.contains(thing->name) || at.x < floor.min.x || at.x > floor.max.x || at.z < floor.min.z ||
                at.z > floor.max.z + 1)
                continue;
            ++landmarks;
            EXPECT_TRUE(isWithin(pictured(*thing), screen)) << "yard " << inYard << ": " << thing->name << " is cut";
            EXPECT_EQ(DrawnControlOver(pictured(*thing)), std::nullopt)
                << "yard " << inYard << ": " << thing->name << " lies under a control";
        }
        EXPECT_GE(landmarks, 2) << "yard " << inYard;
        // What stands round the yard and runs off the top of the picture shows enough of itself to be made out, not
        // a mere strip of its foot.
        std::vector<const SceneObject*> around(yard.Find("Outside")->Children().begin(),
                                               yard.Find("Outside")->Children().end());
        for (const SceneObject* thing : yard.Children())
            if (!shared.contains(thing->name) && thing->Position().z > floor.max.z + 1) around.push_back(thing);
        for (const SceneObject* thing : around) {
            const Rect box = pictured(*thing);
            if (box.min.y >= screen.max.y || box.max.y <= screen.max.y || box.max.x < 0 || box.min.x > screen.max.x)
                continue;
            const float shown = (screen.max.y - box.min.y) / box.Size().y;
            EXPECT_GE(shown, 1 / 3.0f) << fmt::format("yard {}: the top of the picture leaves only {:.0f}% of {}",
                                                      inYard, 100 * shown, thing->Path());
        }
        for (const SceneObject* root : World::Roots()) {
            if (root->name != fmt::format("Portal{}", inYard)) continue;
            const Rect portal = pictured(*root);
            EXPECT_TRUE(isWithin(portal, screen)) << "yard " << inYard << ": the portal is cut";
            EXPECT_EQ(ControlOver(portal), std::nullopt) << "yard " << inYard << ": the portal is under a control";
        }
    };
    // He comes in facing the open yard, and what he is to fight or strike there stands in the picture as she talks,
    // clear of the controls: he hears her out looking at what comes next, not at a wall beside the portal.
    const auto expectYardAhead = [&](int inYard) {
        const float middle = 100.0f * (inYard - 1);
        const AHeroActor& heroActor = *stage.heroActor;
        const float facing = heroActor.Object().Forward().x, x = heroActor.Position().x;
        EXPECT_GE(facing > 0 ? middle + 20 - x : x - (middle - 20), 15)
            << "yard " << inYard << ": he comes in facing the near wall";
        for (const AMonsterActor* monster : World::FindAll<AMonsterActor>()) {
            if (monster->IsDie() || std::abs(monster->Position().x - middle) > 20) continue;
            const Rect seen = MeshesOnScreen(camera, monster->Object());
            EXPECT_TRUE(isWithin(seen, screen)) << "yard " << inYard << ": a foe stands off the picture";
            EXPECT_EQ(ControlOver(seen), std::nullopt) << "yard " << inYard << ": a foe stands under a control";
            EXPECT_GT(monster->Position().x - x, 0) << "yard " << inYard << ": a foe stands behind him";
        }
    };
    const auto listen = [&](int inYard) {
        if (inYard > 1) expectYardAhead(inYard);
        int looks = 0, bubbles = 0;
        for (int look = 0; look < 20; ++look) {
            Play("wait 0.5");
            // She is put down 10 behind him as he comes in, flies up to within 3 of his head, leaning towards it,
            // and then turns to face as he does.
            const AHeroActor& heroActor = *stage.heroActor;
            const SceneObject& head = *heroActor.hudTransform;
            const SceneObject& her = stage.goddessActor->Object();
            if (Distance(her.Position(), head.Position()) > 3.01f || Angle(her.Up(), head.Up()) > 1) continue;
            ++looks;
            const Rect hero = MeshesOnScreen(camera, heroActor.Object());
            const auto covered = [&](const Rect& inOver) {
                const Vec2 overlap = glm::max(inOver.Intersection(hero).Size(), Vec2{0});
                return overlap.x * overlap.y / (hero.Size().x * hero.Size().y);
            };
            const std::string when = fmt::format("yard {} at {} s", inYard, 0.5f * (look + 1));
            const Rect goddess = MeshesOnScreen(camera, stage.goddessActor->Object());
            EXPECT_TRUE(goddess.max.x < hero.min.x || goddess.min.x > hero.max.x)
                << when << ": she is not beside the hero but over or under him";
            EXPECT_TRUE(goddess.Center().y > hero.min.y && goddess.Center().y < hero.max.y)
                << when << ": she floats " << (goddess.Center().y < hero.min.y ? "below" : "above") << " his height";
            // Her body floats in the yard with him, not in or beyond one of its walls.
            const Vec3 body = her.Find("Float")->Position(),
                       from{heroActor.Position().x, body.y, heroActor.Position().z};
            const LayerMask walls = LayerMask::Named("Wall");
            EXPECT_FALSE(Physics::Raycast({from, body - from}, Distance(from, body), walls) ||
                         !Physics::OverlapSphere(body, 0.5f, walls).empty())
                << when << ": she floats in or beyond a wall, at " << body.x << ", " << body.z;
            // Nor against a side wall, which the camera, looking along it, sees run up through her.
            constexpr float SideWallGap = 1.5f;
            const Bounds floor =
                World::FindObject(fmt::format("Yard{}", inYard))->Find("Floor")->Get<Collider>()->WorldBounds();
            EXPECT_GE(std::min(body.x - floor.min.x, floor.max.x - body.x), SideWallGap)
                << when << ": she hangs against a side wall, at " << body.x << ", " << body.z;
            for (const UISimpleConversationSlot* bubble : World::FindAll<UISimpleConversationSlot>()) {
                const SceneObject* pop = bubble->Object().Find("Pop");
                if (!bubble->Object().IsShown() || !pop || !pop->IsShown() || !pop->Get<Widget>()) continue;
                const Rect box = OnScreen(*pop->Get<Widget>());
                if (box.Size().x < 1) continue;  // yet to pop up
                ++bubbles;
                EXPECT_LT(covered(box), 0.05f) << when << ": her bubble covers the hero";
                EXPECT_TRUE(isWithin(box, screen)) << when << ": her bubble is cut";
                EXPECT_EQ(ControlOver(box), std::nullopt) << when << ": her bubble lies over a control";
            }
        }
        EXPECT_GE(looks, 15) << "yard " << inYard << ": she keeps away from the hero";
        EXPECT_GT(bubbles, 0) << "yard " << inYard << ": she says nothing";
        expectLandmarksWhole(inYard);
    };
    // The first four yards open with a conversation, read a line of and skipped.
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    Play(Conversation);
    listen(1);
    Play(fmt::format("walk into Portal1; {}", Conversation));
    listen(2);
    Play(fmt::format("walk to AttackSpawn1; fight for 20; walk into Portal2; {}", Conversation));
    listen(3);
    Play(fmt::format("press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {}", Conversation));
    listen(4);
    // His leap lands him among the training dummies, in front of them, not hidden behind one.
    Play("press SkillButton2; wait 1.6; release; wait 0.2; key 3; wait 2");
    {
        const Rect hero = MeshesOnScreen(camera, stage.heroActor->Object());
        for (const AMonsterActor* dummy : World::FindAll<AMonsterActor>()) {
            if (std::abs(dummy->Position().x - 300) > 20 || dummy->Position().z > stage.heroActor->Position().z)
                continue;
            const Vec2 overlap = glm::max(MeshesOnScreen(camera, dummy->Object()).Intersection(hero).Size(), Vec2{0});
            EXPECT_LT(overlap.x * overlap.y, 0.25f * hero.Size().x * hero.Size().y) << "a dummy hides the hero";
        }
    }
    Play("walk into Portal4");
    listen(5);
    Play("walk to RewardSpawn2; fight for 25; walk into Portal5");
    listen(6);
    Play("walk to LootSpawn1; fight for 15; walk into Portal6");
    listen(7);
}

// In the chain yard the player walks up to the straw targets and strikes them. The goddess trails him there and
// settles 3 from his head on the side she came from, mostly the camera's, facing his way; wherever he steps round them
// and strikes, she floats clear of him in the picture, not over his legs nor under them, and whole on the screen.
TEST_F(StageRun, TheGoddessFloatsClearOfTheHeroAsHeStrikesTheStrawTargets) {
    GameSceneManager& stage = Enter("Tutorial", 100001);
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    Play(
        fmt::format("{0}; walk into Portal1; {0}; walk to AttackSpawn1; fight for 20; walk into Portal2; {0}; "
                    "press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {0}",
                    Conversation));
    Play("press SkillButton2; wait 1.6; release; wait 0.2; key 3; wait 2");
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const auto expectClear = [&](const std::string& inWhen) {
        const Rect hero = MeshesOnScreen(camera, stage.heroActor->Object());
        const Rect goddess = MeshesOnScreen(camera, stage.goddessActor->Object());
        const Vec2 overlap = glm::max(goddess.Intersection(hero).Size(), Vec2{0});
        EXPECT_LT(overlap.x * overlap.y, 0.05f * hero.Size().x * hero.Size().y) << inWhen << ": she covers the hero";
        EXPECT_TRUE(goddess.min.x > 0 && goddess.min.y > 0 && goddess.max.x < ScreenSize.x &&
                    goddess.max.y < ScreenSize.y)
            << inWhen << ": she is cut";
    };
    const Walks steps{{"W"}, {"W", "D"}, {"D"}, {"W", "A"}, {"S"}, {"A"}};
    for (const std::vector<std::string>& keys : steps) {
        std::string down, up, name;
        for (const std::string& key : keys) down += "down " + key + "; ", up += "up " + key + "; ", name += key;
        Play(fmt::format("{}wait 0.4; {}wait 3", down, up));  // a step, and she comes up to him
        expectClear(name + " come to a stop");
        for (int strike = 0; strike < 4; ++strike) {
            Play("key J; wait 0.25");
            expectClear(name + " striking");
        }
    }
}

// A player who keeps W held as a back gate carries him into the next yard walks on to its back wall while the goddess
// talks; she comes up from behind him, on the camera's side, and once by him she floats beside or below him in the
// picture. There she is drawn whole in her own colours, as if nothing faded, but for the hero, whom nothing of her
// covers; and nothing that stands in the yard hides her.
TEST_F(StageRun, TheGoddessIsSeenWholeBesideAHeroWhoKeepsWHeldThroughABackGate) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    // What he does in yards 2 to 6 before he walks into its portal, and the last line of her talk in yards 3, 6 and 7.
    const std::map<int, std::string> Lessons{{2, "walk to AttackSpawn1; fight for 20"},
                                             {3, "press SkillButton1; wait 1.5; release; wait 2"},
                                             {4, "press SkillButton2; wait 1.6; release; wait 0.2; key 3; wait 2"},
                                             {5, "walk to RewardSpawn2; fight for 25"},
                                             {6, "walk to LootSpawn1; fight for 15"}};
    const std::map<int, int> LastLines{{3, 954115}, {6, 954131}, {7, 954136}};
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    StartTheTutorial(driver);
    Play(fmt::format("{}; walk into Portal1; {}", Conversation, Conversation));
    auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
    const AHeroActor& hero = *tutorial.heroActor;
    Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    // Of her pixels beside the hero, the share that shows her as the camera would with nothing faded or kept behind.
    const auto shareShownSolid = [&](const SceneObject& inHer) {
        constexpr Vec2i Size{640, 360};
        Renderer renderer(false);
        const auto show = [](const SceneObject& inObject, bool inIsShown) {
            for (MeshRenderer* mesh : inObject.GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(inIsShown);
        };
        const std::vector<Color32> seen = renderer.Capture(Size, 0);
        show(inHer, false);
        const std::vector<Color32> withoutHer = renderer.Capture(Size, 0);
        show(hero.Object(), false);
        const std::vector<Color32> withoutEither = renderer.Capture(Size, 0);
        show(hero.Object(), true);
        const std::array kept{camera.seeThrough, camera.seeThroughWhole, camera.keptBehind};
        camera.seeThrough = camera.seeThroughWhole = camera.keptBehind = LayerMask{};
        const std::vector<Color32> plainWithoutHer = renderer.Capture(Size, 0);
        show(inHer, true);
        const std::vector<Color32> plain = renderer.Capture(Size, 0);
        std::tie(camera.seeThrough, camera.seeThroughWhole, camera.keptBehind) = std::tuple_cat(kept);
        int hers = 0, solid = 0;
        for (size_t pixel = 0; pixel < seen.size(); ++pixel) {
            if (plain[pixel] == plainWithoutHer[pixel] || withoutHer[pixel] != withoutEither[pixel]) continue;
            ++hers;
            solid += seen[pixel] == plain[pixel];
        }
        return hers == 0 ? 0 : double(solid) / hers;
    };
    for (int yard = 2; yard <= 6; ++yard) {
        Play(Lessons.at(yard));
        const bool isHeld = LastLines.contains(yard + 1);
        // Into its gate with W held from before its mouth, and on.
        if (isHeld) {
            const float backWall =
                World::FindObject(fmt::format("Yard{}", yard))->Find("Floor")->Get<Collider>()->WorldBounds().max.z;
            tutorial.heroActor->MoveEnforcePos(
                {World::FindObject(fmt::format("Portal{}", yard))->Position().x, 0, backWall - 3});
            Play("wait 0.3; down W");
        } else {
            Play(fmt::format("walk into Portal{}", yard));
        }
        for (int look = 0; look < 30 && tutorial.tutoStep == yard; ++look) Play("wait 0.1");
        ASSERT_EQ(tutorial.tutoStep, yard + 1) << "yard " << yard << ": no way on";
        if (yard + 1 <= 4) Play(Conversation);
        if (!isHeld) continue;
        const std::string lastLine = LocalPlayer::LocaleManager().TranslateText(
            LocalPlayer::LocaleManager().GetLocaleString(LastLines.at(yard + 1)));
        int looks = 0;
        bool isSaid = false;
        for (int wait = 0; wait < 120 && !(isSaid && !IsSaying(lastLine)); ++wait) {
            Play("wait 0.25");
            isSaid = isSaid || IsSaying(lastLine);
            const SceneObject& her = tutorial.goddessActor->Object();
            if (Distance(her.Position(), hero.hudTransform->Position()) > 3.01f) continue;
            ++looks;
            const std::string when = fmt::format("yard {}, W held, at ({:.1f}, {:.1f}) after {:.2f} s", yard + 1,
                                                 hero.Position().x - 100 * yard, hero.Position().z, 0.25f * (wait + 1));
            const SightOfTheHero sight(camera);
            for (const MeshRenderer* piece : her.GetAllInChildren<MeshRenderer>())
                if (piece->mesh && piece->Object().IsShown() && sight.Fades(*piece)) {
                    ADD_FAILURE() << when << ": " << piece->Object().Path() << " is drawn faint";
                    break;
                }
            for (const MeshRenderer* piece :
                 World::FindObject(fmt::format("Yard{}", yard + 1))->GetAllInChildren<MeshRenderer>())
                if (piece->mesh && piece->Object().IsShown() &&
                    SightOfTheHero::BoxOf(*piece).Crosses(camera.Object().Position(), her.Position())) {
                    ADD_FAILURE() << when << ": " << piece->Object().Path() << " hides her";
                    break;
                }
            // Without shadows: hers on the ground is of her picture, and falls on him as any other.
            std::vector<MeshRenderer*> shading;
            MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
                if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
            });
            // And without the ring round his feet that points his way: it lies on the ground, where she floats before
            // it.
            std::vector<MeshRenderer*> ring;
            for (MeshRenderer* piece : hero.Object().GetAllInChildren<MeshRenderer>())
                if (piece->material.blend != Blend::Opaque && piece->IsEnabled())
                    ring.push_back(piece), piece->SetEnabled(false);
            const double veiled = HeroShareVeiledBy(her), solid = shareShownSolid(her);
            for (MeshRenderer* piece : ring) piece->SetEnabled(true);
            for (MeshRenderer* piece : shading) piece->castShadows = true;
            EXPECT_LT(veiled, 0.01) << when << ": she is drawn over " << veiled << " of him";
            EXPECT_GT(solid, 0.97) << when << ": only " << solid << " of her is drawn in her own colours";
        }
        EXPECT_TRUE(isSaid) << "yard " << yard + 1 << ": she never said her last line";
        EXPECT_GE(looks, 8) << "yard " << yard + 1 << ": she keeps away from the hero";
        Play("up W; wait 0.5");
    }
}

// A portal carries the hero into the next yard while the player still holds a movement key, and he may keep it held
// while the goddess talks there: the key he walked into the portal with, or the one that points the way he now faces.
// Held until she has said her last line, it takes him neither through a portal that stands open nor within a foe's
// sight; the straw targets of the skill yards only stand, whoever comes.
TEST_F(StageRun, AKeyKeptHeldAsTheHeroComesIntoATutorialYardKeepsHimThereUnseenWhileTheGoddessTalks) {
    constexpr int LastLines[] = {954108, 954115, 954122, 954126, 954131, 954136};  // of her talk in yards 2 to 7
    // What he does in yards 1 to 6 once she has done, before he walks into its portal.
    constexpr const char* Lessons[] = {"",
                                       "walk to AttackSpawn1; fight for 20",
                                       "press SkillButton1; wait 1.5; release; wait 2",
                                       "press SkillButton2; wait 1.6; release; wait 0.2; key 3; wait 2",
                                       "walk to RewardSpawn2; fight for 25",
                                       "walk to LootSpawn1; fight for 15"};
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    // The camera looks north: W walks away from it, D to the right.
    const auto keyAlong = [](const Vec3& inWay) {
        if (std::abs(inWay.x) > std::abs(inWay.z)) return inWay.x > 0 ? "D" : "A";
        return inWay.z > 0 ? "W" : "S";
    };
    // The key held: the one that points the way he faces, the one that he last walked with before the portal, or one
    // that a player who walks down from the foes to a portal in the front kerb may still hold.
    for (const std::string_view held : {"facing", "walked", "S", "A"}) {
        Engine::Reset();
        PlayDriver run{Application::DataFolder(), 1};
        const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
        StartTheTutorial(run);
        play(Conversation);
        const auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
        const AHeroActor& hero = *tutorial.heroActor;

        // The way he last stepped in each yard, by its number: a portal's jump is no step.
        const auto yardOf = [](const Vec3& inAt) { return static_cast<int>(std::lround(inAt.x / 100)) + 1; };
        std::array<Vec3, 8> walked{};
        Vec3 last = hero.Position();
        int step = tutorial.tutoStep;
        std::string fault;
        bool isHolding = false;
        run.afterFrame = [&] {
            const Vec3 now = hero.Position(), before = std::exchange(last, now);
            if (yardOf(now) == yardOf(before) && Distance(Flat(now), Flat(before)) > 0.01f)
                walked[yardOf(now)] = now - before;
            if (!isHolding || !fault.empty()) return;
            if (tutorial.tutoStep != step)
                fault = fmt::format("he walked through its portal from ({:.1f}, {:.1f})", before.x, before.z);
            for (const AMonsterActor* foe : World::FindAll<AMonsterActor>())
                if (!foe->IsDie() && yardOf(foe->Position()) == yardOf(now) && foe->unitTable->aiPath != "Dummy" &&
                    foe->enemyActor)
                    fault = fmt::format("the foe at ({:.1f}, {:.1f}) saw him at ({:.1f}, {:.1f})", foe->Position().x,
                                        foe->Position().z, now.x, now.z);
        };
        for (int yard = 2; yard <= 7; ++yard) {
            play(fmt::format("{}; walk into Portal{}", Lessons[yard - 2], yard - 1));
            step = tutorial.tutoStep;
            if (step != yard || yardOf(hero.Position()) != yard) {
                ADD_FAILURE() << "at step " << step << " he stands in yard " << yardOf(hero.Position())
                              << ", not come in by the portal of yard " << yard - 1;
                break;
            }
            const std::string key = held == "facing"   ? keyAlong(hero.Object().Forward())
                                    : held == "walked" ? keyAlong(walked[yard - 1])
                                                       : std::string(held);
            const std::string where = fmt::format("yard {}, {} held", yard, key);
            isHolding = true;
            play(fmt::format("down {}; {}", key, yard <= 4 ? Conversation : "wait 0"));
            const std::string lastLine = LocalPlayer::LocaleManager().TranslateText(
                LocalPlayer::LocaleManager().GetLocaleString(LastLines[yard - 2]));
            bool isSaid = false;
            for (int look = 0; look < 300 && !(isSaid && !IsSaying(lastLine)); ++look) {
                play("wait 0.1");
                isSaid = isSaid || IsSaying(lastLine);
            }
            EXPECT_TRUE(isSaid) << where << ": she never said her last line";
            EXPECT_EQ(fault, "") << where;
            isHolding = false;
            fault.clear();
            play(fmt::format("up {}", key));
            if (tutorial.tutoStep != step) break;  // the rest would be played from the wrong yard
        }
        run.afterFrame = nullptr;
    }
    Engine::Reset();
}

// The chain yard's way out opens the moment the chain is made, so it stands where a player does not when he makes it:
// off the ends of the walks that a key kept held through the talk takes him on, and off the line of the leap. Where he
// stands then, the way out is whole in the picture and clear of the controls, or a step or two towards it, and he walks
// into it. What he sees of it as it opens is nearly all of it: neither the purse's plates at the top left of the screen
// nor a straw target's bar lies over it, and the walls of its bay and of the yard hide at most a twentieth of its
// points above the ground.
TEST_F(StageRun, TheChainYardsWayOutOpensAwayFromWhereAKeptKeyLeftTheHero) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    // The keys held, if any, and the step he takes after, if any, before he makes the chain, by the keys or, as a
    // newcomer reads the buttons, by the ones the lesson shows.
    struct Way {
        std::string_view held, step;
        std::string_view chain = "down K; wait 1.6; up K; wait 0.2; key L";
    };
    constexpr Way Ways[] = {{"", ""},    {"", "", "press SkillButton2; wait 1.6; release; wait 0.2; tap SkillButton3"},
                            {"W", ""},   {"D", ""},
                            {"W D", ""}, {"W D", "A"},
                            {"S", ""},   {"A", ""}};
    for (const auto& [held, step, chain] : Ways) {
        Engine::Reset();
        PlayDriver run{std::getenv("LAYOUT_SHOTS") ? std::getenv("LAYOUT_SHOTS") : Application::DataFolder(), 1};
        const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
        PlayThroughTheFirstYards(run, Conversation);
        play("press SkillButton1; wait 1.5; release; wait 2; walk into Portal3");
        const auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
        const AHeroActor& hero = *tutorial.heroActor;
        ASSERT_EQ(tutorial.tutoStep, 4) << held;
        std::string down, up;
        for (const std::string_view key : Text::Split(held, ' '))
            if (!key.empty()) down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
        // Held until she says her last line, and a little after.
        const std::string lastLine =
            LocalPlayer::LocaleManager().TranslateText(LocalPlayer::LocaleManager().GetLocaleString(954126));
        play(fmt::format("{}{}", down, Conversation));
        for (int look = 0; look < 300 && !IsSaying(lastLine); ++look) play("wait 0.1");
        play(fmt::format("wait 2; {}", up));
        if (!step.empty()) play(fmt::format("down {}; wait 0.6; up {}; wait 0.3", step, step));
        const std::string where = fmt::format("{} held{}, from ({:.1f}, {:.1f}), chained by {}", held,
                                              step.empty() ? "" : fmt::format(" and a step {}", step),
                                              hero.Position().x, hero.Position().z, chain);
        Vec3 made = hero.Position();
        run.afterFrame = [&] {
            if (tutorial.tutoStep == 4) made = hero.Position();
        };
        play(fmt::format("{}; wait 2", chain));
        run.afterFrame = nullptr;
        ASSERT_EQ(tutorial.tutoStep, 4) << fmt::format(
            "{}: the way out carried him off at ({:.1f}, {:.1f}) as the chain "
            "was made",
            where, made.x, made.z);
        const SceneObject& portal = *World::FindObject("Portal4");
        EXPECT_TRUE(portal.IsShown()) << where << ": the chain opened no way out";
        const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
        const Rect seen = Pictured(camera, portal);
        if (std::getenv("LAYOUT_SHOTS")) {
            std::string file = fmt::format("chain_yard_{}_{}", held, step);
            std::ranges::replace(file, ' ', '_');
            play("shot " + file);
        }
        EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= ScreenSize.x && seen.max.y <= ScreenSize.y)
            << fmt::format("{}: the way out is seen from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", where, seen.min.x,
                           seen.min.y, seen.max.x, seen.max.y);
        EXPECT_FALSE(ABarLiesOver(seen)) << where << ": a target's bar lies over the way out";
        EXPECT_EQ(PursePlateOver(seen), std::nullopt)
            << fmt::format("{}: the way out, seen from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), lies under the purse",
                           where, seen.min.x, seen.min.y, seen.max.x, seen.max.y);
        const auto [hidden, points] = HiddenPoints(camera, portal, *World::FindObject("Yard4"));
        ASSERT_GT(points, 0) << where;
        EXPECT_LE(hidden * 20, points) << where << ": " << hidden << " of " << points
                                       << " points of the way out are hidden behind the yard's walls";
        if (ControlOver(seen)) {
            const char* toward = portal.Position().x < hero.Position().x ? "A" : "D";
            play(fmt::format("down {}; wait 1; up {}; wait 1", toward, toward));
            EXPECT_EQ(ControlOver(Pictured(camera, portal)), std::nullopt)
                << where << ": the way out lies under a control a step towards it";
            EXPECT_EQ(PursePlateOver(Pictured(camera, portal)), std::nullopt)
                << where << ": the way out lies under the purse a step towards it";
        }
        play("walk into Portal4");
        EXPECT_EQ(tutorial.tutoStep, 5) << where;
    }
    Engine::Reset();
}

// The chain yard's way out opens the moment the chain is made, and the chain's own strokes carry him on: from where
// the straw targets draw him, where he came in or walked up to one, whichever two of the skills that a new hero draws
// from he chains, the strokes leave him clear of it, to see the chain strike and then walk over, and where they leave
// him no target's bar comes over the way out in the picture, not even while his shout pushes the bars aside.
TEST_F(StageRun, AChainMadeByTheStrawTargetsLeavesTheHeroClearOfTheWayOutItOpens) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton";
    for (const std::string_view drawn :
         {"", "hold D 0.4", "hold D 1.2", "walk to ChainSpawn1", "walk to ChainSpawn2", "hold A 4", "hold W 4",
          "hold S 4", "down W; down D; wait 4; up W; up D", "down W; down A; wait 4; up W; up A"}) {
        Engine::Reset();
        PlayDriver run{Application::DataFolder(), 1};
        const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
        auto& tutorial = IntoTheChainYard(run, Conversation);
        AHeroActor& hero = *tutorial.heroActor;
        ASSERT_EQ(tutorial.tutoStep, 4);
        if (!drawn.empty()) play(fmt::format("{}; wait 0.5", drawn));
        const Vec3 from = hero.Position();
        const Quat facing = hero.Object().Rotation();
        SceneObject& portal = **std::ranges::find(World::Roots(), "Portal4", &SceneObject::name);
        const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
        const std::vector<int> pool = LocalPlayer::GamePlayInfo().defaultSkills;
        hero.animController()->AddAnimBySkillID(pool);
        bool isCarried = false;
        for (const int held : pool)
            for (const int chained : pool) {
                if (held == chained || isCarried) continue;
                const int third =
                    *std::ranges::find_if(pool, [&](int inID) { return inID != held && inID != chained; });
                hero.unitSkill->ChangeActiveSkill({held, chained, third});
                UIInGameManager::Instance().allyHud->UpdateSkillHud();
                hero.unitSkill->ReduceCooltime(100);
                hero.unitSkill->RecoveryStemina(100);
                hero.MoveEnforcePos(from);
                hero.Object().SetRotation(facing);
                portal.Hide();
                play("wait 0.5");
                float nearest = std::numeric_limits<float>::max();
                // At any moment from when the way out opens; the names, pushed aside with the bars by his shout,
                // may graze the foot of its glow.
                bool isBarOver = false;
                run.afterFrame = [&] {
                    if (!portal.IsShown() || tutorial.tutoStep != 4) return;
                    nearest = std::min(nearest, ClearanceFrom(hero, portal));
                    isBarOver = isBarOver || ABarLiesOver(Pictured(camera, portal), false);
                };
                play("down K; wait 1.6; up K; wait 0.2; key L; wait 3");
                run.afterFrame = nullptr;
                const std::string where =
                    fmt::format("from ({:.1f}, {:.1f}){}, skill {} held and {} chained", from.x, from.z,
                                drawn.empty() ? "" : fmt::format(" ({})", drawn), held, chained);
                EXPECT_TRUE(portal.IsShown()) << where << ": the chain opened no way out";
                EXPECT_EQ(tutorial.tutoStep, 4) << where << ": the chain's strokes carried him through the way out";
                // Not at its edge either: a step of his own is what takes him.
                EXPECT_GT(nearest, 2.0f) << where;
                EXPECT_FALSE(isBarOver) << where << ": a target's bar comes over the way out";
                isCarried = tutorial.tutoStep != 4;
            }
    }
    Engine::Reset();
}

// Where the hero strikes the chain yard's straw targets, among them, beside them or in the room behind them, the
// stores that the yard's dressing holds stand clear of his figure in the picture: behind the targets there is only the
// back wall and its banners, and nothing of the same wood and steel as he blurs him into itself.
TEST_F(StageRun, TheChainYardsStoresStandClearOfTheHeroWhereHeStrikesTheTargets) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton";
    constexpr float Margin = 8;  // screen points kept between his figure and theirs
    PlayDriver run{Application::DataFolder(), 1};
    const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
    auto& tutorial = IntoTheChainYard(run, Conversation);
    AHeroActor& hero = *tutorial.heroActor;
    ASSERT_EQ(tutorial.tutoStep, 4);
    std::vector<const SceneObject*> stores;
    for (const SceneObject* thing : World::FindObject("Yard4")->Find("Dressing")->Children())
        if (!thing->GetAllInChildren<Collider>().empty()) stores.push_back(thing);
    ASSERT_FALSE(stores.empty());
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const Vec3 first = World::FindObject("ChainSpawn1")->Position(),
               second = World::FindObject("ChainSpawn2")->Position();
    std::vector<Vec3> spots{(first + second) / 2.0f, (first + second) / 2.0f + Axis::Forward * 2.5f};
    for (const Vec3& target : {first, second})
        for (const Vec3 offset : {Vec3{0, 0, 2}, Vec3{0, 0, 4}, Vec3{-2, 0, 1.5f}, Vec3{2, 0, 1.5f}, Vec3{2, 0, 0}})
            spots.push_back(target + offset);
    for (const Vec3& spot : spots) {
        hero.MoveEnforcePos(spot);
        play("wait 0.6");
        Rect him = MeshesOnScreen(camera, hero.Object());
        him.min -= Vec2{Margin}, him.max += Vec2{Margin};
        for (const SceneObject* thing : stores)
            EXPECT_TRUE(him.Intersection(MeshesOnScreen(camera, *thing)).IsEmpty())
                << thing->name << " stands by his figure with him at (" << hero.Position().x << ", "
                << hero.Position().z << ")";
    }
    Engine::Reset();
}

// The straw targets of the skill yards are what the hero listens to the goddess about and then strikes, so wherever
// he stands as she says her last line, where he came in or where a key kept held through her talk has walked him, to a
// wall or into a corner, and where he walks up to one to strike it, each stands whole in the picture, clear of the
// stick and the buttons, and not before him. The over skill's way out opens as he looses it there, and its stroke
// drives him on: it never carries him through the way out or to its edge, and wherever it leaves him the way out too
// stands whole in the picture and clear of them, and the walls of its bay and of the yard hide at most a twentieth of
// its points above the ground.
TEST_F(StageRun, TheSkillYardsTargetsStandInSightWhereverAKeptKeyOrAWalkUpToOneLeavesTheHero) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    // The keys held: the one that he walked through the gate with, the one that points the way he faces, and between
    // them or off to the walls and corners. Or, the talk over, he walks up to a target.
    struct Way {
        std::string_view held;
        std::string_view walkedUpTo = {};
    };
    struct Yard {
        int number;
        int lastLine;        // of her talk there
        std::string before;  // from yard 2 to there
        std::vector<Way> ways;
        int targets;
        std::string_view lesson = {};  // done where he stands, it opens the way out
        std::string_view wayOut = {};  // looked at once the lesson is done, where there is one
    };
    const Yard Yards[] = {
        {3,
         954115,
         "walk to AttackSpawn1; fight for 20; walk into Portal2",
         {{""}, {"W"}, {"D"}, {"W D"}, {"S"}, {"S D"}, {"S A"}, {"A"}, {"", "OverSkillSpawn1"}},
         1,
         "press SkillButton1; wait 1.5; release; wait 2",
         "Portal3"},
        {4,
         954126,
         fmt::format("walk to AttackSpawn1; fight for 20; walk into Portal2; {}; press SkillButton1; wait 1.5; "
                     "release; wait 2; walk into Portal3",
                     Conversation),
         {{""}, {"W"}, {"D"}, {"W D"}, {"S"}, {"S D"}, {"S A"}, {"A"}, {"", "ChainSpawn1"}, {"", "ChainSpawn2"}},
         2},
    };
    for (const Yard& yard : Yards)
        for (const auto& [held, walkedUpTo] : yard.ways) {
            Engine::Reset();
            PlayDriver run{std::getenv("LAYOUT_SHOTS") ? std::getenv("LAYOUT_SHOTS") : Application::DataFolder(), 1};
            const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
            StartTheTutorial(run);
            play(fmt::format("{}; walk into Portal1; {}", Conversation, Conversation));
            play(yard.before);
            const auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
            const AHeroActor& hero = *tutorial.heroActor;
            const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
            std::string down, up;
            for (const std::string_view key : Text::Split(held, ' '))
                if (!key.empty()) down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
            ASSERT_EQ(tutorial.tutoStep, yard.number) << held;
            const std::string lastLine =
                LocalPlayer::LocaleManager().TranslateText(LocalPlayer::LocaleManager().GetLocaleString(yard.lastLine));
            play(fmt::format("{}{}", down, Conversation));
            for (int look = 0; look < 300 && !IsSaying(lastLine); ++look) play("wait 0.1");
            play(fmt::format("wait 1; {}wait 0.5", up));
            if (!walkedUpTo.empty()) play(fmt::format("walk to {}; wait 0.5", walkedUpTo));
            const std::string where = fmt::format("yard {}, {}, at ({:.1f}, {:.1f})", yard.number,
                                                  !walkedUpTo.empty() ? fmt::format("walked up to {}", walkedUpTo)
                                                  : held.empty()      ? std::string("no key held")
                                                                      : fmt::format("{} held", held),
                                                  hero.Position().x, hero.Position().z);
            const Rect body = MeshesOnScreen(camera, hero.Object());
            int targets = 0;
            for (const AMonsterActor* dummy : World::FindAll<AMonsterActor>()) {
                if (dummy->IsDie() || std::abs(dummy->Position().x - 100 * (yard.number - 1)) > 20) continue;
                ++targets;
                const Rect seen = MeshesOnScreen(camera, dummy->Object());
                EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= ScreenSize.x &&
                            seen.max.y <= ScreenSize.y)
                    << where << ": a target is cut";
                EXPECT_EQ(DrawnControlOver(seen), std::nullopt) << where << ": a target stands under a control";
                const Vec2 overlap = glm::max(seen.Intersection(body).Size(), Vec2{0});
                EXPECT_FALSE(dummy->Position().z < hero.Position().z &&
                             overlap.x * overlap.y > 0.05f * body.Size().x * body.Size().y)
                    << where << ": a target stands before him, over "
                    << fmt::format("{:.0f}%", 100 * overlap.x * overlap.y / (body.Size().x * body.Size().y));
            }
            EXPECT_EQ(targets, yard.targets) << where;
            if (yard.wayOut.empty()) continue;
            const SceneObject& portal = **std::ranges::find(World::Roots(), yard.wayOut, &SceneObject::name);
            float nearest = std::numeric_limits<float>::max();
            // At any moment from when the way out opens, while his shout pushes the bars aside.
            bool isBarOver = false;
            run.afterFrame = [&] {
                if (!portal.IsShown() || tutorial.tutoStep != yard.number) return;
                nearest = std::min(nearest, ClearanceFrom(hero, portal));
                isBarOver = isBarOver || ABarLiesOver(Pictured(camera, portal), false);
            };
            play(yard.lesson);
            run.afterFrame = nullptr;
            ASSERT_TRUE(portal.IsShown()) << where << ": the lesson opened no way out";
            EXPECT_EQ(tutorial.tutoStep, yard.number) << where << ": the stroke carried him through the way out";
            // Not to its edge either: a step of his own is what takes him.
            EXPECT_GT(nearest, 2.0f) << where << ": the stroke took him to the way out";
            const Rect seen = Pictured(camera, portal);
            const std::string after =
                fmt::format("{}, the lesson done at ({:.1f}, {:.1f})", where, hero.Position().x, hero.Position().z);
            EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= ScreenSize.x && seen.max.y <= ScreenSize.y)
                << fmt::format("{}: the way out is seen from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", after, seen.min.x,
                               seen.min.y, seen.max.x, seen.max.y);
            EXPECT_EQ(ControlOver(seen), std::nullopt) << after << ": the way out lies under a control";
            EXPECT_FALSE(isBarOver) << after << ": a target's bar comes over the way out";
            EXPECT_FALSE(ABarLiesOver(seen)) << after << ": a target's bar lies over the way out";
            if (std::getenv("LAYOUT_SHOTS")) {
                std::string file = fmt::format("yard_{}_{}_{}", yard.number, held, walkedUpTo);
                std::ranges::replace(file, ' ', '_');
                play("shot " + file);
            }
            const auto [hidden, points] =
                HiddenPoints(camera, portal, *World::FindObject(fmt::format("Yard{}", yard.number)));
            ASSERT_GT(points, 0) << after;
            EXPECT_LE(hidden * 20, points) << after << ": " << hidden << " of " << points
                                           << " points of the way out are hidden behind the yard's walls";
        }
    Engine::Reset();
}

// A fight yard's way out stands open from the moment the hero comes in, in the yards after the chain is made, so it
// lies away from what a player does before the fight: a step or two from where he comes in, in any direction, or a
// walk round the yard along its walls, never takes him through it. And where a fight ends, wherever in the yard the
// foes met him, the way out stands whole in the picture and clear of the stick and the buttons.
// The chain yard's two straw targets stand far enough apart that, struck one after the other, each one's bar and name
// hang over its own head beside the other's, rather than one rising over the other to read as one with it.
TEST_F(StageRun, TheChainYardsTargetsStruckInTurnShowTheirBarsOverTheirOwnHeads) {
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    constexpr const char* Strikes = "key J; wait 0.3; key J; wait 0.3; key J; wait 0.3; key J; wait 0.6";
    StartTheTutorial(driver);
    Play(
        fmt::format("{}; walk into Portal1; {}; walk to AttackSpawn1; fight for 20; walk into Portal2; {}; "
                    "press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {}",
                    Conversation, Conversation, Conversation, Conversation));
    Play(fmt::format("walk to ChainSpawn1; {}; walk to ChainSpawn2; {}", Strikes, Strikes));
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    int bars = 0;
    for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>()) {
        if (!bar->Object().IsShown()) continue;
        const auto dummies = World::FindAll<AMonsterActor>();
        const auto dummy = std::ranges::find(dummies, bar->actorIdx, &AMonsterActor::actorIdx);
        if (dummy == dummies.end() || std::abs((*dummy)->Position().x - 300) > 20) continue;
        ++bars;
        const Rect body = MeshesOnScreen(camera, (*dummy)->Object());
        const Rect plate = OnScreen(*bar->Object().Find("HpBar")->Get<Widget>());
        EXPECT_TRUE(plate.Center().x > body.min.x && plate.Center().x < body.max.x)
            << "a bar stands aside of its target";
        EXPECT_LT(plate.min.y - body.max.y, 30) << "a bar has risen off its target's head";
    }
    EXPECT_EQ(bars, 2);
}

TEST_F(StageRun, ATutorialFightYardsWayOutIsOutOfTheWayBeforeTheFightAndInSightAfterIt) {
    GameSceneManager& stage = Enter("Tutorial", 100001);
    const auto& tutorial = dynamic_cast<GameSceneTutoManager&>(stage);
    AHeroActor& hero = *stage.heroActor;
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const auto yardOf = [](const Vec3& inAt) { return static_cast<int>(std::lround(inAt.x / 100)) + 1; };
    const auto pictured = [&](const SceneObject& inThing) { return Pictured(camera, inThing); };
    // Whole in the picture, and clear of the controls and of the offer of passives that the fight's last kill may
    // bring up at the screen's left, without a step towards it.
    const auto expectWayOutInSight = [&](int inYard, const std::string& inWhere) {
        const SceneObject& portal = *World::FindObject(fmt::format("Portal{}", inYard));
        const Rect seen = pictured(portal);
        EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= ScreenSize.x && seen.max.y <= ScreenSize.y)
            << fmt::format("yard {}, {}: the way out is seen from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", inYard,
                           inWhere, seen.min.x, seen.min.y, seen.max.x, seen.max.y);
        EXPECT_EQ(ControlOver(seen), std::nullopt)
            << "yard " << inYard << ", " << inWhere << ": the way out lies under a control";
    };
    // Where the fight ends as the bot plays it, and at each foe's post, where a player who walks up to them meets
    // them; with the offer of passives up, as it is for a player who has yet to spend the points the fight paid (the
    // bot spends them).
    const auto fightAndLook = [&](int inYard, std::string_view inFight, std::span<const char* const> inPosts) {
        Play(inFight);
        DungeonData& run = LocalPlayer::Run();
        if (run.randomPassive.front() == GameDefine::PassiveType::Max) ++run.remainPassivePoint;
        run.SetRandomPassiveType();
        World::Find<UIHeroPassiveManager>()->ShowRandomPassive();
        Play("wait 1.5");
        ASSERT_TRUE(World::FindObject("RandomPassiveRoot")) << "yard " << inYard << ": no offer of passives";
        expectWayOutInSight(
            inYard, fmt::format("where the fight ended, at ({:.1f}, {:.1f})", hero.Position().x, hero.Position().z));
        for (const char* post : inPosts) {
            hero.MoveEnforcePos(World::FindObject(post)->Position());
            Play("wait 1.5");
            expectWayOutInSight(inYard, fmt::format("the fight ended at {}", post));
        }
    };
    // From where he comes in: a step or two each way, then round the yard by its walls, from the left wall along the
    // back, by the gate, and down the right wall.
    const auto keepAway = [&](int inYard) {
        ASSERT_EQ(tutorial.tutoStep, inYard);
        const auto portal = std::ranges::find(World::Roots(), fmt::format("Portal{}", inYard), &SceneObject::name);
        ASSERT_TRUE(portal != World::Roots().end() && (*portal)->IsShown()) << "yard " << inYard << ": no way out open";
        for (const AMonsterActor* foe : World::FindAll<AMonsterActor>())
            if (yardOf(foe->Position()) == inYard) foe->AiController()->SetEnabled(false);
        Play("until gone Bubble; wait 1");
        const Vec3 arrival = hero.Position();
        const std::string_view ways[] = {"W", "A", "S", "D", "W D", "W A", "S D", "S A"};
        for (const std::string_view way : ways) {
            for (const float held : {0.4f, 0.9f}) {
                std::string down, up;
                for (const std::string_view key : Text::Split(way, ' '))
                    down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
                Play(fmt::format("{}wait {}; {}wait 0.5", down, held, up));
                EXPECT_EQ(tutorial.tutoStep, inYard) << "yard " << inYard << ": " << way << " for " << held << " s";
                if (tutorial.tutoStep != inYard) return;
                hero.MoveEnforcePos(arrival);
                Play("wait 0.3");
            }
        }
        // Along the back wall he walks by the gate's mouth.
        const float backWall =
            World::FindObject(fmt::format("Yard{}", inYard))->Find("Floor")->Get<Collider>()->WorldBounds().max.z;
        const float gate = World::FindObject(fmt::format("Portal{}", inYard))->Position().x;
        bool isByTheGate = false;
        driver.afterFrame = [&] {
            isByTheGate = isByTheGate || (hero.Position().z > backWall - 2 && hero.Position().x > gate + 6);
        };
        for (const std::string_view leg : {"A", "W", "D", "S", "A"}) {
            Play(fmt::format("down {}; wait 9; up {}; wait 0.3", leg, leg));
            EXPECT_EQ(tutorial.tutoStep, inYard) << "yard " << inYard << ": round the yard, " << leg;
            if (tutorial.tutoStep != inYard) break;
        }
        driver.afterFrame = nullptr;
        EXPECT_TRUE(isByTheGate) << "yard " << inYard << ": he never walked by the gate";
        for (const AMonsterActor* foe : World::FindAll<AMonsterActor>())
            if (yardOf(foe->Position()) == inYard) foe->AiController()->SetEnabled(true);
        hero.MoveEnforcePos(arrival);
        Play("wait 0.5");
    };
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton";
    constexpr const char* Yard2Posts[] = {"AttackSpawn1", "AttackSpawn2"};
    constexpr const char* Yard5Posts[] = {"RewardSpawn1", "RewardSpawn2", "RewardSpawn3"};
    constexpr const char* Yard6Posts[] = {"LootSpawn1"};
    Play(fmt::format("{}; walk into Portal1; {}", Conversation, Conversation));
    fightAndLook(2, "walk to AttackSpawn1; fight for 20", Yard2Posts);
    Play(fmt::format("walk into Portal2; {}; press SkillButton1; wait 1.5; release; wait 2", Conversation));
    Play(fmt::format("walk into Portal3; {}", Conversation));
    Play("press SkillButton2; wait 1.6; release; wait 0.2; key 3; wait 2; walk into Portal4");
    keepAway(5);
    fightAndLook(5, "walk to RewardSpawn2; fight for 25", Yard5Posts);
    Play("walk into Portal5");
    keepAway(6);
    fightAndLook(6, "walk to LootSpawn1; fight for 15", Yard6Posts);
}

// The first yard's way out stands open from the start, and its lesson is to walk there: a dodge from where he starts,
// whichever way he sends it, the way out's way above all, leaves him short of it, with room to spare.
TEST_F(StageRun, ADodgeFromWhereTheHeroStartsTheTutorialLeavesHimShortOfItsWayOut) {
    GameSceneManager& stage = Enter("Tutorial", 100001);
    const auto& tutorial = dynamic_cast<GameSceneTutoManager&>(stage);
    AHeroActor& hero = *stage.heroActor;
    const SceneObject& portal = *World::FindObject("Portal1");
    Play(
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton; wait 2.5");
    ASSERT_TRUE(portal.IsShown());
    const Vec3 start = hero.Position();
    const Quat facing = hero.Object().Rotation();
    for (const std::string_view way : {"", "W", "D", "W D", "S D"}) {
        std::string down, up;
        for (const std::string_view key : Text::Split(way, ' '))
            if (!key.empty()) down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
        float nearest = std::numeric_limits<float>::max(), farthest = 0;
        driver.afterFrame = [&] {
            if (tutorial.tutoStep != 1) return;
            nearest = std::min(nearest, ClearanceFrom(hero, portal));
            farthest = std::max(farthest, Distance(Flat(hero.Position()), Flat(start)));
        };
        hero.unitSkill->RecoveryStemina(100);
        Play(fmt::format("{}wait 0.05; key Space; {}wait 1.5", down, up));
        driver.afterFrame = nullptr;
        const std::string where = fmt::format("a dodge {}", way.empty() ? "the way he faces" : way);
        ASSERT_EQ(tutorial.tutoStep, 1) << where << " took him through the way out";
        EXPECT_GT(farthest, 9) << where << " fell short";  // else the clearance below tells nothing
        EXPECT_GT(nearest, 2) << fmt::format("{} of {:.1f} left him {:.1f} from the way out", where, farthest, nearest);
        hero.MoveEnforcePos(start);
        hero.Object().SetRotation(facing);
        Play("wait 0.5");
    }
}

// Each way out of the tutorial carries the hero off the moment he walks into its glowing mouth, however he meets it:
// square, or against either pillar of its arch, or, where it stands in a gate, walking along the wall towards it with
// the key that holds him to the wall; and wherever he can stand on its glow, he is carried off there.
TEST_F(StageRun, EveryTutorialWayOutTakesTheHeroWhoWalksIntoItsMouthOrStandsOnItsGlow) {
    GameSceneManager& stage = Enter("Tutorial", 100001);
    auto& tutorial = dynamic_cast<GameSceneTutoManager&>(stage);
    Play("until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton");
    AHeroActor& hero = *stage.heroActor;
    tutorial.tutoStep = 7;  // past the lessons: a way out then only moves him, and no talk holds him
    const auto yardOf = [](const Vec3& inAt) { return static_cast<int>(std::lround(inAt.x / 100)) + 1; };
    // The keys of the eight ways nearest to a way on the ground: the camera looks north.
    const auto keysToward = [](const Vec3& inWay) {
        constexpr const char* Keys[] = {"W", "W D", "D", "S D", "S", "S A", "A", "W A"};
        const float turns = std::atan2(inWay.x, inWay.z) / (std::numbers::pi_v<float> / 4);
        return std::string(Keys[(static_cast<int>(std::lround(turns)) + 8) % 8]);
    };
    // Where a start lies, across the portal's mouth (its right) and out of it (its forward), and the way he walks.
    struct Start {
        const char* name;
        float across, out;
        float wayAcross, wayOut;
    };
    constexpr Start Square{"square", 0, 7, 0, -1};
    constexpr Start AtThePillars[] = {{"at a pillar", 4.5f, 7, 0, -1},
                                      {"at a pillar's foot", 5.5f, 7, 0, -1},
                                      {"at a pillar", -4.5f, 7, 0, -1},
                                      {"at a pillar's foot", -5.5f, 7, 0, -1}};
    // In a gate the back wall runs across its mouth.
    constexpr Start AlongTheGatesWall[] = {{"along the wall", 9, 7, -1, -1}, {"along the wall", -9, 7, 1, -1}};
    for (int yard = 1; yard <= 6; ++yard) {
        const auto found = std::ranges::find(World::Roots(), fmt::format("Portal{}", yard), &SceneObject::name);
        ASSERT_TRUE(found != World::Roots().end()) << "yard " << yard << ": no way out";
        SceneObject& portal = **found;
        portal.Show();  // the shut ones too
        // The foes stand aside, at the front left, out of his way.
        float aside = 0;
        for (AMonsterActor* foe : World::FindAll<AMonsterActor>()) {
            foe->AiController()->SetEnabled(false);
            if (yardOf(foe->Position()) == yard) foe->MoveEnforcePos({(yard - 1) * 100 - 15 + 3 * aside++, 0, -10});
        }
        const float size = portal.WorldScale().x;
        const Vec3 at = portal.Position(), out = Flat(portal.Forward()) * size, across = portal.Right() * size;
        std::vector<Start> starts{Square};
        starts.insert(starts.end(), std::begin(AtThePillars), std::end(AtThePillars));
        // A way out beyond the yard's floor stands in a gate, and the starts lie as far before its mouth in the back
        // wall, however deep its bay.
        const SceneObject& grounds = *World::FindObject(fmt::format("Yard{}", yard));
        const float backWall = grounds.Find("Floor")->Get<Collider>()->WorldBounds().max.z;
        float bay = 0;
        if (at.z > backWall) {
            starts.insert(starts.end(), std::begin(AlongTheGatesWall), std::end(AlongTheGatesWall));
            bay = at.z - backWall - 5.5f;
        }
        for (const Start& start : starts) {
            const std::string where = fmt::format("yard {}, {} ({:+.1f} across)", yard, start.name, start.across);
            const Vec3 from = at + across * start.across + out * ((start.out + bay) / size);  // the same way off
            const auto floor = NavSurface::Nearest(from, 1);
            ASSERT_TRUE(floor && Distance(Flat(*floor), Flat(from)) < 0.3f) << where << ": he cannot stand there";
            hero.MoveEnforcePos(from);
            Play("wait 0.3");
            const std::string keys = keysToward(across * start.wayAcross + out * start.wayOut);
            std::string down, up;
            for (const std::string_view key : Text::Split(keys, ' '))
                down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
            Play(down);
            float held = 0;
            for (; held < 2 && yardOf(hero.Position()) == yard; held += 0.1f) Play("wait 0.1");
            Play(fmt::format("{}wait 0.2", up));
            EXPECT_NE(yardOf(hero.Position()), yard)
                << fmt::format("{}: with {} held for {:.0f} s he stands at ({:.1f}, {:.1f})", where, keys, held,
                               hero.Position().x, hero.Position().z);
        }
        // The glow is the arch's floor, 9 across with its corners cut.
        const auto isOnTheGlow = [](float inA, float inB) {
            const float a = std::abs(inA), b = std::abs(inB);
            return (a <= 4.5f && b <= 3) || (a <= 3 && b <= 4.5f) || (a <= 4 && b <= 4);
        };
        for (float a = -4.5f; a <= 4.5f; a += 0.5f)
            for (float b = -4.5f; b <= 4.5f; b += 0.5f) {
                if (!isOnTheGlow(a, b)) continue;
                const Vec3 spot = at + across * a + out * b;
                const auto floor = NavSurface::Nearest(spot, 1);
                if (!floor || Distance(Flat(*floor), Flat(spot)) > 0.1f) continue;  // under a wall
                hero.MoveEnforcePos(spot);
                Play("wait 0.1");
                EXPECT_NE(yardOf(hero.Position()), yard)
                    << fmt::format("yard {}: he stands on the glow at ({:.1f}, {:.1f})", yard, spot.x, spot.z);
            }
        portal.Hide();
    }
}

// A fight yard's way out stands open through the fight, so where the foes come to the hero, whichever way he walks to
// meet them or heads for the gate, a dodge back from the foe that reached him, or towards the gate, leaves him in the
// yard with its foes and its lesson: the glow lies beyond a dodge's reach from there.
TEST_F(StageRun, ADodgeFromWhereAFoeReachesTheHeroInATutorialFightYardKeepsHimThere) {
    constexpr float Reached = 4;  // a foe this near him has come to him
    const auto yardOf = [](const Vec3& inAt) { return static_cast<int>(std::lround(inAt.x / 100)) + 1; };
    // The keys of the eight ways nearest to a way on the ground: the camera looks north.
    const auto keysToward = [](const Vec3& inWay) {
        constexpr const char* Keys[] = {"W", "W D", "D", "S D", "S", "S A", "A", "W A"};
        const float turns = std::atan2(inWay.x, inWay.z) / (std::numbers::pi_v<float> / 4);
        return std::string(Keys[(static_cast<int>(std::lround(turns)) + 8) % 8]);
    };
    const auto keysOf = [](const std::string& inKeys) {
        std::pair<std::string, std::string> downUp;
        for (const std::string_view key : Text::Split(inKeys, ' '))
            downUp.first += fmt::format("down {}; ", key), downUp.second += fmt::format("up {}; ", key);
        return downUp;
    };
    struct Yard {
        int number;
        std::vector<std::string> posts;
    };
    const Yard Yards[] = {{2, {"AttackSpawn1", "AttackSpawn2"}},
                          {5, {"RewardSpawn1", "RewardSpawn2", "RewardSpawn3"}},
                          {6, {"LootSpawn1"}}};
    for (const Yard& yard : Yards) {
        const float middle = 100.0f * (yard.number - 1);
        // Where he heads from where he comes in: straight for a foe's post, for the gate's mouth, or up the left wall
        // and along the back wall to the gate.
        std::vector<std::pair<std::string, std::vector<std::string>>> walks;
        for (const std::string& post : yard.posts) walks.push_back({post, {post}});
        walks.push_back({"the gate", {"gate"}});
        walks.push_back({"the back wall", {"back left", "gate"}});
        for (const auto& [walkName, legs] : walks)
            for (const bool isTowardTheGate : {false, true}) {
                Engine::Reset();
                PlayDriver run{Application::DataFolder(), 1};
                const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
                StartTheTutorial(run);
                play("until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton");
                auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
                AHeroActor& hero = *tutorial.heroActor;
                tutorial.tutoStep = 7;  // past the lessons: a way out then only moves him, and no talk holds him
                const auto found =
                    std::ranges::find(World::Roots(), fmt::format("Portal{}", yard.number), &SceneObject::name);
                ASSERT_TRUE(found != World::Roots().end()) << "yard " << yard.number << ": no way out";
                SceneObject& portal = **found;
                portal.Show();  // as it stands once the chain is made
                const SceneObject& arrival = *World::FindObject(fmt::format("Arrival{}", yard.number));
                hero.MoveEnforcePos(arrival.Position());
                hero.Object().SetRotation(arrival.Rotation());
                play("wait 0.5");
                const float backWall = World::FindObject(fmt::format("Yard{}", yard.number))
                                           ->Find("Floor")
                                           ->Get<Collider>()
                                           ->WorldBounds()
                                           .max.z;
                const auto pointOf = [&](const std::string& inLeg) {
                    if (inLeg == "gate") return Vec3{portal.Position().x, 0, backWall - 1};
                    if (inLeg == "back left") return Vec3{middle - 16, 0, backWall - 1};
                    return World::FindObject(inLeg)->Position();
                };
                const auto nearestFoe = [&]() -> const AMonsterActor* {
                    const AMonsterActor* nearest = nullptr;
                    for (const AMonsterActor* foe : World::FindAll<AMonsterActor>())
                        if (!foe->IsDie() && yardOf(foe->Position()) == yard.number &&
                            (!nearest || Distance(Flat(foe->Position()), Flat(hero.Position())) <
                                             Distance(Flat(nearest->Position()), Flat(hero.Position()))))
                            nearest = foe;
                    return nearest;
                };
                const auto isReached = [&] {
                    const AMonsterActor* foe = nearestFoe();
                    return foe && Distance(Flat(foe->Position()), Flat(hero.Position())) < Reached;
                };
                // Walked by the keys, turned towards the leg's end every tenth of a second, as a player steers.
                for (const std::string& leg : legs) {
                    const Vec3 to = pointOf(leg);
                    for (int step = 0; step < 100 && !isReached() && Distance(Flat(to), Flat(hero.Position())) > 1.5f;
                         ++step) {
                        const auto [down, up] = keysOf(keysToward(to - hero.Position()));
                        play(fmt::format("{}wait 0.1; {}", down, up));
                    }
                }
                const std::string where =
                    fmt::format("yard {}, walking to {}, reached at ({:.1f}, {:.1f})", yard.number, walkName,
                                hero.Position().x - middle, hero.Position().z);
                ASSERT_TRUE(isReached()) << where << ": no foe came to him";
                const Vec3 from = hero.Position();
                const std::string keys = isTowardTheGate ? keysToward(portal.Position() - from)
                                                         : keysToward(from - nearestFoe()->Position());
                const Bounds glow = portal.Get<Collider>()->WorldBounds();
                bool isOut = false;
                float nearest = 1e9f;
                run.afterFrame = [&] {
                    isOut = isOut || yardOf(hero.Position()) != yard.number;
                    const Vec3 at = hero.Position();
                    const Vec3 in = glm::clamp(at, glow.min, glow.max);
                    nearest = std::min(nearest, Distance(Flat(in), Flat(at)));
                };
                const auto [down, up] = keysOf(keys);
                play(fmt::format("{}wait 0.05; key Space; wait 0.5; {}wait 0.5", down, up));
                run.afterFrame = nullptr;
                EXPECT_FALSE(isOut) << fmt::format(
                    "{}: a dodge {} carried him out, {:.1f} from the glow at its nearest", where, keys, nearest);
            }
    }
    Engine::Reset();
}

// Wherever the hero walks along a yard's walls and into its corners, the near kerb and its posts included, the view
// keeps him: nothing of the yard that stands over his middle, his feet or his sides stays solid, most of him is seen,
// and he stands whole in the picture, clear of the stick and the buttons.
TEST_F(StageRun, TheTutorialsViewKeepsTheHeroInSightAlongEveryYardsWallsAndInItsCorners) {
    constexpr double LeftInView = 0.5;
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    GameSceneManager& stage = Enter("Tutorial", 100001);
    Play("until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton");
    AHeroActor& hero = *stage.heroActor;
    const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    for (const AMonsterActor* foe : World::FindAll<AMonsterActor>()) foe->AiController()->SetEnabled(false);
    World::FindObject("Portal1")->SetActive(false);  // that it carry him off nowhere
    const Rect screen{Vec2{0}, ScreenSize};
    std::set<std::string> told;
    for (int yard = 1; yard <= 7; ++yard) {
        const SceneObject& grounds = *World::FindObject(fmt::format("Yard{}", yard));
        const Bounds floor = grounds.Find("Floor")->Get<Collider>()->WorldBounds();
        // Round the yard by its walls, a step beyond them pulled back onto the walk, facing the way he walks.
        const Vec3 corners[] = {{floor.min.x, 0, floor.min.z},
                                {floor.max.x, 0, floor.min.z},
                                {floor.max.x, 0, floor.max.z},
                                {floor.min.x, 0, floor.max.z}};
        for (int side = 0; side < 4; ++side) {
            const Vec3 from = corners[(side + 3) % 4], to = corners[side];
            const Vec3 out = Normalized(Vec3{to.z - from.z, 0, from.x - to.x});
            for (float along = 0; along <= 1.001f; along += 0.125f) {
                const std::optional<Vec3> spot = NavSurface::Nearest(Lerp(from, to, along) + out);
                ASSERT_TRUE(spot) << "yard " << yard;
                hero.MoveEnforcePos(*spot);
                hero.Object().SetRotation(LookRotation(to - from));
                Play("wait 1.5");
                const Vec3 at = hero.Position();
                const std::string where =
                    fmt::format("yard {} at ({:.1f}, {:.1f})", yard, at.x - floor.Center().x, at.z);
                ASSERT_TRUE(lens.keptInSight) << where;
                const SightOfTheHero sight(lens);
                for (const MeshRenderer* piece : grounds.GetAllInChildren<MeshRenderer>())
                    if (piece->mesh && piece->Object().IsShown() && sight.Covers(*piece) && !sight.Fades(*piece) &&
                        told.insert(piece->Object().Path()).second)
                        ADD_FAILURE() << where << ": " << piece->Object().Path() << " stands solid over him";
                const double left = HeroShareLeftInView(grounds);
                EXPECT_GT(left, LeftInView) << where << ": the yard leaves him " << left;
                const Rect seen = MeshesOnScreen(lens, hero.Object());
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, screen.min)) &&
                            glm::all(glm::lessThanEqual(seen.max, screen.max)))
                    << where << ": he is cut by the picture's edge";
                EXPECT_EQ(ControlOver(seen), std::nullopt) << where << ": he stands under a control";
            }
        }
    }
}

// Outside a boss's room the view looks the way of its pose: as the hero walks aslant and turns in the practice yard
// and a dungeon's room, and as he fights by himself in the training yard, it leans after the point ahead of him by a
// few degrees and no more, and never so fast that the floor seems to wheel under him.
TEST_F(StageRun, AnOrdinaryRoomsViewKeepsItsBearingAsTheHeroWalksAndTurns) {
    constexpr float MostLean = 8;        // degrees off the pose's bearing; a side step leans it by some 6
    constexpr float MostTurnSpeed = 30;  // degrees a second
    constexpr float LeastWalked = 15;    // units; fighting by himself he walked some 22
    // Each step is held for a second: up-right, up, up-left, left, down-left, down-right, up-right, down, right.
    const std::vector<std::string> walk{"down W; down D", "up D",         "down A",       "up W",
                                        "down S",         "up A; down D", "up S; down W", "up W; up D; down S",
                                        "up S; down D",   "up D"};
    const std::vector<std::string> summonAndFight{
        "tap SummonButton; tap SummonButton; tap SummonButton", "", "", "", "", "", "", "", "", ""};
    const struct {
        const char* scene;
        int stageID;
        bool opensOnATalk;
        const std::vector<std::string>& steps;
    } Rooms[] = {{"Tutorial", 100001, true, walk},
                 {"Craft", 100000, true, summonAndFight},
                 {"Dungeon_Desert", 2000, false, walk}};
    for (const auto& [scene, stageID, opensOnATalk, steps] : Rooms) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        if (opensOnATalk) Play("until shown SkipButton; wait 0.5; tap SkipButton; until gone SkipButton; wait 1");
        if (&steps == &walk)
            for (const AMonsterActor* foe : World::FindAll<AMonsterActor>()) foe->AiController()->SetEnabled(false);
        const SceneObject& eye = *World::FindObject("Lens");
        const auto bearing = [&] {
            const Vec3 ahead = Flat(eye.Forward());
            return glm::degrees(std::atan2(ahead.x, ahead.z));
        };
        const float posed = bearing();
        float mostLean = 0, mostTurnSpeed = 0, walked = 0;
        for (const std::string& step : steps) {
            if (!step.empty()) Play(step);
            for (int frame = 0; frame < 60; ++frame) {
                const float before = bearing();
                const Vec3 from = hero.Position();
                Engine::Step();
                walked += Distance(Flat(from), Flat(hero.Position()));
                mostLean = std::max(mostLean, std::abs(std::remainder(bearing() - posed, 360.0f)));
                mostTurnSpeed =
                    std::max(mostTurnSpeed, std::abs(std::remainder(bearing() - before, 360.0f)) / Time::FixedStep);
            }
        }
        ASSERT_GT(walked, LeastWalked) << scene << ": the hero hardly moved";
        EXPECT_LT(mostLean, MostLean) << scene << ": the view leaned " << mostLean << " degrees off its pose";
        EXPECT_LT(mostTurnSpeed, MostTurnSpeed) << scene << ": the view turned at " << mostTurnSpeed << " a second";
    }
}

// The tutorial's view stands near enough that the hero reads at a size fit for a first fight: in every yard, where he
// comes in, at each foe's or dummy's post where he meets it, and before the way out, he stands tall on the screen.
TEST_F(StageRun, TheTutorialsViewShowsTheHeroTallInEveryYard) {
    constexpr float LeastTall = 60;  // points of the screen's 720, from his soles to the crown of his head
    GameSceneManager& stage = Enter("Tutorial", 100001);
    Play("until shown Window/SkipButton; wait 0.5; tap Window/SkipButton; until gone Window/SkipButton");
    AHeroActor& hero = *stage.heroActor;
    const Vec3 start = hero.Position();
    const Quat ahead = hero.Object().Rotation();
    const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    for (const AMonsterActor* foe : World::FindAll<AMonsterActor>()) foe->AiController()->SetEnabled(false);
    const auto root = [](const std::string& inName) -> SceneObject* {
        const auto found = std::ranges::find(World::Roots(), inName, &SceneObject::name);
        return found == World::Roots().end() ? nullptr : *found;
    };
    for (int portal = 1; portal <= 6; ++portal) root(fmt::format("Portal{}", portal))->SetActive(false);
    const auto lookAt = [&](int inYard, const std::string& inWhere, const Vec3& inAt, const Quat& inFacing) {
        const std::optional<Vec3> spot = NavSurface::Nearest(inAt);
        ASSERT_TRUE(spot) << "yard " << inYard << ", " << inWhere;
        hero.MoveEnforcePos(*spot);
        hero.Object().SetRotation(inFacing);
        Play("wait 1.5");
        // From his soles to the crown of his head, as the picture stands him up.
        Bounds head{Vec3{1e9f}, Vec3{-1e9f}};
        for (const MeshRenderer* piece : hero.Object().Find("Head")->GetAllInChildren<MeshRenderer>()) {
            if (!piece->mesh) continue;
            const Bounds box = piece->mesh->bounds.Transformed(piece->Object().WorldMatrix());
            head.Include(box.min), head.Include(box.max);
        }
        const Vec3 crown{head.Center().x, head.max.y, head.Center().z};
        const float tall = lens.WorldToScreen(crown).y - lens.WorldToScreen(hero.Position()).y;
        EXPECT_GE(tall, LeastTall) << fmt::format("yard {}, {}: he stands {:.0f} tall", inYard, inWhere, tall);
    };
    for (int yard = 1; yard <= 7; ++yard) {
        const SceneObject* arrival = World::FindObject(fmt::format("Arrival{}", yard));
        lookAt(yard, "where he comes in", arrival ? arrival->Position() : start, arrival ? arrival->Rotation() : ahead);
        for (const TutoMonsterBuilder* post : World::FindAll<TutoMonsterBuilder>())
            if (std::abs(post->Object().Position().x - 100.0f * (yard - 1)) < 20)
                lookAt(yard, post->Object().name, post->Object().Position(), LookRotation(Axis::Forward));
        // The last yard has no way out: there, by its back wall.
        const SceneObject* portal = root(fmt::format("Portal{}", yard));
        const Bounds floor =
            World::FindObject(fmt::format("Yard{}", yard))->Find("Floor")->Get<Collider>()->WorldBounds();
        lookAt(yard, "before the way out", portal ? portal->Position() : Vec3{floor.Center().x, 0, floor.max.z},
               LookRotation(Axis::Forward));
    }
}

// The tutorial gives no chest key, so the chests standing in its yards stand opened and emptied beside the cubes they
// held: a shut one would be walked into and struck for nothing, with no word of why.
TEST_F(StageRun, EveryChestInTheTutorialStandsOpened) {
    Enter("Tutorial", 100001);
    int chests = 0;
    const std::function<void(const SceneObject&)> look = [&](const SceneObject& inObject) {
        if (inObject.name.starts_with("Chest_")) {
            const SceneObject* lid = inObject.Find("Box/Lid");
            ASSERT_TRUE(lid) << inObject.Path();
            ++chests;
            // Opened as a key opens one, its lid turned back about the hinge.
            EXPECT_NEAR(glm::degrees(glm::angle(lid->LocalRotation())), 60, 1) << inObject.Path() << " stands shut";
        }
        for (const SceneObject* child : inObject.Children()) look(*child);
    };
    for (const SceneObject* root : World::Roots()) look(*root);
    EXPECT_GE(chests, 2);
}

// Wherever the hero stands on the walk round an opened chest of the practice yards, behind it, beside its raised lid or
// at its corners, the chest leaves his legs in view: the box fades with its lid, as one, whenever either stands
// between the camera and him, rather than the box staying solid over his legs while the lid alone fades.
TEST_F(StageRun, AnOpenedChestInTheYardsFadesWholeOverTheHerosLegs) {
    constexpr double LeftInView = 0.75;  // of each leg
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    AHeroActor& hero = IntoTheStillYards();
    std::vector<const SceneObject*> chests;
    for (int yard = 1; yard <= 7; ++yard)
        for (const SceneObject* thing : World::FindObject(fmt::format("Yard{}", yard))->Children())
            if (thing->name.starts_with("Chest_")) chests.push_back(thing);
    ASSERT_GE(chests.size(), 2u);
    for (const SceneObject* chest : chests) {
        int spots = 0;
        for (float z = -3.5f; z <= 4.5f; z += 0.5f)
            for (float x = -5; x <= 5; x += 0.5f) {
                const std::optional<Vec3> spot =
                    NavSurface::Nearest(chest->Position() + chest->Rotation() * Vec3{x, 0, z}, 0.2f);
                if (!spot) continue;
                hero.MoveEnforcePos(*spot);
                Play("wait 0.6");
                if (Distance(Flat(hero.Position()), Flat(*spot)) > 0.3f) continue;  // the chest's solid put him out
                ++spots;
                for (const char* leg : {"LeftLeg", "RightLeg"}) {
                    const double left = HeroShareLeftInView(*chest, leg);
                    EXPECT_GE(left, LeftInView) << chest->Path() << ", the hero at (" << x << ", " << z
                                                << ") of it: it leaves " << left << " of his " << leg;
                }
            }
        EXPECT_GT(spots, 40) << chest->Path();
    }
}

// What stands on a tutorial yard's walk holds off the hero who walks at it by the keys, as its walls do: from each of
// the eight ways and from either side of its middle, he stops before what is drawn of it rather than passing into it,
// and he comes up against it from some way unless other things stand all round it. Flowers and the loot on show are
// walked through, and marks on the floor and what hangs above his middle over.
TEST_F(StageRun, EverythingStandingInATutorialYardHoldsOffTheHeroWhoWalksAtItByKeys) {
    constexpr float Middle = 2, Low = 0.5f;  // heights: above his middle he walks under it, below this over it
    constexpr float Beyond = 3, Against = 0.5f;
    // The walk is laid out on a grid of half steps over so wide a stage, so his middle may stop that much nearer to a
    // solid than his girth: never nearer than this.
    constexpr float Kept = 0.4f;
    AHeroActor& hero = IntoTheStillYards();
    const float girth = hero.Object().Get<CapsuleCollider>()->radius;
    // The drawn pieces of a thing that stand in his way.
    const auto standing = [&](const SceneObject& inThing) {
        std::vector<const MeshRenderer*> pieces;
        for (const MeshRenderer* piece : inThing.GetAllInChildren<MeshRenderer>()) {
            if (!piece->mesh || !piece->Object().IsShown()) continue;
            const Bounds box = piece->mesh->bounds.Transformed(piece->Object().WorldMatrix());
            if (box.min.y < Middle && box.max.y > Low) pieces.push_back(piece);
        }
        return pieces;
    };
    // How far his middle stands, along the floor, from the nearest of those pieces' boxes, each as it is turned.
    const auto gapToDrawn = [](const std::vector<const MeshRenderer*>& inPieces, const Vec3& inAt) {
        float least = std::numeric_limits<float>::max();
        for (const MeshRenderer* piece : inPieces) {
            const Mat4& world = piece->Object().WorldMatrix();
            const Vec3 local{glm::inverse(world) * Vec4{inAt, 1}};
            const Vec3 nearest{world * Vec4{glm::clamp(local, piece->mesh->bounds.min, piece->mesh->bounds.max), 1}};
            least = std::min(least, glm::length(Flat(nearest - inAt)));
        }
        return least;
    };
    int things = 0;
    for (int yard = 1; yard <= 7; ++yard) {
        const SceneObject& grounds = *World::FindObject(fmt::format("Yard{}", yard));
        const Bounds floor = grounds.Find("Floor")->Get<Collider>()->WorldBounds();
        std::vector<const SceneObject*> placed;
        for (const SceneObject* child : grounds.Children()) {
            if (child->name == "Dressing")
                placed.insert(placed.end(), child->Children().begin(), child->Children().end());
            else if (child->name != "Paving" && child->name != "Walls" && child->name != "Colliders" &&
                     child->name != "Outside")
                placed.push_back(child);
        }
        for (const SceneObject* thing : placed) {
            if (thing->name.starts_with("Flowers") || thing->name.starts_with("Drop_")) continue;
            const std::vector<const MeshRenderer*> pieces = standing(*thing);
            if (pieces.empty()) continue;
            Bounds drawn{Vec3{1e9f}, Vec3{-1e9f}};
            for (const MeshRenderer* piece : pieces) {
                const Bounds box = piece->mesh->bounds.Transformed(piece->Object().WorldMatrix());
                drawn.Include(box.min), drawn.Include(box.max);
            }
            const Vec3 middle{drawn.Center().x, 0, drawn.Center().z};
            if (middle.x < floor.min.x || middle.x > floor.max.x || middle.z < floor.min.z || middle.z > floor.max.z)
                continue;  // outside the yard's walls
            ++things;
            const float away = glm::length(Flat(drawn.Size())) / 2 + Beyond;
            const std::string what = fmt::format("yard {}: {} at ({:.1f}, {:.1f})", yard, thing->Path(),
                                                 middle.x - floor.Center().x, middle.z);
            const std::optional<Vec3> nearest = NavSurface::Nearest(middle, away);
            const bool isInReach = nearest && gapToDrawn(pieces, *nearest) < girth + Against;
            int waysArrived = 0;
            for (const auto& [way, toward] : EightWays()) {
                bool isArrived = false;
                for (const float aside : {-1.0f, 0.0f, 1.0f}) {
                    const Vec3 across = Euler(0, 90, 0) * toward;
                    const auto start = NavSurface::Nearest(middle - toward * away + across * aside, 0.5f);
                    if (!start) continue;
                    hero.MoveEnforcePos(*start);
                    Play("wait 0.3");
                    float least = std::numeric_limits<float>::max();
                    HoldKeys(driver, way, 2, [&] { least = std::min(least, gapToDrawn(pieces, hero.Position())); });
                    isArrived = isArrived || least < girth + Against;
                    EXPECT_GE(least, Kept)
                        << what << ": walked at it by " << way << " " << aside
                        << " aside of its middle, the hero's middle comes " << least << " of what is drawn of it";
                }
                waysArrived += isArrived;
            }
            if (isInReach) {
                EXPECT_GE(waysArrived, 1) << what << " was walked up to from no way";
            }
        }
    }
    EXPECT_GE(things, 20) << "the yards' racks, stores, stall, chests, fence, lamps, bricks, fountain and shrine";
}

// Up held where the yards' things stand in his way as a newcomer found them: at the corner of the toy brick set aslant,
// against the front wall, and up the right wall past the opened chest, which stands clear of it by more than he is
// wide. He glides on past each, his body never in it.
TEST_F(StageRun, UpHeldAtATutorialThingBesideTheHeroGlidesHimOnPastIt) {
    AHeroActor& hero = IntoTheStillYards();
    const float girth = hero.Object().Get<CapsuleCollider>()->radius;
    const struct {
        const char *yardName, *thingName;
        Vec3 from;      // in the yard, against what stands before him
        float seconds;  // of W held
        float beyondZ;  // in the yard: where he stands once past its corner
    } walks[] = {{"Yard3", "Brick_Blue", {6.2f, 0, -12.5f}, 1, -9},
                 {"Yard3", "Brick_Blue", {7, 0, -12.5f}, 1, -9},
                 {"Yard3", "Brick_Blue", {7.8f, 0, -12.5f}, 1, -9},
                 {"Yard5", "Chest_Normal", {18.5f, 0, 6}, 2, 15},
                 {"Yard5", "Chest_Normal", {17.5f, 0, 6}, 2, 15}};
    for (const auto& [yardName, thingName, from, seconds, beyondZ] : walks) {
        const SceneObject& grounds = *World::FindObject(yardName);
        const SceneObject& thing = *grounds.Find(thingName);
        const Vec3 yard = grounds.Position();
        const std::string name = fmt::format("{} {}", yardName, thingName);
        const std::optional<Vec3> start = NavSurface::Nearest(yard + from, 1);
        ASSERT_TRUE(start) << name;
        hero.MoveEnforcePos(*start);
        Play("wait 0.3");
        float nearest = std::numeric_limits<float>::max();
        HoldKeys(driver, "W", seconds, [&] { nearest = std::min(nearest, GapToSolid(thing, hero.Position())); });
        const Vec3 at = hero.Position() - yard;
        EXPECT_GT(at.z, beyondZ) << name << " from " << from.x << ", " << from.z << ": W held leaves him at " << at.x
                                 << ", " << at.z;
        EXPECT_GE(nearest, girth) << name << " from " << from.x << ", " << from.z;
    }
}

// The hero walks into each boss arena with the camera on him and the boss at the far end: he stands whole on the
// screen, his feet clear of its bottom edge, all the way in.
TEST_F(StageRun, TheCameraFramesTheHeroWholeAsHeWalksIntoEachBossArena) {
    for (const auto& [scene, stageID] : BossArenas) {
        GameSceneManager& stage = Enter(scene, stageID);
        const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
        for (int step = 0; step < 16; ++step) {
            Play("wait 0.5");
            const Rect hero = MeshesOnScreen(camera, stage.heroActor->Object());
            EXPECT_GT(hero.min.y, 0.08f * ScreenSize.y)
                << scene << " at " << 1.5 + step * 0.5 << " s: his feet are cut";
            EXPECT_LT(hero.max.y, ScreenSize.y) << scene << " at " << 1.5 + step * 0.5 << " s: his head is cut";
        }
    }
}

// The advent's camera glides to a pose fixed in the arena, so it shows the boss only where he was set. However long
// the hero waits in the entrance way before he walks in, the boss stands there, whole above the banner and the talk's
// window, in the middle of the picture and big enough to face, from the banner's start to the talk's last line; but
// for the lines where the talk's window shows him as a speaker, which he says from the window alone: the arena's own
// figure of him is not drawn behind it. When the fight starts he is back, whole and where he stood.
TEST_F(StageRun, TheAdventShowsEachBossWholeInTheMiddleHoweverLongTheHeroTakesToWalkIn) {
    constexpr float Bottom = 0.33f;  // the banner's top, and the talk window's, in screen heights from the bottom
    for (const auto& [scene, stageID] : BossArenas)
        for (const uint64_t seed : {1, 2, 3})
            for (const int waited : {0, 20}) {
                Engine::Reset();
                Random::Seed(seed);
                PlayDriver run{Application::DataFolder(), seed};
                EnterOnAFreshGame(run, scene, stageID);
                PlaySteps(run, fmt::format("wait {}; down W; until shown Band; up W", waited));
                const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
                const SceneObject& boss = StageBuilder::Instance().GetBossActor()->Object();
                const auto expectFramed = [&](std::string_view inWhen) {
                    const Rect seen = MeshesOnScreen(camera, boss);
                    const std::string where = fmt::format(
                        "{} seed {} after {} s in the way, {}: the boss is seen from ({:.0f}, {:.0f}) to "
                        "({:.0f}, {:.0f})",
                        scene, seed, waited, inWhen, seen.min.x, seen.min.y, seen.max.x, seen.max.y);
                    EXPECT_GT(seen.min.x, 0) << where;
                    EXPECT_LT(seen.max.x, ScreenSize.x) << where;
                    EXPECT_GT(seen.min.y, Bottom * ScreenSize.y) << where;
                    EXPECT_LT(seen.max.y, ScreenSize.y) << where;
                    EXPECT_LT(std::abs(seen.Center().x - ScreenSize.x / 2), 0.15f * ScreenSize.x) << where;
                    EXPECT_GT(seen.Size().y, 0.35f * ScreenSize.y) << where;
                };
                PlaySteps(run, "wait 0.6");
                expectFramed("the banner");
                const SceneObject& body = *StageBuilder::Instance().GetBossActor()->bodyTransform;
                const Vec3 bodyScale = body.LocalScale(), place = boss.Position();
                PlaySteps(run, "until shown SkipButton");
                const auto isTalking = [] {
                    const SceneObject* skip = World::FindObject("SkipButton");
                    return skip && skip->IsShown();
                };
                const std::string& model = StageBuilder::Instance().GetBossActor()->currentModelName;
                const auto isHisSpeakerShown = [&] {
                    return std::ranges::any_of(World::FindAll<ADialogActor>(), [&](const ADialogActor* inSpeaker) {
                        return inSpeaker->Object().IsShown() && inSpeaker->currentModelName == model;
                    });
                };
                int linesOfHis = 0;
                for (int line = 1; isTalking() && line < 20; ++line) {
                    if (isHisSpeakerShown()) {
                        ++linesOfHis;
                        EXPECT_TRUE(MeshesOnScreen(camera, boss).IsEmpty())
                            << scene << " seed " << seed << " line " << line << ": the boss stands behind his speaker";
                    } else {
                        expectFramed(fmt::format("line {}", line));
                    }
                    PlaySteps(run, "key Return; wait 0.5");
                }
                EXPECT_GT(linesOfHis, 0) << scene << ": the boss never spoke from the window";
                EXPECT_TRUE(StageBuilder::Instance().GetBossActor()->AiController()->IsEnabled()) << "no fight";
                EXPECT_EQ(body.LocalScale(), bodyScale) << scene << " seed " << seed << ": the boss is not whole";
                EXPECT_LT(Distance(boss.Position(), place), 0.5f) << scene << " seed " << seed << ": the boss moved";
                EXPECT_FALSE(MeshesOnScreen(*Camera::Main(), boss).IsEmpty())
                    << scene << " seed " << seed << ": the boss is not seen in the fight";
            }
    Engine::Reset();
}

// Until the hero walks into the boss room the boss keeps his place and strikes no one, whatever the hero does in the
// entrance way: waiting there, walking slowly up to the threshold, striking at him from it with every skill he holds
// and walking back.
TEST_F(StageRun, EachBossKeepsHisPlaceUntilTheHeroWalksIntoHisRoom) {
    for (const auto& [scene, stageID] : BossArenas)
        for (const uint64_t seed : {1, 2, 3}) {
            Engine::Reset();  // each arena on a fresh game, as a player would come to it
            Random::Seed(seed);
            PlayDriver run{Application::DataFolder(), seed};
            const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
            EnterOnAFreshGame(run, scene, stageID);
            play("wait 1");
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
            const Vec3 place = boss.Object().Position();
            const int hp = hero.CurrentHp();
            const auto expectInPlace = [&](std::string_view inWhen) {
                EXPECT_LT(glm::distance(boss.Object().Position(), place), 0.5f)
                    << scene << " seed " << seed << " " << inWhen;
                EXPECT_EQ(hero.CurrentHp(), hp)
                    << scene << " seed " << seed << " " << inWhen << ": the hero was struck";
                EXPECT_FALSE(World::FindObject("Band") && World::FindObject("Band")->IsShown())
                    << scene << " seed " << seed << " " << inWhen << ": the advent began";
            };
            play("wait 12");
            expectInPlace("after waiting");
            // In short steps, up to a body's length short of the threshold (z -23).
            for (int step = 0; step < 400 && hero.Object().Position().z < -25; ++step)
                play("down W; wait 0.1; up W; wait 0.2");
            ASSERT_GE(hero.Object().Position().z, -25) << scene;
            play("wait 8");
            expectInPlace("at the threshold");
            for (const char* key : {"1", "2", "3", "J", "J", "J"}) play(fmt::format("key {}; wait 1.5", key));
            play("wait 6");
            expectInPlace("struck at from the way");
            play("down S; wait 2; up S; wait 8");
            expectInPlace("walked back");
        }
    Engine::Reset();
}

// Once the hero has walked in, the gate closes the room: he cannot walk back out through it, and the way that the
// boss and the fight bot find to the entrance way ends at it. Before it closes his walk in is free (the two tests
// above walk him in).
TEST_F(StageRun, TheClosedGateKeepsTheHeroAndHisFoesInTheBossRoom) {
    constexpr float Gate = -41;  // its z, down the entrance way; the room lies north of it
    for (const auto& [scene, stageID] : BossArenas) {
        GameSceneManager& stage = Enter(scene, stageID);
        AHeroActor& hero = *stage.heroActor;
        const Vec3 way{0, 0, -50};
        EXPECT_LT(NavSurface::FindPath(Vec3{0, 0, 0}, way).back().z, Gate - 5) << scene << ": the way is shut early";
        Play(
            "down W; until shown Band; up W; until shown Window/SkipButton; tap Window/SkipButton; "
            "until gone Window/SkipButton; wait 1");
        ASSERT_TRUE(StageBuilder::Instance().GetBossActor()->AiController()->IsEnabled()) << scene << ": no fight";
        const std::vector<Vec3> path = NavSurface::FindPath(hero.Object().Position(), way);
        ASSERT_FALSE(path.empty()) << scene;
        EXPECT_GT(path.back().z, Gate + 0.5f) << scene << ": a way leads through the closed gate";
        Play("down S; wait 5; up S");
        EXPECT_GT(hero.Object().Position().z, Gate + 0.5f) << scene << ": the hero walked out through the gate";
    }
}

/// Fells the boss of the first dungeon's arena, and reads what the clear booked and reported.
void StageRun::ClearTheFirstDungeon(bool isFirstClear) {
    constexpr int DungeonID = 2000;  // what the dungeon's first stage names
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    LocalPlayer::GamePlayInfo().dungeonData->clearStageID = DungeonID;
    AccountData& account = LocalPlayer::Account();
    account.stageFailCount[DungeonID] = 3;
    if (!isFirstClear) account.stageClearData[DungeonID] = 1;

    std::vector<std::string> lines;
    const Log::Listener former = Log::SetListener([&](Log::Level inLevel, const std::string& inLine) {
        lines.push_back(inLine);
        if (former) former(inLevel, inLine);
    });
    AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
    boss.isImmune = false;
    boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
    Log::SetListener(former);
    const auto count = [&](std::string_view inStart) {
        return std::ranges::count_if(lines, [&](const std::string& inLine) { return inLine.starts_with(inStart); });
    };

    EXPECT_EQ(count("analytics: GAME_CLEAR_FIRST STAGE_2000="), isFirstClear ? 1 : 0);
    EXPECT_EQ(count("social: FIRSTCLEAR2000 HEROLEVEL="), isFirstClear ? 1 : 0);
    EXPECT_EQ(count("social: FIRSTCLEAR2000 FAILCOUNT=3"), isFirstClear ? 1 : 0);
    EXPECT_EQ(count("analytics: GAME_CLEAR STAGE_2000="), 1);
    EXPECT_EQ(account.stageClearData.at(DungeonID), 1);
    EXPECT_EQ(Preferences::GetInt("StageID"), DungeonID);
    EXPECT_TRUE(stage.disableBackKey);
}

TEST_F(StageRun, AFirstClearIsBookedAndReportedWithTheFailuresBeforeIt) {
    ClearTheFirstDungeon(true);
}

TEST_F(StageRun, ALaterClearIsReportedAsAClearOnly) {
    ClearTheFirstDungeon(false);
}

// The hero calls out his skill's name as the blow that fells the dungeon's last boss lands: the slow motion of the
// clear draws the call out, but as the clear is told it has gone from over his head.
TEST_F(StageRun, WhatTheHeroCalledOutInTheFightHasGoneWhenTheClearIsTold) {
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    LocalPlayer::GamePlayInfo().dungeonData->clearStageID = 2000;
    const AHeroActor& hero = *stage.heroActor;
    AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
    TheaterManager::Instance().SimpleConversation(Camera::Main(), stage.heroActor, "화염구");
    boss.isImmune = false;
    boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
    Play("wait 0.1");
    ASSERT_TRUE(TheaterManager::Instance().BubbleOf(hero.actorIdx)) << "the call went with the blow";
    Play("until shown 던전 클리어!");
    EXPECT_FALSE(TheaterManager::Instance().BubbleOf(hero.actorIdx)) << "the call stands over the clear";
}

// The boss stands where the banner across the top of the screen would lie over his face as it tells that no potion is
// left, or comes into sight there as it tells it: it tells it lower, clear of him and of the hero, all the while he is
// seen; with him out of sight, at its place at the top.
TEST_F(StageRun, ABannerOverTheBossFightLeavesHisFaceAndTheHeroSeen) {
    AHeroActor& hero = *Enter("Boss_Crypt", 10000).heroActor;
    AMonsterActor& boss = FaceTheStilledBoss();
    const Camera& ui = *UIInGameManager::Instance().uiCamera;
    const auto face = [&] { return HeadOnScreen(boss, *Camera::Main(), ui, ui.Object()); };
    Vec3 away = boss.Position() - hero.Position();
    away.y = 0;
    away = glm::normalize(away);
    const auto standAt = [&](float inFar) {
        boss.Object().SetPosition(hero.Position() + away * inFar);
        Play("wait 0.05");
    };
    // The band at its whole height, as it lies at its place at the top of the screen.
    const Rect top{{-290, 128}, {290, 212}};
    std::optional<float> under;
    for (float far = 3; far < 30 && !under; far += 0.5f) {
        standAt(far);
        if (const std::optional<Rect> seen = face();
            seen && seen->Center().y > top.min.y && seen->Center().y < top.max.y)
            under = far;
    }
    ASSERT_TRUE(under) << "no place puts his face under the banner";
    const auto bandNow = [&]() -> std::optional<Rect> {
        const std::vector<const SceneObject*> shown = UIDialog::Instance().StageBannersShown();
        if (shown.empty()) return std::nullopt;
        const SceneObject& band = *shown.front()->Find("Band");
        const Vec2 middle = Vec2(shown.front()->LocalPosition()) + Vec2(band.LocalPosition());
        const Vec2 half = band.Get<Widget>()->size / 2.0f;
        return Rect{middle - half, middle + half};
    };
    const struct {
        const char* name;
        bool isSeenFirst, isSeen;  // as it comes, and from a few frames on
    } rows[] = {{"under it as it comes", true, true},
                {"coming into sight under it", false, true},
                {"out of sight", false, false}};
    standAt(*under);
    for (const auto& [name, isSeenFirst, isSeen] : rows) {
        SCOPED_TRACE(name);
        Play("wait 3");  // the banner of the row before has gone
        if (isSeenFirst)
            boss.Object().Show();
        else
            boss.Object().Hide();
        UIDialog::Instance().ShowInGameSlideMessage("포션이 부족합니다.");
        int shown = 0;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 10 && isSeen) boss.Object().Show();
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            const std::optional<Rect> band = bandNow();
            const std::optional<Rect> seen = face();
            const std::optional<Rect> him = FigureOnScreen(hero, *Camera::Main(), ui, ui.Object());
            if (!band || !him || frame < (isSeenFirst == isSeen ? 0 : 12)) continue;
            ++shown;
            EXPECT_EQ(seen.has_value(), isSeen);
            if (seen) {
                EXPECT_TRUE(band->Intersection(*seen).IsEmpty()) << "the banner lies over him at frame " << frame;
            }
            EXPECT_TRUE(band->Intersection(*him).IsEmpty()) << "the banner lies over the hero at frame " << frame;
            if (!isSeen) {
                EXPECT_EQ(band->Center().y, top.Center().y) << "the banner left its place at frame " << frame;
            }
        }
        EXPECT_GT(shown, 30);
        boss.Object().Show();
    }
}

// The boss's face under the banner's place at the top sends the banner low in the middle, where the level-up mark
// stands: whichever comes first, the mark's words stand clear over the band and both read, and the mark is back at
// its own place once the banner has gone.
TEST_F(StageRun, TheLevelUpMarkRisesOverABannerThatCameDownWhereItStands) {
    AHeroActor& hero = *Enter("Boss_Crypt", 10000).heroActor;
    AMonsterActor& boss = FaceTheStilledBoss();
    const Camera& ui = *UIInGameManager::Instance().uiCamera;
    Vec3 away = boss.Position() - hero.Position();
    away.y = 0;
    away = glm::normalize(away);
    const Rect top{{-290, 128}, {290, 212}};  // the band at its place at the top
    bool isUnder = false;
    for (float far = 3; far < 30 && !isUnder; far += 0.5f) {
        boss.Object().SetPosition(hero.Position() + away * far);
        Play("wait 0.05");
        const std::optional<Rect> face = HeadOnScreen(boss, *Camera::Main(), ui, ui.Object());
        isUnder = face && face->Center().y > top.min.y && face->Center().y < top.max.y;
    }
    ASSERT_TRUE(isUnder) << "no place puts his face under the banner";
    UIInGameAllyHud& side = *UIInGameManager::Instance().allyHud;
    const SceneObject& mark = *side.Object().Find("LevelUpMark");
    const Widget& words = *mark.Find("Text")->Get<Widget>();
    const auto wordsNow = [&] { return words.Object().GetInParents<Canvas>()->RectOf(words); };
    const Rect alone = wordsNow();
    for (const bool isMarkFirst : {true, false}) {
        SCOPED_TRACE(isMarkFirst ? "the mark, then the banner" : "the banner, then the mark");
        Play("wait 3");  // the notices of the row before have gone
        if (isMarkFirst) side.ShowPassivePoint(), Play("wait 0.2");
        UIDialog::Instance().ShowInGameSlideMessage("주변에 적이 있어 동작할 수 없습니다");
        if (!isMarkFirst) Play("wait 0.2"), side.ShowPassivePoint();
        int together = 0;
        for (int frame = 0; frame < 40 && mark.IsShown(); ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            const std::vector<Rect> bands = UIDialog::Instance().StageBandsShown();
            if (bands.empty() || !mark.IsShown()) continue;
            ++together;
            EXPECT_LT(bands.front().Center().y, 0) << "the banner stayed at the top over his face";
            EXPECT_TRUE(bands.front().Intersection(wordsNow()).IsEmpty())
                << "the mark lies on the band at frame " << frame;
        }
        EXPECT_GT(together, 20);
        Play("until gone PlayBanner/Message");
        if (mark.IsShown()) {
            EXPECT_EQ(wordsNow().Center(), alone.Center()) << "the mark stayed up";
        }
    }
}

TEST_F(StageRun, AKillCountsByCategoryAtAnyLevelButGivesExperienceOnlyBelowTheTop) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    DungeonData& run = *LocalPlayer::GamePlayInfo().dungeonData;
    const Vec3 at = stage.heroActor->Position() + Vec3{0, 0, 10};
    for (const int level : {1, GameDefine::MaxHeroLevel}) {
        SCOPED_TRACE(level);
        run.heroLevel = level;
        const int exp = run.totalExp, kills = run.deadMonsterCount, ofTheKind = run.unitKillDic[101];

        AMonsterActor& monster = *StageBuilder::Instance().CreateMonsterActor(at, 101);
        monster.isImmune = false;
        monster.TakeDamage(monster.CurrentHp() + 1, GameDefine::Damage::Normal);
        ASSERT_TRUE(monster.IsDie());

        EXPECT_EQ(run.totalExp > exp, level < GameDefine::MaxHeroLevel);
        EXPECT_EQ(run.deadMonsterCount, kills + 1);
        EXPECT_EQ(run.unitKillDic[101], ofTheKind + 1);
    }
}

TEST_F(StageRun, ASecondSceneChangeReplacesTheFirstAndThePoolsKeepWhatTheStageHad) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    const Ref<AMonsterActor> monster =
        StageBuilder::Instance().CreateMonsterActor(stage.heroActor->Position() + Vec3{0, 0, 10}, 101);
    const int loads = World::SceneLoadCount();

    stage.LoadScene("Craft");
    Play("wait 0.1");
    stage.LoadScene("World");
    Play("until scene World; wait 1");
    EXPECT_EQ(World::SceneLoadCount(), loads + 1);
    ASSERT_TRUE(monster) << "the monster died with the stage";
    EXPECT_FALSE(monster->Object().IsShown());
    EXPECT_TRUE(StageBuilder::Instance().activeAnemyActors.empty());
}

TEST_F(StageRun, TheStagesBubblesAndBannersSpeakTheAccountsLanguage) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    TheaterManager::Instance().SimpleConversation(Camera::Main(), stage.goddessActor.Get(),
                                                  "싸움은 질색이야\n조용해지면 거래하자");
    LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount = 0;
    World::Find<ItemChest>()->OnTriggerEnter(*stage.heroActor->Object().Get<Collider>());
    Play("wait 0.1; expect I hate fighting\nLet's trade when it's quiet; expect You need a chest key");
}

/// The hero falls in the first arena, with its boss standing or fallen before.
void StageRun::FallBeforeTheBoss(bool isBossDead) {
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    if (isBossDead) {
        AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
        boss.isImmune = false;
        boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
    }
    Kill(*stage.heroActor);
    Play("wait 0.1");
    const SceneObject* words = World::FindObject("Words");
    if (isBossDead) {
        EXPECT_EQ(words, nullptr) << "a fallen boss taunts";
    } else {
        ASSERT_NE(words, nullptr);
        // Equal seal-stone levels give the first line.
        EXPECT_EQ(words->Get<Label>()->Text(), "맞은 적도 없이 커서 제대로 된 녀석은 본적이 없어!");
    }
}

TEST_F(StageRun, ABossTauntsAHeroThatFallsBeforeIt) {
    FallBeforeTheBoss(false);
}

TEST_F(StageRun, AFallenBossHasNothingToSay) {
    FallBeforeTheBoss(true);
}

// The hero falls to the boss's last blow as its own last blow fells the boss.
TEST_F(StageRun, ABossFallingJustAfterTheHeroLosesTheRunAndLeadsHome) {
    GameSceneManager& stage = Enter("Boss_Crypt", 10000);
    AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
    boss.isImmune = false;
    const size_t clears = LocalPlayer::Account().stageClearData.size();
    Kill(*stage.heroActor);
    boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
    EXPECT_EQ(LocalPlayer::Account().stageClearData.size(), clears) << "a lost run counted as a clear";
    EXPECT_FALSE(stage.heroActor->isImmune);
    Play("until shown FailLobbyButton");
    Play("wait 1");
    Play("tap FailLobbyButton");
    Play("until scene World");
}

TEST_F(StageRun, TheCraftArenaSummonsFromItsPointsInTurnAndKeepsElevenAlive) {
    GameSceneManager& stage = Enter("Craft", 100000);
    // Its first visit opens on a talk, which holds the stage still until it is read or skipped.
    Play("until shown SkipButton; tap SkipButton; until gone SkipButton");
    stage.heroActor->SetPlayAI(false);
    auto& alive = StageBuilder::Instance().activeAnemyActors;
    std::vector<Vec3> points;
    for (const char* name : {"NorthWest", "NorthEast", "East", "SouthEast", "SouthWest", "West"})
        points.push_back(World::FindObject(name)->Position());
    const auto pointOf = [&](const Vec3& inPos) {
        const auto nearest = std::ranges::min_element(
            points, [&](const Vec3& a, const Vec3& b) { return Distance(a, inPos) < Distance(b, inPos); });
        EXPECT_LT(Distance(*nearest, inPos), 4) << "too far from any point";
        return nearest - points.begin();
    };

    std::vector<std::ptrdiff_t> order;
    while (alive.size() < 11) {
        stage.OnCraftMonsterSummon();
        const AMonsterActor& newest = *alive.values_container().back().second;
        EXPECT_EQ(newest.unitStat.totalHp, 200);  // the first craft level's, not the unit's own
        order.push_back(pointOf(newest.Position()));
    }
    for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], (order[i - 1] + 1) % 6) << i;

    Play("wait 6");
    EXPECT_EQ(alive.size(), 11u) << "a twelfth came by itself";

    AMonsterActor& fallen = *alive.values_container().front().second;
    const int64_t fallenIdx = fallen.actorIdx;
    fallen.isImmune = false;
    fallen.TakeDamage(fallen.CurrentHp() + 1, GameDefine::Damage::Normal);
    Play("wait 10");
    EXPECT_FALSE(alive.contains(fallenIdx));
    EXPECT_EQ(alive.size(), 11u) << "none came in the fallen one's place";
}

// A monster summoned in the craft arena comes in where the player sees it: from where the hero starts, whichever of the
// points it comes in at, it stands whole on the screen and clear of the craft panel across the top, so that what he
// strikes, and the number a blow raises over it, belong to a monster in view.
TEST_F(StageRun, TheCraftArenasSummonsComeInInViewBelowItsPanel) {
    GameSceneManager& stage = Enter("Craft", 100000);
    Play("until shown SkipButton; tap SkipButton; until gone SkipButton; wait 1");
    stage.heroActor->SetPlayAI(false);
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const Rect panel = OnScreen(*World::FindObject("MonsterCraft")->Get<Widget>());
    const Rect screen{Vec2{0}, ScreenSize};
    auto& alive = StageBuilder::Instance().activeAnemyActors;
    for (int point = 0; point < 6; ++point) {
        stage.OnCraftMonsterSummon();
        AMonsterActor& newest = *alive.values_container().back().second;
        newest.SetPlayAI(false);
        Play("wait 0.3");
        const Rect seen = MeshesOnScreen(camera, newest.Object());
        const std::string where =
            fmt::format("summon {} at ({:.1f}, {:.1f})", point + 1, newest.Position().x, newest.Position().z);
        EXPECT_TRUE(seen.Intersection(panel).IsEmpty()) << where << ": under the craft panel";
        EXPECT_EQ(seen.Intersection(screen).Size(), seen.Size()) << where << ": off the screen";
    }
}

TEST_F(StageRun, ABrokenSealFreesTheCursedWhoHoldThePortalShutUntilTheyFall) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    auto& alive = StageBuilder::Instance().activeAnemyActors;
    InGameMindStone* stone = World::Find<InGameMindStone>();
    ASSERT_NE(stone, nullptr);
    const size_t before = alive.size();
    stone->BreakStone();
    ASSERT_EQ(alive.size(), before + 1);  // the row frees one 106
    AMonsterActor& cursed = *alive.values_container().back().second;
    EXPECT_EQ(cursed.actorType, GameDefine::EActorType::Curse);

    NextStagePortal& portal = *World::Find<NextStagePortal>();
    Collider& hero = *stage.heroActor->Object().Get<Collider>();
    portal.OnTriggerEnter(hero);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1000) << "the portal let the hero through";

    cursed.isImmune = false;
    cursed.TakeDamage(cursed.CurrentHp() + 1, GameDefine::Damage::Normal);
    const int64_t cursedIdx = cursed.actorIdx;
    for (int wait = 0; wait < 20 && alive.contains(cursedIdx); ++wait) Play("wait 0.5");
    ASSERT_FALSE(alive.contains(cursedIdx)) << "the fallen is never handed back";
    portal.OnTriggerEnter(hero);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1001);
}

TEST_F(StageRun, ACursedMonsterFreedWhereTheHeroStandsComesOutBesideHimNotOnHim) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AHeroActor& hero = *stage.heroActor;
    auto& alive = StageBuilder::Instance().activeAnemyActors;
    InGameMindStone& stone = *World::Find<InGameMindStone>();
    const auto radius = [](const AActorBase& inActor) {
        return inActor.Object().Get<NavAgent>()->radius * std::abs(inActor.Object().WorldScale().x);
    };
    const auto flat = [](const Vec3& inPoint) { return Vec2(inPoint.x, inPoint.z); };

    // Where the seal's dice put the monster with the hero away, he then stands, and the same dice are cast again:
    // on each of a few draws.
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        hero.MoveEnforcePos(StageTools::WithinReach(stone.Object().Position(), Vec3{0, 0, 30}));
        Random::Seed(seed);
        stone.BreakStone();
        AMonsterActor* drawn = alive.values_container().back().second;
        const Vec3 spot = drawn->Position();
        StageBuilder::Instance().DeactiveMonsterActor(drawn);

        hero.MoveEnforcePos(spot);
        Random::Seed(seed);
        stone.BreakStone();
        const AMonsterActor& freed = *alive.values_container().back().second;
        EXPECT_GE(glm::length(flat(freed.Position()) - flat(hero.Position())), radius(freed) + radius(hero))
            << "seed " << seed;
        const Vec2 offset = flat(freed.Position()) - flat(stone.Object().Position());
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 12.5f) << "seed " << seed;
        StageBuilder::Instance().DeactiveMonsterActor(alive.values_container().back().second);
    }
}

TEST_F(StageRun, TheEndingTakesTheLastRunHomeAsAResultWindowWould) {
    Launch();
    AccountData& account = LocalPlayer::Account();
    LocalPlayer::GamePlayInfo().loadStageID = 10004;
    DungeonData& run = LocalPlayer::Run();
    run.DungeonStart();
    run.silverCubeCount = 40;
    run.goldCubeCount = 3;
    run.heroLevel = 30;
    const int64_t silver = account.silverCubeCount, gold = account.goldCubeCount;

    World::LoadScene("Ending");
    Play("until scene Ending; wait 1");

    EXPECT_EQ(account.silverCubeCount, silver + 40);
    EXPECT_EQ(account.goldCubeCount, gold + 3);
    EXPECT_EQ(LocalPlayer::Run().heroLevel, 1) << "the next run would start where the last one ended";
    Play("saved silverCubeCount = " + std::to_string(silver + 40));
}

// In the first launch's game the monsters come down the path from the top of the screen, and the hint that tells the
// kid to beat them stands while they come and while he fights them: it covers none of them, nor the buttons.
TEST_F(StageRun, TheIntroGamesAttackHintLeavesTheMonstersAndTheButtonsInSight) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Enter("IntroTutorial", 100001);
    const Widget& hint = *World::FindObject("Hints")->Find("AttackHint")->Get<Widget>();
    const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    constexpr const char* Skip = "until shown 건너뛰기; wait 1; tap 건너뛰기; until gone 건너뛰기";
    Play(
        fmt::format("{0}; {0}; until shown 이동키로 길을 따라 걸어가 보자; down W; until shown 공격 버튼으로 몬스터를 "
                    "물리치자; up W",
                    Skip));
    int frames = 0;
    std::string covered;
    driver.afterFrame = [&] {
        if (!hint.Object().IsShown()) return;
        ++frames;
        for (const AMonsterActor* monster : World::FindAll<AMonsterActor>()) {
            const Vec2 overlap = OnScreen(hint).Intersection(MeshesOnScreen(lens, monster->Object())).Size();
            if (covered.empty() && !monster->IsDie() && overlap.x > 0 && overlap.y > 0)
                covered = fmt::format("{} at frame {}", monster->Object().name, frames);
        }
        if (const auto control = DrawnControlOver(OnScreen(hint)); control && covered.empty()) covered = *control;
    };
    // As a player who waits for them, and one who dodges back from them and then fights.
    Play("wait 1.5; down S; wait 0.05; key Space; wait 0.4; up S; wait 1; repeat 30 key J; wait 0.3");
    driver.afterFrame = nullptr;
    EXPECT_GT(frames, 60) << "the hint never stood";
    EXPECT_EQ(covered, "") << "the hint covers it";
}

// The closing clip looks up after the heartstone as it rises over the throne, and keeps the kid and the goddess, who
// watch it from beside the carpet, whole at the bottom of the picture all the while.
TEST_F(StageRun, TheEndingsClosingClipKeepsTheKidAndTheGoddessWholeInThePicture) {
    Launch();
    LocalPlayer::GamePlayInfo().loadStageID = 10004;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene("Ending");
    Play("until scene Ending; wait 6");  // the goddess has come to the kid's side
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    ClipPlayer& finale = *World::FindObject("Finale")->Get<ClipPlayer>();
    finale.Play();
    const float length = finale.clip->length;
    for (float time = 0.25f; time <= length; time += 0.25f) {
        Play("wait 0.25");
        for (const char* figure : {"Kid", "Lumi"}) {
            const Rect seen = MeshesOnScreen(camera, *World::FindObject(figure));
            EXPECT_TRUE(seen.min.x > 0 && seen.max.x < ScreenSize.x && seen.max.y < ScreenSize.y)
                << figure << " at " << time << " s";
            EXPECT_GT(seen.min.y, 0) << figure << " at " << time << " s: cut at the bottom";
        }
    }
}
// In a boss fight the camera circles the boss, so that with the hero at the arena's edge it looks at him from outside,
// across the edge's walls, braziers, crystals, statues and corner pillars and what stands beyond them. Whatever stands
// between it and his middle, his head, his feet or his sides, all round the edge and with the boss near, far or off to
// either side (when the camera looks along the edge, across a corner the hero cannot reach himself), is drawn faint: it
// stands on a layer the camera sees through, and no part of a prop, such as a wall's plaque, stays solid over him while
// the rest of it fades.
TEST_F(StageRun, WhatStandsBetweenTheBossCameraAndTheHeroAtTheArenasEdgeFades) {
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        std::vector<Vec3> edge;
        for (const float along : {-28.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 28.0f}) {
            edge.push_back({along, 0, -28}), edge.push_back({along, 0, 28});
            if (std::abs(along) < 28) edge.push_back({-28, 0, along}), edge.push_back({28, 0, along});
        }
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        std::set<std::string> told;
        for (const Vec3& spot : edge)
            for (const Vec3& bossAt : {Vec3{0}, spot * -0.3f, Vec3{spot.z, 0, -spot.x} * 0.6f + spot * 0.4f,
                                       Vec3{-spot.z, 0, spot.x} * 0.6f + spot * 0.4f}) {
                boss.Object().SetPosition(bossAt);
                hero.Object().SetPosition(spot);
                Play("wait 3");
                ASSERT_TRUE(lens.keptInSight) << scene;
                const Vec3 stands = hero.Position();  // pushed out of what is solid
                const SightOfTheHero sight(lens);
                // A piece in the way, and whether it fades. A prop stands in one of the arena's groups, as
                // Arena/Walls/Wall_Torch does, and may have parts of its own.
                struct InTheWay {
                    std::string path;
                    const SceneObject* prop;
                    bool isSeenThrough, isFaded, isOnHim;
                };
                std::vector<InTheWay> inTheWay;
                std::set<const SceneObject*> fadedProps;
                MeshRenderer::All().ForEach([&](const MeshRenderer& inPiece) {
                    const SceneObject& piece = inPiece.Object();
                    if (!inPiece.mesh || !piece.IsShown() || !lens.layers.Has(piece.layer) ||
                        piece.GetInParents<AUnitActor>())
                        return;
                    const bool isOnHim = sight.Covers(inPiece), isFaded = sight.Fades(inPiece);
                    if (!isOnHim && !isFaded) return;
                    const SceneObject* prop = &piece;
                    while (prop->Parent() && prop->Parent()->Parent() && prop->Parent()->Parent()->Parent())
                        prop = prop->Parent();
                    if (isFaded) fadedProps.insert(prop);
                    inTheWay.push_back({piece.Path(), prop, lens.seeThrough.Has(piece.layer), isFaded, isOnHim});
                });
                // What stands on a layer that is not seen through hides him; so does a part of a prop that stays
                // solid over him while the rest of it fades.
                for (const InTheWay& piece : inTheWay)
                    if (piece.isOnHim && !piece.isFaded && (!piece.isSeenThrough || fadedProps.contains(piece.prop)) &&
                        told.insert(piece.path).second)
                        ADD_FAILURE() << scene << ": " << piece.path << " hides the hero at (" << stands.x << ", "
                                      << stands.z << ") with the boss at (" << bossAt.x << ", " << bossAt.z << ")";
            }
    }
}

// The victory view circles in to the hero's face from a fixed place beside him, so where the fight ended against
// the arena's wall that place lies beyond the wall: what of the arena stands between it and him fades, and his cheer
// is seen.
TEST_F(StageRun, TheVictoryViewSeesTheHeroThroughTheArenasWallWhereverTheFightEnded) {
    constexpr double LeftInView = 0.5;  // solid, the wall left his head and sword at most
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        GameSceneManager& stage = Enter(scene, stageID);
        AHeroActor& hero = *stage.heroActor;
        const Vec3 middle = FaceTheStilledBoss().Position();
        stage.inGameCamera->SetWinCamera();
        Play("wait 8");  // well in at its place beside him
        const SceneObject& arena = *World::FindObject("Arena");
        for (int side = 0; side < 8; ++side) {
            const Vec3 out = AngleAxis(45.0f * side, Axis::Up) * Axis::Forward;
            const std::optional<Vec3> edge = NavSurface::WalkToward(middle, middle + out * 80.0f);
            ASSERT_TRUE(edge) << scene;
            for (const float turn : {-45.0f, 0.0f, 45.0f}) {
                hero.Object().SetPosition(*edge - out);  // a step in from the wall
                hero.Object().SetRotation(LookRotation(AngleAxis(turn, Axis::Up) * out));
                Play("wait 0.1");
                const double left = HeroShareLeftInView(arena);
                EXPECT_GT(left, LeftInView) << scene << ": at (" << edge->x << ", " << edge->z << "), facing " << turn
                                            << " degrees from the wall, the arena leaves him " << left;
            }
        }
    }
}

// With the boss's fall the fight is over: nothing that a foe had marked on the ground under the hero stays there
// through the victory view, the boss's own marks nor those of a foe that stood by him, and no blow of theirs comes.
TEST_F(StageRun, TheBossesFallClearsTheFoesMarksFromTheArena) {
    AHeroActor& hero = *Enter("Boss_Crypt", 10000).heroActor;
    AMonsterActor& boss = FaceTheStilledBoss();
    AMonsterActor& minion = *StageBuilder::Instance().CreateMonsterActor(hero.Position() + Vec3{0, 0, -12}, 101);
    for (AMonsterActor* caller : {&boss, &minion}) {
        auto bones = std::make_shared<AnimAttackEvent>();
        bones->prefab = "BoneCall";
        bones->scale = Vec3{3.4f};
        AttackManage::Instance().AttackToEnemy(std::make_shared<GameStruct::HitData>(caller, bones, 1, 0));
        AnimEffectEvent windUp;
        windUp.effectName = "Warn_Circle";
        EffectManager::Instance().CreateActionEffect(windUp, caller);
    }
    Play("wait 0.5");
    const auto warnings = [] {
        return std::ranges::count_if(EffectManager::Instance().ActiveEffects(), [](const Ref<EffectChecker>& inEffect) {
            return inEffect && inEffect->isWarning;
        });
    };
    ASSERT_EQ(warnings(), 4);

    boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
    ASSERT_TRUE(boss.IsDie());
    const int before = hero.CurrentHp();
    for (int step = 0; step < 16; ++step) {
        Play("wait 0.5");  // through the slow motion, the victory view and the cheer
        ASSERT_EQ(warnings(), 0) << "a mark on the ground " << 0.5 * (step + 1) << " s after the boss fell";
        ASSERT_TRUE(std::ranges::none_of(AttackManage::Instance().ActiveColliders(), [](const auto& inCollider) {
            return inCollider && !inCollider->hitData->attackActor->IsHero();
        }));
    }
    EXPECT_EQ(hero.CurrentHp(), before);
}

// Pressed into a corner of the arena, or against a wall beside it, the hero is seen by the fight's view from outside,
// across the corner's post, the walls that meet there, a brazier by them and what stands beyond, or along the wall
// where the boss stands further along it: whatever of the arena stands before him there leaves him in view.
TEST_F(StageRun, TheFightsViewLeavesTheHeroInViewInTheArenasCorners) {
    constexpr double LeftInView = 0.5;  // solid, a brazier beside him in the corner hid his legs and body
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        const SceneObject& arena = *World::FindObject("Arena");
        for (int corner = 0; corner < 4; ++corner) {
            const Vec3 out = AngleAxis(45.0f + 90.0f * corner, Axis::Up) * Axis::Forward;
            const std::optional<Vec3> into = NavSurface::Nearest(out * 30.0f * std::numbers::sqrt2_v<float>);
            ASSERT_TRUE(into) << scene;
            // Along each of the two walls that meet there, the boss further along it or off toward the middle.
            for (const Vec3& along : {Vec3{-std::copysign(1.0f, out.x), 0, 0}, Vec3{0, 0, -std::copysign(1.0f, out.z)}})
                for (const float from : {0.0f, 3.0f, 5.0f})
                    for (const Vec3& toBoss : {along * 3.0f, (along - out) * 2.5f, -out * 4.0f}) {
                        const std::optional<Vec3> spot = NavSurface::Nearest(*into + along * from + out);
                        ASSERT_TRUE(spot) << scene;
                        boss.Object().SetPosition(*spot + toBoss);
                        hero.Object().SetPosition(*spot);
                        hero.Object().SetRotation(LookRotation(toBoss));
                        Play("wait 3");
                        const double left = HeroShareLeftInView(arena);
                        EXPECT_GT(left, LeftInView) << scene << ": against the wall at (" << hero.Position().x << ", "
                                                    << hero.Position().z << ") with the boss at (" << boss.Position().x
                                                    << ", " << boss.Position().z << "), the arena leaves him " << left;
                    }
        }
    }
}

namespace {

/// Where the hero stands and where the boss stands from him, in a boss arena.
struct ArenaPlace {
    Vec3 spot, toBoss;
};

/// In each corner of the arena and three steps out of it along either wall, with the boss five units inward or along
/// either wall; and each corner alone, the boss inward, into `ioCorners`.
std::vector<ArenaPlace> CornerPlaces(const std::string& inScene, std::vector<ArenaPlace>* ioCorners = nullptr) {
    std::vector<ArenaPlace> places;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 out = AngleAxis(45.0f + 90.0f * corner, Axis::Up) * Axis::Forward;
        const std::optional<Vec3> into = NavSurface::Nearest(out * 30.0f * std::numbers::sqrt2_v<float>);
        if (!into) {
            ADD_FAILURE() << inScene << ": no floor toward corner " << corner;
            continue;
        }
        const Vec3 walls[] = {{-std::copysign(1.0f, out.x), 0, 0}, {0, 0, -std::copysign(1.0f, out.z)}};
        for (const Vec3& step : {Vec3{0}, walls[0] * 3.0f, walls[1] * 3.0f})
            if (const std::optional<Vec3> spot = NavSurface::Nearest(*into + step))
                for (const Vec3& toBoss : {-out * 5.0f, walls[0] * 5.0f, walls[1] * 5.0f})
                    places.push_back({*spot, toBoss});
            else
                ADD_FAILURE() << inScene << ": no floor by corner " << corner;
        if (ioCorners) ioCorners->push_back({*into, -out * 5.0f});
    }
    return places;
}

}  // namespace

// In each corner of the arena, with the boss inward or off along either wall, and at either end of the shut gate with
// the boss ahead or off to the other side, the boss before the hero changes none of his pixels by more than an eighth
// of a colour's range: nothing of the boss is drawn over him. A white boss drawn faint over him on bright ice left him
// a pale shape inside it.
TEST_F(StageRun, TheBossNeverVeilsTheHeroInTheArenasCornersOrAtTheGate) {
    // Of his pixels; drawn faint over him, the boss veiled a quarter of him in the frost cave's corners.
    constexpr double MostVeiled = 0.06;
    InEachStilledArena([&](const char* scene, AHeroActor& hero, AMonsterActor& boss) {
        std::vector<ArenaPlace> places = CornerPlaces(scene);
        // Walked back against the shut gate to either end, the boss toward the middle, nearer or off to the other side.
        const SceneObject& gate = *World::FindObject("Gate");
        for (const float end : {-1.0f, 1.0f}) {
            const std::optional<Vec3> byTheGate = NavSurface::Nearest(Flat(gate.Position()) + Vec3{end * 10, 0, 6});
            ASSERT_TRUE(byTheGate) << scene;
            for (const Vec3& boss : {Vec3{0}, Vec3{0, 0, -20}, Vec3{-end * 12, 0, -22}, Vec3{-end * 20, 0, -10}})
                places.push_back({*byTheGate, boss - *byTheGate});
        }
        for (const auto& [spot, toBoss] : places) {
            StandAt(hero, boss, spot, toBoss);
            const std::string where =
                fmt::format("{}: with the hero at ({:.1f}, {:.1f}) and the boss at ({:.1f}, {:.1f})", scene,
                            hero.Position().x, hero.Position().z, boss.Position().x, boss.Position().z);
            // Measured without shadows: the boss's on the hero is no veil, nor the hero's own on the boss behind him.
            std::vector<MeshRenderer*> shading;
            MeshRenderer::All().ForEach([&](MeshRenderer& ioPiece) {
                if (ioPiece.castShadows) shading.push_back(&ioPiece), ioPiece.castShadows = false;
            });
            const double veiled = HeroShareVeiledBy(boss.Object());
            for (MeshRenderer* piece : shading) piece->castShadows = true;
            EXPECT_LT(veiled, MostVeiled) << where << ", the boss veils " << veiled << " of him";
        }
    });
}

// In each corner of the arena and a few steps out of it along either wall, with the boss inward or off along either
// wall, and back against the shut gate at either end, nothing solid of the arena stands over the hero: its posts,
// braziers and walls beside him fade where they would cover him, with the view settled and while it still comes round
// after he has walked there by keys. A brazier in the corner stood solid over his legs and side.
TEST_F(StageRun, NothingSolidOfTheArenaStandsOverTheHeroInItsCornersOrAtTheGate) {
    // Of his pixels; the forge's corner braziers covered a fifth of him, the posts and walls beside him a tenth, and
    // the bowl of a far corner's brazier beside him, seen along the north wall, his arm: near a twelfth of him.
    constexpr double MostCovered = 0.08;
    InEachStilledArena([&](const char* scene, AHeroActor& hero, AMonsterActor& boss) {
        const SceneObject& arena = *World::FindObject("Arena");
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        const auto coveredBy = [&](const std::string& inHow) {
            // Without the paving and the lava, into which his soles sink.
            std::vector<MeshRenderer*> ground = arena.Find("Paving")->GetAllInChildren<MeshRenderer>();
            for (MeshRenderer* piece : arena.GetAllInChildren<MeshRenderer>())
                if (piece->Object().layer == Layer::Named("Floor")) ground.push_back(piece);
            for (MeshRenderer* piece : ground) piece->SetEnabled(false);
            const double covered = 1 - HeroShareLeftInView(arena);
            for (MeshRenderer* piece : ground) piece->SetEnabled(true);
            EXPECT_LT(covered, MostCovered) << fmt::format(
                "{}: with the hero at ({:.1f}, {:.1f}) and the boss at ({:.1f}, {:.1f}), {}, the arena "
                "covers {:.3f} of him",
                scene, hero.Position().x, hero.Position().z, boss.Position().x, boss.Position().z, inHow, covered);
        };
        std::vector<ArenaPlace> walks;  // into each corner, from inward
        std::vector<ArenaPlace> places = CornerPlaces(scene, &walks);
        const SceneObject& gate = *World::FindObject("Gate");
        for (const float end : {-1.0f, 1.0f}) {
            const std::optional<Vec3> atTheGate = NavSurface::Nearest(Flat(gate.Position()) + Vec3{end * 9, 0, 1});
            ASSERT_TRUE(atTheGate) << scene;
            for (const Vec3& boss : {Vec3{0, 0, 10}, Vec3{-end * 12, 0, -22}})
                places.push_back({*atTheGate, boss - *atTheGate}), walks.push_back({*atTheGate, boss - *atTheGate});
        }
        for (const auto& [spot, toBoss] : places) {
            StandAt(hero, boss, spot, toBoss);
            coveredBy("the view settled");
        }
        // Walked there by keys from eight steps out, steered by the view as it turns; looked at as he stops and as the
        // view still comes round.
        for (const auto& [spot, toBoss] : walks) {
            boss.Object().SetPosition(spot + toBoss);
            const std::optional<Vec3> from = NavSurface::Nearest(spot + Normalized(toBoss) * 8.0f);
            ASSERT_TRUE(from) << scene;
            hero.Object().SetPosition(*from);
            Play("wait 3");
            for (int step = 0; step < 12 && Distance(Flat(hero.Position()), Flat(spot)) > 0.5f; ++step) {
                const Vec3 toward = Flat(spot - hero.Position());
                const Vec3 ahead = Normalized(Flat(lens.Object().Rotation() * Axis::Forward));
                const Vec3 right = Normalized(Flat(lens.Object().Rotation() * Vec3{1, 0, 0}));
                std::string down, up;
                for (const auto& [key, way] : {std::pair{"W", ahead}, {"S", -ahead}, {"D", right}, {"A", -right}})
                    if (glm::dot(Normalized(toward), way) > 0.38f)
                        down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
                Play(down + "wait 0.2; " + up);
            }
            for (const char* after : {"0.05", "0.3", "0.7"}) {
                Play(fmt::format("wait {}", after));
                coveredBy(fmt::format("walked there, {} s after", after));
            }
        }
    });
}

// Dodging toward the camera into the arena's near rim, the hero is seen in every frame: the view fades what of the rim
// stands before him where he is as that frame is drawn, not where he stood when the view last moved, a step behind
// him. The near walls, their posts and the braziers by them stood solid over his legs and body, two fifths of him.
TEST_F(StageRun, DodgingTowardTheCameraIntoTheArenasNearRimLeavesTheHeroInView) {
    // Of his pixels, the walls' and the posts' shadows on him among them; a step behind him, the rim covered 0.44.
    constexpr double MostCovered = 0.12;
    InEachStilledArena([&](const char* scene, AHeroActor& hero, AMonsterActor& boss) {
        const SceneObject& arena = *World::FindObject("Arena");
        std::vector<MeshRenderer*> ground = arena.Find("Paving")->GetAllInChildren<MeshRenderer>();
        for (MeshRenderer* piece : arena.GetAllInChildren<MeshRenderer>())
            if (piece->Object().layer == Layer::Named("Floor")) ground.push_back(piece);
        // Six steps in from the rim, the boss ten beyond him; running toward the camera, with a dodge or without.
        for (const float along : {-24.0f, -10.0f, 4.0f, 16.0f})
            for (const char* how : {"key Space", "wait 0.01"}) {
                const std::optional<Vec3> spot = NavSurface::Nearest(Vec3{along, 0, -24});
                ASSERT_TRUE(spot) << scene;
                StandAt(hero, boss, *spot, Vec3{0, 0, 10});
                Play(fmt::format("down S; wait 0.1; {}", how));
                double most = 0;
                Vec3 where{0};
                for (int frame = 0; frame < 50; ++frame) {
                    Play("wait 0.016");
                    for (MeshRenderer* piece : ground) piece->SetEnabled(false);
                    const double covered = 1 - HeroShareLeftInView(arena);
                    for (MeshRenderer* piece : ground) piece->SetEnabled(true);
                    if (covered > most) most = covered, where = hero.Position();
                }
                Play("up S; wait 0.5");
                EXPECT_LT(most, MostCovered)
                    << fmt::format("{}: running from x {} ({}), at ({:.1f}, {:.1f}) the rim covers {:.3f} of him",
                                   scene, along, how, where.x, where.z, most);
            }
    });
}

// The fight's view circles the boss, so that where the hero fights near the boss's seat it stands out beyond the north
// wall, among the great pieces behind it: the crypt's skull, the desert's sphinx, the mouth of the yeti's cave, the
// forge's towers in the lava. Nothing there that stays solid, beside the lines to him along which the view fades what
// it meets, stands so near it, or rises so high, that it fills a fifth of the picture. Against any wall, with the boss
// inward, it stands as far out beyond that wall, behind him: what stands out there, trees and crystals, lies low
// enough or far enough off that all of it together fills no more than a fifth of the picture either.
TEST_F(StageRun, NothingOfAnArenaFillsTheFightsViewBesideTheHero) {
    // A tower behind the throne filled a quarter of it, and more; the cave's mouth two fifths; the trees outside the
    // crypt's and the desert's side walls a quarter, and the snowy pines outside the frost arena's a third.
    constexpr double MostOfTheView = 0.2;
    constexpr float OutToTheWalls = 32;  // beyond it, a piece stands outside the arena
    // The hero, and the boss from him: toward the middle, across it, or south of him to either side, which sets the
    // view beyond him toward the seat and what stands on either side of it.
    struct Place {
        Vec3 spot;
        std::vector<Vec3> toBoss;
    };
    std::vector<Place> places;
    for (const float x : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f})
        for (const float z : {-20.0f, 0.0f, 20.0f, 27.0f}) {
            const Vec3 spot{x, 0, z};
            // The middle, and the seat, where the forge's throne stands.
            if ((x == 0 && z == 0) || (std::abs(x) < 10 && z > 20)) continue;
            places.push_back({spot, {spot * -0.6f, spot * -1.5f, Vec3{-5.7f, 0, -5.7f}, Vec3{5.7f, 0, -5.7f}}});
        }
    // Against each wall, the boss straight inward, or inward off to either side, or beside him along the wall.
    for (int side = 0; side < 4; ++side) {
        const Vec3 out = AngleAxis(90.0f * side, Axis::Up) * Axis::Forward, along{out.z, 0, -out.x};
        for (const float from : {-22.0f, -16.0f, -2.0f, 8.0f, 16.0f, 22.0f})
            places.push_back({out * 29.0f + along * from,
                              {-out * 8.0f, (along - out) * 6.0f, (-along - out) * 6.0f, along * 6.0f - out * 2.0f}});
    }
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        const SceneObject& arena = *World::FindObject("Arena");
        std::set<std::string> told;
        bool isOutsideTold = false;
        for (const auto& [spot, toBoss] : places)
            for (const Vec3& fromHim : toBoss) {
                boss.Object().SetPosition(spot + fromHim);
                hero.Object().SetPosition(spot);
                Play("wait 3");
                ASSERT_TRUE(lens.keptInSight) << scene;
                const SightOfTheHero sight(lens);
                const float heroAway = Distance(hero.Position(), sight.eye);
                std::vector<MeshRenderer*> outsideBefore;  // solid, outside the walls, nearer the view than he
                // Each prop of each of the arena's groups, and what stands in the arena alone, as the shut gate.
                std::vector<const SceneObject*> props;
                for (const SceneObject* group : arena.Children()) {
                    const MeshRenderer* own = group->Get<MeshRenderer>();
                    if (own && own->mesh) props.push_back(group);
                    for (const SceneObject* prop : group->Children()) props.push_back(prop);
                }
                for (const SceneObject* prop : props) {
                    std::vector<MeshRenderer*> solid;
                    std::optional<Bounds> whole;
                    for (MeshRenderer* piece : prop->GetAllInChildren<MeshRenderer>()) {
                        if (!piece->mesh || !piece->IsEnabled() || sight.Fades(*piece)) continue;
                        const Bounds box = SightOfTheHero::BoxOf(*piece);
                        if (box.max.y < 1) continue;  // the floor's marks and slabs
                        solid.push_back(piece);
                        whole ? whole->Include(box.min), whole->Include(box.max) : void(whole = box);
                        const bool isOutside = box.min.x > OutToTheWalls || box.max.x < -OutToTheWalls ||
                                               box.min.z > OutToTheWalls || box.max.z < -OutToTheWalls;
                        if (isOutside && Distance(glm::clamp(sight.eye, box.min, box.max), sight.eye) < heroAway)
                            outsideBefore.push_back(piece);
                    }
                    // Too small for its distance to fill so much, however it is turned.
                    if (!whole || glm::length(whole->Size()) < 0.5f * Distance(whole->Center(), sight.eye)) continue;
                    const double share = ScreenShareOf(solid);
                    if (share > MostOfTheView && told.insert(prop->Path()).second)
                        ADD_FAILURE() << scene << ": " << prop->Path() << " fills " << share
                                      << " of the view with the hero at (" << hero.Position().x << ", "
                                      << hero.Position().z << ") and the boss at (" << boss.Position().x << ", "
                                      << boss.Position().z << ")";
                }
                const double outside = ScreenShareOf(outsideBefore);
                if (outside > MostOfTheView && !std::exchange(isOutsideTold, true))
                    ADD_FAILURE() << scene << ": what stands outside the walls before the hero fills " << outside
                                  << " of the view with him at (" << hero.Position().x << ", " << hero.Position().z
                                  << ") and the boss at (" << boss.Position().x << ", " << boss.Position().z << ")";
            }
    }
}

// Against a wall, with the boss inward, the fight's view stands out beyond that wall, and what of it stands before the
// hero is drawn faint. A side's stretch of wall fades as one, and so does a cluster of crystals: never a faint gap
// before him between solid pieces of one stretch, and never a stretch that stands out of his way, so that the other
// sides still show where the arena ends. He stays in view.
TEST_F(StageRun, AStretchOfWallBeforeTheHeroFadesWholeAndNoOtherDoes) {
    constexpr double LeftInView = 0.5;
    // Each side's stretch of wall, from corner to corner: a piece stands in it when its middle lies this near the line
    // and clear of its ends by a post's width, as the posts in the corners stand apart.
    struct Side {
        const char* name;
        Vec3 from, to;
    };
    constexpr Side Sides[] = {{"north", {-30, 0, 30}, {30, 0, 30}},       {"west", {-30, 0, -30}, {-30, 0, 30}},
                              {"east", {30, 0, -30}, {30, 0, 30}},        {"south-west", {-30, 0, -30}, {-10, 0, -30}},
                              {"south-east", {10, 0, -30}, {30, 0, -30}}, {"way's west", {-10, 0, -70}, {-10, 0, -30}},
                              {"way's east", {10, 0, -70}, {10, 0, -30}}, {"way's end", {-10, 0, -70}, {10, 0, -70}}};
    constexpr float NearTheLine = 3.5f, ClearOfTheEnds = 2;
    struct Unit {
        std::string name;
        std::vector<MeshRenderer*> pieces;
    };
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        const SceneObject& arena = *World::FindObject("Arena");
        std::vector<Unit> units;
        for (const Side& side : Sides) {
            Unit& stretch = units.emplace_back(Unit{fmt::format("the {} wall", side.name), {}});
            const Vec3 line = side.to - side.from;
            for (MeshRenderer* piece : arena.Find("Walls")->GetAllInChildren<MeshRenderer>()) {
                if (!piece->mesh) continue;
                const Vec3 middle = Flat(SightOfTheHero::BoxOf(*piece).Center() - side.from);
                const float along = glm::dot(middle, line) / glm::length(line);
                if (glm::length(middle - line * (along / glm::length(line))) < NearTheLine && along > ClearOfTheEnds &&
                    along < glm::length(line) - ClearOfTheEnds)
                    stretch.pieces.push_back(piece);
            }
            ASSERT_GE(stretch.pieces.size(), 2u) << scene << ": " << stretch.name;
        }
        for (const char* group : {"Dressing", "Outside"})
            for (const SceneObject* prop : arena.Find(group)->Children()) {
                std::vector<MeshRenderer*> pieces;
                for (MeshRenderer* piece : prop->GetAllInChildren<MeshRenderer>())
                    if (piece->mesh) pieces.push_back(piece);
                if (pieces.size() > 1) units.push_back({prop->Path(), pieces});
            }

        std::set<std::string> told;
        for (int wall = 0; wall < 4; ++wall) {
            const Vec3 out = AngleAxis(90.0f * wall, Axis::Up) * Axis::Forward, along{out.z, 0, -out.x};
            for (const float from : {-20.0f, 0.0f, 16.0f})
                for (const Vec3& toBoss : {-out * 8.0f, (along - out) * 6.0f}) {
                    const Vec3 spot = out * 29.0f + along * from;
                    boss.Object().SetPosition(spot + toBoss);
                    hero.Object().SetPosition(spot);
                    Play("wait 3");
                    ASSERT_TRUE(lens.keptInSight) << scene;
                    const std::string where =
                        fmt::format("{}: with the hero at ({:.0f}, {:.0f}) and the boss at ({:.0f}, {:.0f})", scene,
                                    hero.Position().x, hero.Position().z, boss.Position().x, boss.Position().z);
                    const double left = HeroShareLeftInView(arena);
                    EXPECT_GT(left, LeftInView) << where << ", the arena leaves him " << left;

                    // Each unit drawn alone, over black and over white: where it is faint the ground shows through.
                    const SightOfTheHero sight(lens);
                    std::vector<Component*> hidden;
                    const auto hide = [&](Component& ioShown) {
                        if (ioShown.IsEnabled()) ioShown.SetEnabled(false), hidden.push_back(&ioShown);
                    };
                    MeshRenderer::All().ForEach(hide);
                    ParticleEmitter::All().ForEach(hide);
                    Camera::All().ForEach([&](Camera& ioCamera) {
                        if (&ioCamera != &lens) hide(ioCamera);
                    });
                    const Color sky = lens.background;
                    constexpr Vec2i Size{320, 180};
                    Renderer renderer(false);
                    const auto capture = [&](const Color& inBehind) {
                        lens.background = inBehind;
                        return renderer.Capture(Size, 0);
                    };
                    const std::vector<Color32> noneOnBlack = capture({0, 0, 0, 1}), noneOnWhite = capture({1, 1, 1, 1});
                    for (const Unit& unit : units) {
                        for (MeshRenderer* piece : unit.pieces) piece->SetEnabled(true);
                        const std::vector<Color32> onBlack = capture({0, 0, 0, 1}), onWhite = capture({1, 1, 1, 1});
                        for (MeshRenderer* piece : unit.pieces) piece->SetEnabled(false);
                        int faint = 0, solid = 0;
                        for (size_t pixel = 0; pixel < onBlack.size(); ++pixel)
                            if (onBlack[pixel] != noneOnBlack[pixel] || onWhite[pixel] != noneOnWhite[pixel])
                                ++(onBlack[pixel] == onWhite[pixel] ? solid : faint);
                        const bool isInTheWay = std::ranges::any_of(unit.pieces, [&](const MeshRenderer* inPiece) {
                            return sight.IsCrossed(SightOfTheHero::BoxOf(*inPiece), sight.fadedAlong);
                        });
                        if (isInTheWay && solid > 0 && told.insert(unit.name + " half").second)
                            ADD_FAILURE() << where << ", " << unit.name << " stands before him with " << faint
                                          << " pixels faint and " << solid << " solid";
                        if (!isInTheWay && faint > 0 && told.insert(unit.name + " out of the way").second)
                            ADD_FAILURE()
                                << where << ", " << unit.name << " fades out of his way: " << faint << " pixels faint";
                    }
                    lens.background = sky;
                    for (Component* shown : hidden) shown->SetEnabled(true);
                }
        }
    }
}

// Walked back into the shut gate, the hero stops a sword's length before its bars, and the fight's view behind him
// looks at him across them: the bars and their panel are drawn so faint over him that his figure reads through them,
// whether he walked back straight or at an angle.
TEST_F(StageRun, TheShutGateBarelyVeilsTheHeroWalkedBackAgainstIt) {
    constexpr double MostVeiled = 0.1;  // of his pixels; drawn as faint as a wall, the gate veiled half of him
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        FaceTheStilledBoss();
        const SceneObject& gate = *World::FindObject("Gate");
        for (const std::string_view keys : {"S", "S A", "S D"}) {
            std::string down, up;
            for (const char key : keys)
                if (key != ' ') down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
            Play(down + "wait 4");
            Play(up + "wait 1");
            ASSERT_LT(hero.Position().z, gate.Position().z + 6) << scene << ": he never reached the gate";
            const double veiled = HeroShareVeiledBy(gate);
            EXPECT_LT(veiled, MostVeiled) << scene << ": walked back by " << keys << " to (" << hero.Position().x
                                          << ", " << hero.Position().z << "), the gate veils " << veiled << " of him";
            Play("down W; wait 1; up W");
        }
    }
}

// The merchant stands on a layer that the camera keeps behind the hero rather than seeing through: he never fades
// while the hero stands before the counter and trades, even with the stall set aslant.
TEST_F(StageRun, TheMerchantStaysSolidWhileTheHeroTrades) {
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AHeroActor& hero = *stage.heroActor;
    const SceneObject* shop = World::FindObject("InGameShop");
    ASSERT_TRUE(shop);
    const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    hero.Object().SetPosition(shop->Position() + Vec3{0, 0, -3});  // pushed out against the counter
    Play("wait 1; until shown ShopOpenButton; tap ShopOpenButton; until shown ShopItem1; wait 1");
    const SightOfTheHero sight(lens);
    int merchantPieces = 0;
    MeshRenderer::All().ForEach([&](const MeshRenderer& inPiece) {
        if (!inPiece.mesh || !inPiece.Object().IsShown() || !inPiece.Object().GetInParents<ADialogActor>() ||
            !inPiece.Object().Path().starts_with(shop->Path() + "/"))
            return;
        ++merchantPieces;
        EXPECT_FALSE(sight.Fades(inPiece)) << inPiece.Object().Path() << " fades while the hero trades";
    });
    EXPECT_GT(merchantPieces, 0);
}

// A boss is big enough to stand over the hero: pressed against him on any side, or with the hero under him where a
// leap has landed him, the hero stays in view, for the boss is drawn behind him; and the boss stays solid, where drawn
// faint before the hero he was lost as a pale ghost against the floor.
TEST_F(StageRun, ABossStandingOverTheHeroLeavesHimInView) {
    constexpr double LeftInView = 0.5;  // solid, a boss over him left next to nothing of him in view
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        for (int side = 0; side < 8; ++side) {
            const Vec3 away = AngleAxis(45.0f * side, Axis::Up) * Axis::Forward;
            for (const bool isUnder : {false, true}) {
                boss.Object().SetPosition(Vec3{0});
                hero.Object().SetPosition(away * 1.5f);  // pushed out against him
                hero.Object().SetRotation(LookRotation(-away));
                Play("wait 3");
                if (isUnder) {
                    boss.Object().SetPosition(hero.Position());
                    Play("wait 0.1");
                }
                const double left = HeroShareLeftInView(boss.Object());
                EXPECT_GT(left, LeftInView) << scene << ": the boss " << (isUnder ? "over" : "against") << " the hero "
                                            << "from " << 45 * side << " degrees leaves him " << left;
                const SightOfTheHero sight(*World::FindObject("Lens")->Get<Camera>());
                for (const MeshRenderer* piece : boss.Object().GetAllInChildren<MeshRenderer>())
                    if (piece->mesh && piece->Object().IsShown() && sight.Fades(*piece)) {
                        ADD_FAILURE() << scene << ": the boss " << (isUnder ? "over" : "against") << " the hero from "
                                      << 45 * side << " degrees is drawn faint";
                        break;
                    }
            }
        }
    }
}

// Pressed against the boss on any side, the hero turns this way and that, as a fight turns him: the fight's view
// holds its bearing on the two of them. Then, from a few steps off, he leaps onto the boss, lands past him and swings
// at him: the view comes round after him no faster than a player follows, and keeps him in the picture. Aimed along
// the line from a point just ahead of him to the boss, it swung by nine degrees as he turned on the spot, and round to
// a side view and behind at hundreds of degrees a second each time that point passed over the boss; and the hero,
// steered by it, swung away from him.
TEST_F(StageRun, TheFightsViewHoldsItsBearingWhileTheHeroFightsOnTheBoss) {
    constexpr float MostSwing = 3;        // degrees, while he turns at point-blank
    constexpr float MostTurnSpeed = 100;  // degrees a second, as he leaps past the boss; it turned at 450
    for (const auto& [scene, stageID] : BossArenas) {
        const FightToLeapIn fight = EnterToLeap(scene, stageID);
        AHeroActor& hero = fight.hero;
        AMonsterActor& boss = fight.boss;
        const SkillPtr leap = fight.leap;
        ASSERT_TRUE(leap) << scene << ": the hero knows no leap";
        const SceneObject& eye = *World::FindObject("Lens");
        const Camera& lens = *eye.Get<Camera>();
        const auto bearing = [&] {
            const Vec3 ahead = Flat(eye.Forward());
            return glm::degrees(std::atan2(ahead.x, ahead.z));
        };
        for (int side = 0; side < 8; ++side) {
            const Vec3 away = AngleAxis(45.0f * side, Axis::Up) * Axis::Forward;
            float mostSwing = 0, mostTurnSpeed = 0;
            int unseen = 0;
            const auto watch = [&](int inFrames, float inFrom) {
                for (int frame = 0; frame < inFrames; ++frame) {
                    const float before = bearing();
                    Engine::Step();
                    mostSwing = std::max(mostSwing, std::abs(std::remainder(bearing() - inFrom, 360.0f)));
                    mostTurnSpeed =
                        std::max(mostTurnSpeed, std::abs(std::remainder(bearing() - before, 360.0f)) / Time::FixedStep);
                    const Vec3 seen = lens.WorldToViewport(hero.Position() + Axis::Up);
                    unseen += !(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1);
                }
            };
            boss.Object().SetPosition(Vec3{0});
            hero.Object().SetPosition(away * 8.0f);
            hero.Object().SetRotation(LookRotation(-away));
            Play("wait 3");
            hero.Object().SetPosition(away * 1.5f);  // pushed out against him
            Play("wait 0.5");
            const float settled = bearing();
            for (const float turned : {90.0f, 180.0f, 270.0f, 45.0f, 200.0f}) {
                hero.Object().SetRotation(LookRotation(AngleAxis(turned, Axis::Up) * -away));
                watch(25, settled);
            }
            EXPECT_LT(mostSwing, MostSwing) << scene << ": turning at point-blank from " << 45 * side
                                            << " degrees, the view swung by " << mostSwing;

            hero.Object().SetPosition(away * 5.0f);
            hero.Object().SetRotation(LookRotation(-away));
            Play("wait 3");
            mostTurnSpeed = 0;
            leap->currentCoolTime = leap->coolTime;
            hero.EnforceStartSkill(leap);
            watch(100, bearing());
            const Vec3 landed = hero.Position();
            ASSERT_LT(glm::dot(landed, away), 1) << scene << ": from " << 45 * side << " degrees he did not leap";
            for (const float turned : {0.0f, 90.0f, 180.0f, 270.0f}) {  // at the boss, wherever the leap left him
                hero.FaceDirection(AngleAxis(turned, Axis::Up) * Flat(boss.Position() - hero.Position()));
                Play("key J");
                watch(20, 0);
            }
            const std::string leapt = fmt::format("{}: leapt onto the boss from {} degrees, to ({:.1f}, {:.1f})", scene,
                                                  45 * side, landed.x, landed.z);
            EXPECT_LT(mostTurnSpeed, MostTurnSpeed) << leapt << ", the view turned at " << mostTurnSpeed << " a second";
            EXPECT_EQ(unseen, 0) << leapt << ", the hero out of the picture for " << unseen << " frames";
        }
    }
}

// The hero steps round the boss by a quarter turn, near and farther off, by the middle of the arena and by its tall
// wall behind the boss's seat; he leaps past him; he is knocked back from him aside. Frame by frame, as the fight's
// view comes round after them, both stand in the picture, the hero clear of the bars and the buttons, and the lens
// stands in no piece of the arena nor looks at either through a solid wall. Come round to look back past the boss
// from beyond the tall wall, it stood inside the great skull, head or cave that rises behind it.
TEST_F(StageRun, TheFightsViewStandsInNothingOfTheArenaAsTheHeroStepsRoundTheBoss) {
    constexpr float StepSpeed = 6;  // units a second, the hero's walk
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        const FightToLeapIn fight = EnterToLeap(scene, stageID);
        ASSERT_TRUE(fight.leap) << scene << ": the hero knows no leap";
        const SceneObject& arena = *World::FindObject("Arena");
        const SceneObject* wallsFound = arena.Find("Walls");
        ASSERT_NE(wallsFound, nullptr) << scene << ": the arena has no walls";
        const SceneObject& walls = *wallsFound;
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        AHeroActor& hero = fight.hero;
        AMonsterActor& boss = fight.boss;
        // The hero stands clear of the bars along the top and of the buttons along the bottom; the boss, who is big,
        // at least has his middle in the picture.
        const auto inPicture = [&](const Vec3& inPoint, float inMargin) {
            const Vec3 seen = lens.WorldToViewport(inPoint);
            return seen.z > 0 && seen.x > inMargin && seen.x < 1 - inMargin && seen.y > inMargin &&
                   seen.y < 1 - inMargin;
        };
        // Runs the frames, with inMove before each, and says what went wrong.
        const auto watch = [&](const std::string& inWhat, int inFrames, const std::function<void(int)>& inMove) {
            int unseen = 0, inPiece = 0, walled = 0;
            for (int frame = 0; frame < inFrames; ++frame) {
                if (inMove) inMove(frame);
                Engine::Step();
                const Vec3 heroMiddle = hero.Position() + Axis::Up, bossMiddle = boss.centerTransform->Position();
                unseen += !inPicture(heroMiddle, 0.2f) || !inPicture(bossMiddle, 0);
                if (frame % 5) continue;
                const SightOfTheHero sight(lens);
                bool isInPiece = false, isWalled = false;
                for (const MeshRenderer* piece : arena.GetAllInChildren<MeshRenderer>()) {
                    if (!piece->mesh || !piece->Object().IsShown()) continue;
                    const Bounds box = SightOfTheHero::BoxOf(*piece);
                    isInPiece |=
                        glm::all(glm::greaterThan(sight.eye, box.min)) && glm::all(glm::lessThan(sight.eye, box.max));
                    isWalled |= IsUnder(piece->Object(), walls) && !sight.Fades(*piece) &&
                                (box.Crosses(sight.eye, heroMiddle) || box.Crosses(sight.eye, bossMiddle));
                }
                inPiece += isInPiece, walled += isWalled;
            }
            EXPECT_EQ(unseen, 0) << scene << ": " << inWhat << ", the two out of the picture for " << unseen
                                 << " frames";
            EXPECT_EQ(inPiece, 0) << scene << ": " << inWhat << ", the lens in a piece of the arena";
            EXPECT_EQ(walled, 0) << scene << ": " << inWhat << ", a solid wall between the lens and the two";
        };
        // The view settled behind the hero on the line to the boss, as a fight's view stands when he walks up to him.
        SceneObject& root = *World::FindObject("CameraRoot");
        const auto standAt = [&](const Vec3& inBoss, const Vec3& inHero) {
            boss.Object().SetPosition(inBoss);
            hero.Object().SetPosition(inHero);
            hero.Object().SetRotation(LookRotation(Flat(inBoss - inHero)));
            root.SetRotation(LookRotation(Flat(inBoss - inHero)));
            Play("wait 2");
        };

        // By the middle, near and far off, and near the tall wall.
        for (const auto& [seat, radii] : {std::pair{Vec3{0}, std::vector{5.0f, 10.0f, 20.0f}},
                                          std::pair{Vec3{0, 0, 18}, std::vector{5.0f, 10.0f}}}) {
            for (const float side : {180.0f, 90.0f, -90.0f}) {  // the gate's side, and either hand
                for (const float radius : radii) {
                    for (const float way : {1.0f, -1.0f}) {
                        const Vec3 start = seat + AngleAxis(side, Axis::Up) * Axis::Forward * radius;
                        standAt(seat, start);
                        const int frames =
                            static_cast<int>(radius * std::numbers::pi_v<float> / 2 / StepSpeed / Time::FixedStep);
                        watch(fmt::format("stepping round the boss at ({:.0f}, {:.0f}) from {} degrees, {} units off, "
                                          "{}",
                                          seat.x, seat.z, side, radius, way > 0 ? "sunwise" : "against the sun"),
                              frames + 90, [&](int inFrame) {
                                  const float turned = 90.0f * std::min(inFrame + 1, frames) / frames * way;
                                  const Vec3 out = AngleAxis(side + turned, Axis::Up) * Axis::Forward;
                                  hero.Object().SetPosition(seat + out * radius);
                                  hero.Object().SetRotation(LookRotation(AngleAxis(90 * way, Axis::Up) * out));
                              });
                    }
                }
            }
        }

        for (const float side : {180.0f, 135.0f, -135.0f}) {
            const Vec3 away = AngleAxis(side, Axis::Up) * Axis::Forward;
            standAt(Vec3{0}, away * 5.0f);
            fight.leap->currentCoolTime = fight.leap->coolTime;
            hero.EnforceStartSkill(fight.leap);
            watch(fmt::format("leaping past the boss from {} degrees", side), 190, nullptr);
            EXPECT_LT(glm::dot(hero.Position(), away), 1) << scene << ": from " << side << " degrees he did not leap";

            for (const float aside : {45.0f, -45.0f}) {  // a blow drives him off, back and to one side
                standAt(Vec3{0}, away * 3.0f);
                const Vec3 from = hero.Position(), driven = AngleAxis(aside, Axis::Up) * away * 8.0f;
                watch(fmt::format("knocked back from {} degrees, {} aside", side, aside), 114,
                      [&](int inFrame) { hero.Object().SetPosition(from + driven * Clamp01((inFrame + 1) / 24.0f)); });
            }
        }
    }
}

// A boss that knows the leap springs high and comes down far beyond where he stood, on the hero or past him, whatever
// side he leaps from and whether the hero stands, walks in under him or dodges through him as he comes down, facing
// him or turned away. The fight's view turns after the boss as he passes over the hero and behind him, round the
// upright: frame by frame the lens stays well over the floor, never tilts the horizon, and keeps the hero in the
// picture, and the boss's head too at the height of his spring, which went out over the top for half a second.
TEST_F(StageRun, TheFightsViewStaysUprightOverTheFloorAsTheBossLeapsOntoTheHero) {
    constexpr int LeapSkill = 5022;
    constexpr float LowestLens = 4;   // over the floor; it sank under it as the crypt's boss came down on the hero
    constexpr float MostRoll = 0.5f;  // degrees; it rolled by 3 to 6 in every leap, by 15 as it went under
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    int leaps = 0;
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        const SkillPtr leap = boss.unitSkill->FindSKillData(LeapSkill);
        if (!leap) continue;
        hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
        const SceneObject& eye = *World::FindObject("Lens");
        const Camera& lens = *eye.Get<Camera>();
        for (int side = 0; side < 4; ++side) {
            const Vec3 toHero = AngleAxis(90.0f * side, Axis::Up) * Axis::Forward;
            for (const float apart : {2.0f, 4.0f, 7.0f})
                for (const float turned : {0.0f, 180.0f})
                    for (const char* const heroDoes : {"", "down W", "key Space"}) {
                        StartTheBossSkill(boss, leap, toHero, hero, toHero * apart,
                                          AngleAxis(turned, Axis::Up) * -toHero);
                        const std::string leapt =
                            fmt::format("{}: the boss leaps from {} degrees at {} apart, the hero turned {} doing '{}'",
                                        scene, 90 * side, apart, turned, heroDoes);
                        float lowest = 1e9f, mostRoll = 0, highestHead = 0;
                        int unseen = 0, headOut = 0;
                        for (int frame = 0; frame < 150; ++frame) {
                            if (frame == 24 && *heroDoes) Play(heroDoes);  // as he springs
                            if (frame == 60) Play("up W");
                            Engine::Step();
                            lowest = std::min(lowest, eye.Position().y);
                            mostRoll = std::max(mostRoll, std::abs(glm::degrees(std::asin(eye.Right().y))));
                            const Vec3 seen = lens.WorldToViewport(hero.Position() + Axis::Up);
                            unseen += !(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1);
                            const float head = MeshesOnScreen(lens, boss.parts[Head]->Object()).max.y / ScreenSize.y;
                            headOut += head > 1, highestHead = std::max(highestHead, head);
                        }
                        ASSERT_GT(glm::length(Flat(boss.Position())), 10) << leapt << ": he did not leap";
                        EXPECT_GT(lowest, LowestLens) << leapt << ": the lens came down to " << lowest;
                        EXPECT_LT(mostRoll, MostRoll) << leapt << ": the horizon tilted by " << mostRoll;
                        EXPECT_EQ(unseen, 0) << leapt << ": the hero out of the picture for " << unseen << " frames";
                        EXPECT_EQ(headOut, 0) << leapt << ": the boss's head over the picture's top for " << headOut
                                              << " frames, up to " << highestHead << " of its height";
                        ++leaps;
                    }
        }
    }
    EXPECT_GT(leaps, 0);
}

// A grown hero fights each boss with the bot, on several seeds, as the boss leaps and rushes about him: the fight's
// view keeps his figure out from under the buttons, the stick and the bars at the top. Under one of them for a moment,
// as he dodges past the screen's edge, he is soon back; he once stood at the right edge for a second across the skill
// buttons as the view swung round the forge's boss.
TEST_F(StageRun, TheFightsViewKeepsTheHeroOutFromUnderTheControlsAsHeFightsEachBoss) {
    constexpr float Under = 0.25f;  // of his box, covered by one of them, beyond which he is under it
    constexpr int MostFramesUnder = 12;
    const char* const controls[] = {"AttackButton",  "SkillButton1",  "SkillButton2", "SkillButton3", "DodgeButton",
                                    "PotionButton",  "Joystick/Base", "HpBar",        "SteminaBar",   "GoldLabelPlate",
                                    "KeyLabelPlate", "PassiveButton", "BossHp",       "PauseButton"};
    for (const auto& [scene, stageID] : BossArenas)
        for (const uint64_t seed : {1, 2, 3, 4, 5}) {
            Engine::Reset();
            PlayDriver run{Application::DataFolder(), seed};
            Launch();
            int type = 0;
            for (int& level : LocalPlayer::Account().cubeGrowthLevel)
                level = std::array{20, 10, 10, 20, 20, 10, 10}[type++];
            IntoTheBossRoom(run, seed, scene, stageID);
            GameSceneManager& stage = GameSceneManager::Instance();
            const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
            const AHeroActor& hero = *stage.heroActor;
            const auto shownBoxes = [&] {
                std::vector<std::pair<std::string_view, Rect>> boxes;
                for (const std::string_view name : controls) {
                    const std::string_view root = name.substr(0, name.find('/'));
                    const SceneObject* control = World::FindObject(root);
                    if (control && root != name) control = control->Find(name.substr(root.size() + 1));
                    if (control && control->IsShown() && control->Get<Widget>())
                        boxes.emplace_back(name, OnScreen(*control->Get<Widget>()));
                }
                return boxes;
            };
            const auto isThisStage = [at = &stage] { return &GameSceneManager::Instance() == at; };
            int frames = 0, under = 0, inARow = 0, longest = 0;
            float deepest = 0;
            std::string longestUnder, deepestUnder;
            std::set<std::string_view> seen;
            run.afterFrame = [&] {
                if (!isThisStage() || hero.IsDie() || !StageTools::StageBoss()) return;
                ++frames;
                const Rect figure = MeshesOnScreen(lens, *hero.bodyTransform);
                std::string over;
                for (const auto& [name, box] : shownBoxes()) {
                    seen.insert(name);
                    const float share = CoveredShare(box, figure);
                    if (share > deepest) deepest = share, deepestUnder = name;
                    if (share > Under && over.empty()) over = std::string(name);
                }
                under += !over.empty();
                inARow = over.empty() ? 0 : inARow + 1;
                if (inARow > longest) longest = inARow, longestUnder = over;
            };
            PlaySteps(run, "fight for 40");
            run.afterFrame = nullptr;
            std::cout << scene << " seed " << seed << ": under the controls in " << under << " of " << frames
                      << " frames, " << longest << " in a row (" << longestUnder << "), at most " << deepest
                      << " of him (" << deepestUnder << ")\n";
            EXPECT_GT(frames, 10 * 60) << scene << " seed " << seed;
            EXPECT_EQ(seen.size(), std::size(controls)) << scene << " seed " << seed << ": the controls are shown";
            EXPECT_LE(longest, MostFramesUnder) << scene << " seed " << seed << ": he stands under " << longestUnder;
        }
}

// A grown hero fights each boss as a person does: from beside him, from the arena's middle and from out by its rim,
// and as the boss lunges, charges, leaps or slides at him, he holds the stick away from the boss, aside or back past
// him and dashes with Dash Slash, again and again, dodging at the end of each. The fight's view comes after him: his
// figure is under none of the controls for more than a moment, and never out of the picture. As the boss charged past
// him and he dashed off, the view turned on after the boss and left him under the stick or the skill buttons for up
// to 24 frames.
TEST_F(StageRun, TheFightsViewKeepsTheHeroOutFromUnderTheControlsAsHeDashesAboutTheBoss) {
    constexpr int DashSlash = 10004;
    constexpr float Under = 0.25f;  // of his box, covered by one of them, beyond which he is under it
    constexpr int MostFramesUnder = 12;
    const char* const controls[] = {"AttackButton",  "SkillButton1",  "SkillButton2", "SkillButton3", "DodgeButton",
                                    "PotionButton",  "Joystick/Base", "HpBar",        "SteminaBar",   "GoldLabelPlate",
                                    "KeyLabelPlate", "PassiveButton", "BossHp",       "PauseButton"};
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    for (const auto& [scene, stageID] : BossArenas) {
        Launch();
        int type = 0;
        for (int& level : LocalPlayer::Account().cubeGrowthLevel)
            level = std::array{20, 10, 10, 20, 20, 10, 10}[type++];
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
        if (!hero.unitSkill->FindSKillData(DashSlash)) hero.unitSkill->ChangeActiveSkill({DashSlash});
        const SkillPtr dash = hero.unitSkill->FindSKillData(DashSlash);
        ASSERT_TRUE(dash) << scene << ": the hero knows no Dash Slash";
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        SceneObject& root = *World::FindObject("CameraRoot");
        const auto overHim = [&](const Rect& inFigure) {
            for (const std::string_view name : controls) {
                const std::string_view top = name.substr(0, name.find('/'));
                const SceneObject* control = World::FindObject(top);
                if (control && top != name) control = control->Find(name.substr(top.size() + 1));
                if (control && control->IsShown() && control->Get<Widget>() &&
                    CoveredShare(OnScreen(*control->Get<Widget>()), inFigure) > Under)
                    return name;
            }
            return std::string_view{};
        };
        // Holds the stick that way and dashes, again and again, and says how long he stood under one of them; where
        // nothing stands in his way, he must have gone some way.
        int dashes = 0;
        const auto dashWith = [&](const std::string& inWhat, std::string_view inStick, bool isWayOpen) {
            int inARow = 0, longest = 0, unseen = 0;
            std::string_view longestUnder;
            driver.afterFrame = [&] {
                const Rect figure = MeshesOnScreen(lens, *hero.bodyTransform);
                const Vec3 middle = lens.WorldToViewport(hero.Position() + Axis::Up);
                unseen += !(middle.z > 0 && middle.x > 0 && middle.x < 1 && middle.y > 0 && middle.y < 1);
                const std::string_view over = overHim(figure);
                inARow = over.empty() ? 0 : inARow + 1;
                if (inARow > longest) longest = inARow, longestUnder = over;
            };
            std::string down, up;
            for (const char key : inStick)
                if (key != ' ') down += fmt::format("down {}; ", key), up += fmt::format("up {}; ", key);
            const Vec3 start = hero.Position();
            Play(down + "wait 0.2");
            for (int again = 0; again < 3; ++again) {
                dash->currentCoolTime = dash->coolTime;
                hero.unitSkill->currentStemina = hero.unitSkill->maxStemina;
                hero.EnforceStartSkill(dash);  // as the button does, along the stick
                Play("wait 0.8; key Space; wait 0.5");
            }
            Play(up + "wait 1.5");
            driver.afterFrame = nullptr;
            const std::string dashed = fmt::format("{}: {}, dashing with the stick at {}, ending at ({:.1f}, {:.1f})",
                                                   scene, inWhat, inStick, hero.Position().x, hero.Position().z);
            if (isWayOpen) {
                EXPECT_GT(Distance(hero.Position(), start), 3) << dashed << ": he did not dash";
            }
            EXPECT_EQ(unseen, 0) << dashed << ": out of the picture for " << unseen << " frames";
            EXPECT_LE(longest, MostFramesUnder)
                << dashed << ", he stands under " << longestUnder << " for " << longest << " frames";
            ++dashes;
        };
        constexpr const char* Sticks[] = {"S", "A", "D", "S A", "S D", "W"};
        for (const Vec3 from :
             {Vec3{0, 0, -4}, Vec3{0, 0, -12}, Vec3{-12, 0, -8}, Vec3{12, 0, -8}, Vec3{0, 0, 6}, Vec3{-20, 0, -22}})
            for (const char* const stick : Sticks) {
                boss.Object().SetPosition(Vec3{0});
                hero.Object().SetPosition(from);
                hero.Object().SetRotation(LookRotation(Flat(boss.Position() - from)));
                root.SetRotation(LookRotation(Flat(boss.Position() - from)));
                Play("wait 2");
                dashWith(fmt::format("the boss stilled, from ({:.0f}, {:.0f})", from.x, from.z), stick,
                         std::string_view(stick) != "W");
            }
        // As the boss lunges, charges, leaps or slides at him, from near and far off.
        for (const int rush : {5019, 5021, 5022, 5029}) {
            const SkillPtr skill = boss.unitSkill->FindSKillData(rush);
            if (!skill) continue;
            for (const float apart : {6.0f, 14.0f})
                for (const char* const stick : Sticks) {
                    StartTheBossSkill(boss, skill, Axis::Forward, hero, Axis::Forward * apart, -Axis::Forward);
                    dashWith(fmt::format("the boss rushing with {} from {} off", rush, apart), stick, false);
                    boss.AiController()->SetEnabled(false);
                }
        }
        EXPECT_GT(dashes, 0);
    }
}

// A boss who lunges, charges, leaps or slides at the hero, near or far, face on or a little aside, meets his body and
// goes on round it, never through it: the charge took the boss right through him, and the leap brought his middle down
// within a unit of the hero's. Met on the way, the hero takes the blow; under a leap's spring he is passed over.
TEST_F(StageRun, ABossRushingAtTheHeroStrikesHimAndGoesRoundHimNeverThroughHim) {
    constexpr int Rushes[] = {5019, 5021, 5022, 5029};  // lunge, charge, leap, slide
    constexpr float LeastShareOfTheirBodies = 0.97f;    // of the gap at which their bodies touch
    constexpr float SpringsOver = 5;                    // the hero as near as that is under the leap
    int rushes = 0;
    for (const auto& [scene, stageID] : BossArenas) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        AMonsterActor& boss = FaceTheStilledBoss();
        const auto girth = [](const AActorBase& inActor) {
            return inActor.Object().Get<NavAgent>()->radius * std::abs(inActor.Object().WorldScale().x);
        };
        const float touching = girth(boss) + girth(hero);
        for (const int skillID : Rushes) {
            const SkillPtr skill = boss.unitSkill->FindSKillData(skillID);
            if (!skill) continue;
            for (const float apart : {5.0f, 9.0f, 13.0f})
                for (const float aside : {0.0f, 1.0f}) {
                    hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
                    StartTheBossSkill(boss, skill, Axis::Forward, hero, Vec3{aside, 0, apart}, -Axis::Forward);
                    const std::string rush =
                        fmt::format("{}: skill {} at the hero {} ahead and {} aside", scene, skillID, apart, aside);
                    float closest = std::numeric_limits<float>::max();
                    for (int frame = 0; frame < 150; ++frame) {
                        Engine::Step();
                        closest = std::min(closest, glm::length(Flat(boss.Position() - hero.Position())));
                    }
                    ASSERT_GT(glm::length(Flat(boss.Position())), 3) << rush << ": he stayed where he stood";
                    EXPECT_GT(closest, touching * LeastShareOfTheirBodies)
                        << rush << " brought their middles " << closest << " apart, their bodies touching at "
                        << touching;
                    if (skillID != Rushes[2] || apart > SpringsOver) {
                        EXPECT_LT(hero.CurrentHp(), hero.unitStat.totalHp) << rush << " never struck him";
                    }
                    ++rushes;
                }
        }
    }
    EXPECT_GT(rushes, 0);
}

// The frost boss charging or leaping at a hero who stands by the arena's rim, head on or into a corner, comes
// to a stop against its wall with his figure still in the arena, his broad arms and belly included, not half sunk into
// the bank: he is far wider than the hero, for whom the floor's edge is drawn.
TEST_F(StageRun, TheFrostBossRushingAtTheHeroByTheArenasRimStopsWithHisFigureOutOfItsWall) {
    constexpr int Rushes[] = {5021, 5022};       // charge, leap
    constexpr float MostShareInTheWall = 0.04f;  // of his pieces' breadth seen from above
    constexpr float HeroOffTheWall = 3;
    const auto area = [](const Bounds& inBox) {
        return std::max(0.0f, inBox.Size().x) * std::max(0.0f, inBox.Size().z);
    };
    AHeroActor& hero = *Enter("Boss_Frost", 10002).heroActor;
    AMonsterActor& boss = FaceTheStilledBoss();
    const SceneObject& arena = *World::FindObject("Arena");
    std::vector<Bounds> walls;
    for (const Collider* solid : arena.GetAllInChildren<Collider>())
        if (solid->Object().layer == Layer::Named("Wall") && !solid->trigger) walls.push_back(solid->WorldBounds());
    ASSERT_FALSE(walls.empty());
    const Bounds floor = arena.Find("Colliders")->Find("Floor")->Get<Collider>()->WorldBounds();
    const float east = floor.max.x, west = floor.min.x, north = floor.max.z;
    const std::pair<Vec3, Vec3> toTheRim[] = {
        // where the hero stands, and where the boss starts from
        {{east - HeroOffTheWall, 0, 0}, {east - 16, 0, 0}},
        {{west + HeroOffTheWall, 0, 4}, {west + 16, 0, 4}},
        {{0, 0, north - HeroOffTheWall}, {0, 0, north - 16}},
        {{east - HeroOffTheWall, 0, north - HeroOffTheWall}, {east - 14, 0, north - 14}},
    };
    int rushes = 0;
    for (const int skillID : Rushes) {
        const SkillPtr skill = boss.unitSkill->FindSKillData(skillID);
        ASSERT_TRUE(skill) << skillID;
        for (const auto& [heroAt, bossAt] : toTheRim) {
            hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
            StartTheBossSkill(boss, skill, Flat(heroAt - bossAt), hero, heroAt, bossAt - heroAt, bossAt);
            float worst = 0, nearest = std::numeric_limits<float>::max();
            Vec3 worstAt{0};
            for (int frame = 0; frame < 150; ++frame) {
                Engine::Step();
                float inside = 0, whole = 0;
                for (const Bounds& piece : PiecesInWorld(boss.Object())) {
                    whole += area(piece);
                    for (const Bounds& wall : walls)
                        inside += area({glm::max(piece.min, wall.min), glm::min(piece.max, wall.max)});
                }
                nearest = std::min(nearest, Distance(Flat(boss.Position()), Flat(heroAt)));
                if (whole > 0 && inside / whole > worst) worst = inside / whole, worstAt = boss.Position();
            }
            const std::string rush =
                fmt::format("skill {} at the hero by the rim at ({:.0f}, {:.0f})", skillID, heroAt.x, heroAt.z);
            EXPECT_LT(nearest, Distance(Flat(bossAt), Flat(heroAt)) - 4) << rush << ": he never went at the hero";
            EXPECT_LE(worst, MostShareInTheWall)
                << fmt::format("{} left {:.2f} of his figure in the wall, standing at ({:.1f}, {:.1f})", rush, worst,
                               worstAt.x, worstAt.z);
            ++rushes;
        }
    }
    EXPECT_EQ(rushes, 8);
}

// The gate shuts well behind the hero, and its wall stands in front of its bars: nowhere in the world
// does his figure, the sword in his hand included, reach into them, neither as it shuts nor when he walks back into
// it straight or at an angle, at his own size or grown by the relic; and from the camera behind him as it shuts and as
// the fight starts, the whole of him is seen over the bars.
TEST_F(StageRun, TheHeroStandsClearOfTheShutGateInEachBossArena) {
    for (const auto& [scene, stageID] : BossArenas)
        for (const bool isGrown : {false, true})
            for (const std::string_view walkIn : {"W", "W D"}) {
                Engine::Reset();
                PlayDriver run{Application::DataFolder(), 1};
                const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
                // Holds or lets up each of the keys, given as "S A".
                const auto keys = [](std::string_view inHow, std::string_view inKeys) {
                    std::string commands;
                    for (const char key : inKeys)
                        if (key != ' ') commands += fmt::format("{} {}; ", inHow, key);
                    return commands;
                };
                LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
                play("wait 0.5");
                LocalPlayer::GamePlayInfo().loadStageID = stageID;
                LocalPlayer::Run().DungeonStart();
                LocalPlayer::Run().relicItems[GameDefine::RelicItem::SizeUp] = isGrown;
                World::LoadScene(scene);
                play(fmt::format("until scene {}; wait 1", scene));
                AHeroActor& hero = *GameSceneManager::Instance().heroActor;
                const SceneObject& gate = *World::FindObject("Gate");
                const auto isShut = [&] { return gate.GetAllInChildren<Collider>().front()->IsEnabled(); };
                const Camera& lens = *World::FindObject("Lens")->Get<Camera>();

                const auto expectClear = [&](std::string_view inWhen, bool isSeenWhole) {
                    const std::string where =
                        fmt::format("{}{} walked in by {}, {}, at ({:.1f}, {:.1f})", scene, isGrown ? " grown" : "",
                                    walkIn, inWhen, hero.Position().x, hero.Position().z);
                    std::vector<Bounds> bars = PiecesInWorld(gate);
                    ASSERT_FALSE(bars.empty()) << where;
                    Bounds look = bars.front();
                    for (const Bounds& bar : bars) look.Include(bar.min), look.Include(bar.max);
                    const Vec3 eye = lens.Object().Position();
                    for (const Bounds& piece : PiecesInWorld(hero.Object())) {
                        EXPECT_FALSE(glm::all(glm::lessThan(piece.min, look.max)) &&
                                     glm::all(glm::lessThan(look.min, piece.max)))
                            << where << ": a piece of him from z " << piece.min.z << " to " << piece.max.z
                            << " reaches into the bars, from z " << look.min.z << " to " << look.max.z;
                        for (int corner = 0; isSeenWhole && corner < 8; ++corner) {
                            const Vec3 point{corner & 1 ? piece.max.x : piece.min.x,
                                             corner & 2 ? piece.max.y : piece.min.y,
                                             corner & 4 ? piece.max.z : piece.min.z};
                            EXPECT_FALSE(look.Crosses(eye, point))
                                << where << ": the bars stand before him at (" << point.x << ", " << point.y << ", "
                                << point.z << ")";
                        }
                    }
                };

                // In by the keys, to the frame the gate shuts.
                play(keys("down", walkIn));
                for (int frame = 0; frame < 3000 && !isShut(); ++frame) play("wait 0.02");
                ASSERT_TRUE(isShut()) << scene << ": the gate never shut";
                expectClear("as the gate shuts", true);
                play(keys("up", walkIn) +
                     "until shown Window/SkipButton; tap Window/SkipButton; until gone Window/SkipButton");
                StageBuilder::Instance().GetBossActor()->AiController()->SetEnabled(false);
                play("wait 2");
                ASSERT_TRUE(hero.AiController()->IsEnabled()) << scene << ": no fight";
                expectClear("as the fight starts", true);
                // Back into the gate, pressing against it and come to a stop, straight and at either angle.
                for (const std::string_view walkBack : {"S", "S A", "S D"}) {
                    play(keys("down", walkBack) + "wait 4");
                    expectClear(fmt::format("pressed back by {}", walkBack), false);
                    play(keys("up", walkBack) + "wait 1");
                    expectClear(fmt::format("come to a stop after {}", walkBack), false);
                    play("down W; wait 1; up W");
                }
            }
    Engine::Reset();
}

// A boss's call strikes where the hero stood, again and again, for as long as the boss is there to call it: the hero
// standing or dodging is struck; the boss felled, the stage left by its own way out, or another scene loaded while a
// mark is down takes the call back to the pool at once, and no blow lands, or fails, in the name of a caster who is
// gone.
TEST_F(StageRun, ABossesCallStrikesTheHeroAndGoesWithTheBossOrHisScene) {
    struct Call {
        const char* scene;
        int stageID;
        int skillID;
    };
    constexpr Call Calls[] = {{"Boss_Crypt", 10000, 5055}, {"Boss_Desert", 10001, 5056}, {"Boss_Forge", 10003, 5058}};
    enum class Then { Stands, Dodges, BossFalls, StageLeft, SceneLoaded };
    constexpr std::pair<Then, const char*> Thens[] = {{Then::Stands, "the hero stands"},
                                                      {Then::Dodges, "the hero dodges"},
                                                      {Then::BossFalls, "the boss falls"},
                                                      {Then::StageLeft, "the stage is left"},
                                                      {Then::SceneLoaded, "another scene is loaded"}};
    constexpr int HeroHp = 1'000'000;
    for (const auto& [scene, stageID, skillID] : Calls)
        for (const auto& [then, told] : Thens) {
            const std::string what = fmt::format("{}, skill {}, {}", scene, skillID, told);
            Engine::Reset();
            PlayDriver run{Application::DataFolder(), 1};
            const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
            IntoTheBossRoom(run, 1, scene, stageID);
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
            const SkillPtr call = boss.unitSkill->FindSKillData(skillID);
            ASSERT_TRUE(call) << what;
            hero.CurrentHp() = hero.unitStat.totalHp = HeroHp;

            const LoggedErrors errors;
            boss.SetTargetEnemy(&hero);
            while (!boss.AiController()->RequestedName().empty()) Engine::Step();
            call->currentCoolTime = call->coolTime;
            boss.EnforceStartSkill(call);
            play("wait 1.8");  // the first mark is down and its blow is still to come
            const auto calls = [&] {
                return std::ranges::count_if(AttackManage::Instance().ActiveColliders(), [&](const auto& inCollider) {
                    return inCollider && inCollider->hitData->attackActor.Get() == &boss;
                });
            };
            ASSERT_EQ(calls(), 1) << what << ": no call is marked";
            const Ref<AttackCollider> marked = AttackManage::Instance().ActiveColliders().front();

            switch (then) {
                case Then::Stands:
                case Then::Dodges:
                    boss.AiController()->SetEnabled(false);  // the call alone strikes
                    if (then == Then::Dodges) play("key Space; wait 0.6; down A; wait 1; up A; key Space");
                    play("wait 6");
                    EXPECT_LT(hero.CurrentHp(), HeroHp) << what << ": the call never struck him";
                    break;
                case Then::BossFalls:
                    boss.isImmune = false;
                    boss.TakeDamage(boss.CurrentHp() + 1, GameDefine::Damage::Normal);
                    ASSERT_TRUE(boss.IsDie()) << what;
                    EXPECT_EQ(calls(), 0) << what << ": the call outlived its caster";
                    play("wait 6");
                    EXPECT_EQ(hero.CurrentHp(), HeroHp) << what << ": struck by a fallen boss";
                    break;
                case Then::StageLeft:
                case Then::SceneLoaded:
                    if (then == Then::StageLeft)
                        GameSceneManager::Instance().LoadScene("World");
                    else
                        World::LoadScene("World");
                    play("until scene World");
                    EXPECT_TRUE(AttackManage::Instance().ActiveColliders().empty()) << what << ": a call is in use";
                    ASSERT_TRUE(marked) << what << ": the pooled call was destroyed";
                    EXPECT_FALSE(marked->Object().IsShown()) << what;
                    EXPECT_EQ(marked->Object().Parent(), &AttackManage::Instance().Object()) << what;
                    play("wait 6");
                    break;
            }
            EXPECT_EQ(errors.text, "") << what;
        }
    Engine::Reset();
}

// In each boss arena, with a weapon of every kind, the hero walked at the boss by the stick until the boss's body
// stops him, and facing him, lands his first swings: the boss loses hit points and his bar comes up.
TEST_F(StageRun, TheHeroWalkedUpToEachBossHitsHimWithAWeaponOfEveryKind) {
    constexpr int WeaponKinds[] = {109, 209, 309, 409, 509, 609};  // sword, dagger, big sword, bow, axe, staff
    for (const auto& [scene, stageID] : BossArenas)
        for (const int weaponID : WeaponKinds) {
            Launch();
            GamePlayInfo& play = LocalPlayer::GamePlayInfo();
            for (const std::shared_ptr<WeaponData>& weapon : play.defaultWeaponData)
                if (weapon->weaponTable->id == weaponID) play.unitData->weaponData = weapon;
            play.loadStageID = stageID;
            LocalPlayer::Run().DungeonStart();
            World::LoadScene(scene);
            Play(fmt::format("until scene {}; wait 1", scene));
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            ASSERT_EQ(hero.weaponTable->id, weaponID) << scene;
            AMonsterActor& boss = FaceTheStilledBoss();
            hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;

            // A good way ahead of him as the player sees it; he walks on until he stands against the boss.
            boss.Object().SetPosition(hero.Position() + Normalized(Flat(World::FindObject("Lens")->Forward())) * 12.0f);
            Play("wait 0.5; down W");
            Vec3 before = hero.Position();
            for (int step = 0; step < 60; ++step) {
                Play("wait 0.2");
                if (glm::distance(before, hero.Position()) < 0.02f) break;
                before = hero.Position();
            }
            Play("up W; wait 0.3");
            const float gap = glm::length(Flat(boss.Position() - hero.Position()));
            const float girth = boss.Object().Get<CapsuleCollider>()->radius * boss.Object().LocalScale().x;
            const std::string where =
                fmt::format("{} with weapon {} (range {:.2f}), {:.2f} from the boss's middle, his girth {:.2f}", scene,
                            weaponID, hero.unitStat.AttackRange(), gap, girth);
            ASSERT_LT(gap, girth + 2) << where << ": the hero did not walk up to him";

            hero.FaceDirection(Flat(boss.Position() - hero.Position()));
            const UIInGameBossHpHud* hud = World::Find<UIInGameBossHpHud>();
            const SceneObject* bar = hud ? hud->Object().Find("BossHp") : nullptr;
            ASSERT_TRUE(bar) << scene;
            EXPECT_FALSE(bar->IsShown()) << where << ": his bar was up before a blow landed";
            const int hp = boss.CurrentHp();
            Play("key J; wait 0.6; key J; wait 0.6; key J; wait 0.6");
            EXPECT_LT(boss.CurrentHp(), hp) << where << ": three swings took nothing off him";
            EXPECT_TRUE(bar->IsShown()) << where << ": his bar did not come up";
        }
}

// As the desert boss comes on stage and as he talks, nothing of the arena that looks like him stands about his figure:
// the great head, crowned as he is, rose right behind his own, and the winged suns on the wall behind him stood out
// at his shoulders like a second pair of arms.
TEST_F(StageRun, NoLikenessOfTheDesertBossStandsAboutHimInHisAdvent) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Enter("Boss_Desert", 10001);
    Play("down W; until shown Band; up W; wait 1.5");
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const SceneObject& arena = *World::FindObject("Arena");
    const auto lookAlikes = [&] {
        std::vector<const SceneObject*> found;
        const std::function<void(const SceneObject&)> look = [&](const SceneObject& inObject) {
            if (inObject.name == "Sphinx" || inObject.name == "Wall_Wings") found.push_back(&inObject);
            for (const SceneObject* child : inObject.Children()) look(*child);
        };
        look(arena);
        return found;
    };
    ASSERT_EQ(lookAlikes().size(), 3u) << "the great head and the two winged suns";
    const Rect boss = MeshesOnScreen(camera, StageBuilder::Instance().GetBossActor()->Object());
    ASSERT_FALSE(boss.IsEmpty());
    // His figure, a third of its width wider on either side, and up to the top of the screen.
    const float aside = boss.Size().x / 3;
    const Rect about{boss.min - Vec2{aside, 0}, Vec2{boss.max.x + aside, ScreenSize.y}};
    constexpr Vec2i Size{640, 360};
    Renderer renderer(false);
    const std::vector<Color32> with = renderer.Capture(Size, 0);
    for (const SceneObject* alike : lookAlikes()) {
        std::vector<MeshRenderer*> pieces = alike->GetAllInChildren<MeshRenderer>();
        for (MeshRenderer* piece : pieces) piece->SetEnabled(false);
        const std::vector<Color32> without = renderer.Capture(Size, 0);
        for (MeshRenderer* piece : pieces) piece->SetEnabled(true);
        int near = 0, seen = 0;
        for (int row = 0; row < Size.y; ++row)
            for (int column = 0; column < Size.x; ++column) {
                const size_t pixel = size_t(row * Size.x + column);
                if (with[pixel] == without[pixel]) continue;
                ++seen;
                const Vec2 at{(column + 0.5f) * ScreenSize.x / Size.x, (Size.y - row - 0.5f) * ScreenSize.y / Size.y};
                near += about.Contains(at);
            }
        EXPECT_EQ(near, 0) << alike->Path() << " shows " << near << " of its " << seen
                           << " pixels about the boss, seen from (" << boss.min.x << ", " << boss.min.y << ") to ("
                           << boss.max.x << ", " << boss.max.y << ")";
    }
}

// A chest set in a dungeon, shut and opened: walked at from every way, the hero stops with his body clear of what is
// drawn of it, its box and its lid. Held by the box's own reach on the floor, his middle stopped half a unit off it
// on the walk's grid, his chest inside the chest. (The legend grade's lid bears wings out to either side, which the
// lid's box, as wide as they reach along all of the lid, cannot tell apart from it.)
TEST_F(StageRun, TheHeroWalkedAtAChestStopsWithHisBodyClearOfIt) {
    constexpr float HalfDepth = 0.8f;  // of his body, from his middle to his chest and to his back
    GameSceneManager& stage = Enter("Dungeon_Crypt", 1000);
    AHeroActor& hero = *stage.heroActor;
    const Vec3 spot = hero.Position();
    // How far his middle stands, along the floor, from the nearest of the chest's drawn boxes, each as it is turned.
    const auto gapToDrawn = [](const SceneObject& inChest, const Vec3& inAt) {
        float least = std::numeric_limits<float>::max();
        for (const MeshRenderer* piece : inChest.GetAllInChildren<MeshRenderer>()) {
            if (!piece->mesh) continue;
            const Mat4& world = piece->Object().WorldMatrix();
            const Vec3 local{glm::inverse(world) * Vec4{inAt, 1}};
            const Vec3 nearest{world * Vec4{glm::clamp(local, piece->mesh->bounds.min, piece->mesh->bounds.max), 1}};
            least = std::min(least, glm::length(Flat(nearest - inAt)));
        }
        return least;
    };
    for (const char* grade : {"Chest_Normal", "Chest_Magic", "Chest_Hero"}) {
        const Vec3 middle = spot + Vec3{12, 0, 0};
        SceneObject& chest = StageTools::Spawn(fmt::format("InGameObject/{}", grade), middle, Euler(0, 135, 0));
        StageTools::StandInLevel(chest);
        for (const bool isOpened : {false, true}) {
            if (isOpened) {
                LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount = 1;
                chest.Get<ItemChest>()->OnTriggerEnter(*hero.Object().Get<Collider>());
                Play("wait 1");
            }
            for (int way = 0; way < 16; ++way) {
                const Vec3 from = middle + AngleAxis(22.5f * way, Axis::Up) * Axis::Forward * 8.0f;
                const std::optional<Vec3> start = NavSurface::Nearest(from, 1);
                if (!start) continue;
                const std::optional<Vec3> stop = NavSurface::WalkToward(*start, middle);
                ASSERT_TRUE(stop) << grade;
                const float gap = gapToDrawn(chest, *stop);
                EXPECT_GE(gap, HalfDepth)
                    << grade << (isOpened ? " opened" : " shut") << ": walked at from " << 22.5f * way
                    << " degrees, the hero's middle stops " << gap << " from what is drawn of it";
            }
        }
        chest.Destroy();
        if (NavSurface* surface = World::Find<NavSurface>()) surface->Build();
    }
}

// Up held and the strike key tapped through a fight with each live boss, on many seeds: in every fight the hero's way
// keeps to the view's bearing as it turns, and over each arena's fights his swings land.
TEST_F(StageRun, UpHeldWalksTheHeroAtTheLiveBossAsTheViewTurnsAndHisSwingsLand) {
    constexpr uint64_t Seeds = 8;
    constexpr int Swings = 60;           // in each fight
    constexpr int LandedShareOfAll = 8;  // at least one in this many of all the swings in an arena's fights land
    float mostTurned = 0;
    for (const auto& [scene, stageID] : BossArenas) {
        int landedInAll = 0;
        std::string landedBySeed;
        for (uint64_t seed = 1; seed <= Seeds; ++seed) {
            Engine::Reset();  // each fight on a fresh game, as a player would come to it
            PlayDriver run{Application::DataFolder(), seed};
            const auto play = [&](std::string_view inCommands) { PlaySteps(run, inCommands); };
            IntoTheBossRoom(run, seed, scene, stageID);
            AHeroActor& hero = *GameSceneManager::Instance().heroActor;
            AMonsterActor& boss = *StageBuilder::Instance().GetBossActor();
            hero.CurrentHp() = hero.unitStat.totalHp = 1'000'000;
            const SceneObject& lens = *World::FindObject("Lens");
            const Vec3 firstView = Normalized(Flat(lens.Forward()));

            // The fight's view keeps the boss straight ahead, so a player holding up and striking keeps at him; the
            // view turns as he moves, and the hero's way with it.
            float turned = 0, mostAside = 0;
            int landed = 0;
            play("down W");
            for (int swing = 0; swing < Swings; ++swing) {
                const int before = boss.CurrentHp();
                play("key J; wait 0.25");
                const Vec3 view = Normalized(Flat(lens.Forward()));
                turned = std::max(turned, Angle(firstView, view));
                mostAside = std::max(mostAside, Angle(hero.aiStateData.joystickDir, view));
                play("wait 0.25");
                landed += boss.CurrentHp() < before;
            }
            play("up W");
            mostTurned = std::max(mostTurned, turned);
            landedInAll += landed;
            landedBySeed += fmt::format(" {}", landed);
            EXPECT_LT(mostAside, 5) << scene << " seed " << seed << ": the view turned by up to " << turned
                                    << " degrees and the hero's way stood up to " << mostAside << " degrees from it";
        }
        std::cout << scene << ": swings landed on seeds 1 to " << Seeds << ":" << landedBySeed << "\n";
        // One fight lands from 1 to 35 of its swings, as the boss keeps off or knocks the hero back; the frost's boss,
        // who keeps some 15 off, the fewest: a fifth of them over all its fights.
        EXPECT_GE(landedInAll, Seeds * Swings / LandedShareOfAll)
            << scene << ": " << landedInAll << " of " << Seeds * Swings << " swings landed, on seeds 1 to " << Seeds
            << ":" << landedBySeed;
    }
    EXPECT_GT(mostTurned, 45) << "no arena's view turned enough to show anything";
}

// Beside a wall torch or a brazier, in each dungeon and in the crypt boss's arena, beside each dungeon stage's
// blessing stone, its seal stones and its portal, and beside the frost's lanterns and crystals and the forge's
// windows, lava spouts, crucibles and throne, in its dungeon and its boss's arena, the light lights the hero in its hue
// but his face and his clothes keep their own colours: it raises his red by less than 45 of 255 and burns out the red
// of fewer than 3 in 10 more of his pixels, it raises the colour it lends him least by less than half of the one it
// lends most, it bleaches (two of its colours full) fewer than 15 in 100 more of the pixels of his head, while the
// floor and the walls round its foot show its light. He is lit by all the lamps round him at once, as in play, and
// measured against all of them out. Bright and low, or hung far out from the wall, the fires raised his red by up to
// 65 and burnt out two thirds of him, one orange tone from hair to boots; the arena's pale green bowls raised his red,
// green and blue by 10, 16 and 9 alike and left him a pale ghost by the wall; the stones' lights, hung low before their
// gems, bleached a fifth of his head pale yellow behind the blessing stone, his face most of all, and the portal's pale
// teal lifted his red, green and blue alike; behind its whirl, whose rings added their light over him, fewer than 5 in
// 100 more of the pixels of his head bleach, where the rings bleached up to a fifth of them. A frost lantern, an
// amethyst and a cluster of crystals standing together summed to white and bleached up to a quarter of his head; the
// forge's lava spouts, crucibles and throne raised his red by 65 to 105 and burnt out the red of up to seven tenths of
// him.
TEST_F(StageRun, ALightLightsTheRoomRoundItWithoutWashingOutTheHeroBesideIt) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{640, 360};
    constexpr int FiresLookedAt = 6;         // the nearest to where the hero comes in
    constexpr int GlowsOfAKindLookedAt = 2;  // of each kind
    // The frost's lanterns and crystals and the forge's windows, lava spouts, crucibles and throne.
    constexpr std::string_view Glows[] = {"Wall_Lamp", "Amethyst", "Crystals", "Wall_Window",
                                          "Wall_Lava", "Crucible", "Throne"};
    // The frost's lanterns and amethysts and the stones reach far over the floor, and show more of their light round
    // their feet than a glimmer: reaching little, the lanterns showed 13 in the frost and 6 in its arena, whose pale
    // snow shows less of any light, the amethysts 6 there and the stones 11.
    struct Reach {
        std::string_view prop;
        float inADungeon, inAnArena;
    };
    constexpr Reach ReachFurther[] = {{"Wall_Lamp", 18, 8.5f}, {"Amethyst", 10, 7}, {"Stone", 15, 5}};
    const auto rgb = [](Color32 inPixel) { return Vec3{inPixel.r, inPixel.g, inPixel.b}; };
    for (const auto& [scene, stageID] : {std::pair{"Dungeon_Crypt", 1000},
                                         {"Dungeon_Desert", 2000},
                                         {"Dungeon_Frost", 3000},
                                         {"Dungeon_Forge", 4000},
                                         {"Boss_Crypt", 10000},
                                         {"Boss_Frost", 10002},
                                         {"Boss_Forge", 10003}}) {
        AHeroActor& hero = *Enter(scene, stageID).heroActor;
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;  // no talk holds him by the stone
        // He stands by each light alone: no foe comes out at him, and the portal carries him nowhere.
        for (EnemyBuildTrigger* trigger : World::FindAll<EnemyBuildTrigger>()) trigger->SetEnabled(false);
        for (NextStagePortal* portal : World::FindAll<NextStagePortal>()) portal->SetEnabled(false);
        std::vector<Light*> fires, glows, others;
        Light::All().ForEach([&](Light& ioLight) {
            if (ioLight.type != Light::Type::Point) return;
            const SceneObject* prop = ioLight.Object().Parent();
            if (!prop) return;
            if (prop->name.find("Torch") != std::string::npos || prop->name.starts_with("Brazier"))
                fires.push_back(&ioLight);
            else if (std::ranges::find(Glows, prop->name) != std::end(Glows))
                glows.push_back(&ioLight);
            else if (prop->name == "Stone" || prop->Get<NextStagePortal>())
                others.push_back(&ioLight);
        });
        std::vector<Light*> lamps = fires;
        lamps.insert(lamps.end(), glows.begin(), glows.end());
        lamps.insert(lamps.end(), others.begin(), others.end());
        const Vec3 start = hero.Position();
        const auto nearest = [&](std::vector<Light*>& ioLights, size_t inCount) {
            std::ranges::sort(ioLights, {},
                              [&](const Light* inLight) { return Distance(inLight->Object().Position(), start); });
            ioLights.resize(std::min(ioLights.size(), inCount));
        };
        nearest(fires, FiresLookedAt);
        if (stageID != 10002) {  // the frost's arena burns no fire
            ASSERT_FALSE(fires.empty()) << scene;
        }
        // The nearest glows of each kind.
        std::vector<Light*> glowsLookedAt;
        for (const std::string_view kind : Glows) {
            std::vector<Light*> ofKind;
            std::ranges::copy_if(glows, std::back_inserter(ofKind),
                                 [&](const Light* inLight) { return inLight->Object().Parent()->name == kind; });
            nearest(ofKind, GlowsOfAKindLookedAt);
            glowsLookedAt.insert(glowsLookedAt.end(), ofKind.begin(), ofKind.end());
        }
        if (std::string_view(scene).ends_with("Frost") || std::string_view(scene).ends_with("Forge")) {
            ASSERT_FALSE(glowsLookedAt.empty()) << scene;
        }
        fires.insert(fires.end(), glowsLookedAt.begin(), glowsLookedAt.end());
        if (stageID < 10000) {
            ASSERT_EQ(others.size(), 4) << scene << ": the blessing stone, the two seal stones and the portal";
        }
        // The portal last, should it carry him off after all.
        std::ranges::stable_partition(others,
                                      [](const Light* inLight) { return inLight->Object().Parent()->name == "Stone"; });
        fires.insert(fires.end(), others.begin(), others.end());
        // The portal's whirl goes out with the lamps, as a light of the portal's own.
        std::vector<SceneObject*> whirls;
        for (NextStagePortal* portal : World::FindAll<NextStagePortal>())
            if (SceneObject* whirl = portal->Object().Find("Whirl")) whirls.push_back(whirl);
        if (stageID < 10000) {
            ASSERT_EQ(whirls.size(), 1) << scene;
        }
        const WithoutShadows unshaded;
        Renderer renderer(false);
        const std::vector<MeshRenderer*> body = hero.Object().GetAllInChildren<MeshRenderer>();
        const std::vector<MeshRenderer*> head = hero.Object().Find("Head")->GetAllInChildren<MeshRenderer>();
        struct Look {
            Vec3 his{0}, around{0};
            float burnt = 0;     // the share of his pixels whose red is full
            float bleached = 0;  // the share of the pixels of his head with two of their colours full
            size_t size = 0;     // of his pixels
        };
        // His mean colour, and that of the floor and the walls round the foot of the light, within a sixth of the
        // view's height of it on the screen.
        const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
        const auto capturedWithout = [&](const std::vector<MeshRenderer*>& inMeshes) {
            for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(false);
            const std::vector<Color32> without = renderer.Capture(Size, 0);
            for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(true);
            return without;
        };
        const auto look = [&](const Vec3& inFireFoot) {
            const std::vector<Color32> pixels = renderer.Capture(Size, 0);
            const std::vector<Color32> without = capturedWithout(body), headless = capturedWithout(head);
            const Vec3 foot = lens.WorldToViewport(inFireFoot);
            const Vec2 footOnScreen{foot.x * float(Size.x), (1 - foot.y) * float(Size.y)};
            Look seen;
            size_t around = 0, ofHead = 0;
            for (size_t pixel = 0; pixel < pixels.size(); ++pixel) {
                if (pixels[pixel] == without[pixel]) {
                    const Vec2 place{float(pixel % size_t(Size.x)), float(pixel / size_t(Size.x))};
                    if (foot.z > 0 && glm::distance(place, footOnScreen) < float(Size.y) / 6)
                        ++around, seen.around += rgb(without[pixel]);
                    continue;
                }
                ++seen.size, seen.his += rgb(pixels[pixel]), seen.burnt += pixels[pixel].r >= 250;
                if (pixels[pixel] != headless[pixel]) {
                    const Color32 at = pixels[pixel];
                    ++ofHead, seen.bleached += int(at.r >= 245) + int(at.g >= 245) + int(at.b >= 245) >= 2;
                }
            }
            seen.around /= float(std::max<size_t>(around, 1));
            seen.his /= float(std::max<size_t>(seen.size, 1)), seen.burnt /= float(std::max<size_t>(seen.size, 1));
            seen.bleached /= float(std::max<size_t>(ofHead, 1));
            return seen;
        };
        for (const Light* fire : fires) {
            const Vec3 at = Flat(fire->Object().Position());
            float lightsMost = 0;  // how much the light brightens the view round him, at the spot where it shows most
            int spots = 0;         // where he was seen beside it
            // No foe strikes him: an arena's boss, who stands before his throne, comes out as he walks in.
            for (auto& [index, foe] : StageBuilder::Instance().activeAnemyActors)
                if (AMonsterActor* alive = foe.Get()) alive->SetPlayAI(false);
            // A stone or the portal lies further off, in a room of its own: the view comes after him there first.
            // Round a stone's plinth he stands further out.
            const bool isFire = std::ranges::find(others, fire) == others.end() &&
                                std::ranges::find(glowsLookedAt, fire) == glowsLookedAt.end();
            if (!isFire) {
                if (const std::optional<NavMesh::Spot> near = NavMesh::Current()->Nearest(at, 6)) {
                    hero.Object().SetPosition(near->position);
                    Play("wait 4");
                }
            }
            const float out = isFire ? 1 : 1.5f;
            for (const Vec3& aside : {Vec3{0}, Vec3{1.5f, 0, 0}, Vec3{-1.5f, 0, 0}, Vec3{0, 0, 1.5f}, Vec3{0, 0, -1.5f},
                                      Vec3{3, 0, 0}, Vec3{-3, 0, 0}, Vec3{0, 0, 3}, Vec3{0, 0, -3}}) {
                const std::optional<NavMesh::Spot> spot = NavMesh::Current()->Nearest(at + aside * out, 1);
                if (!spot || Distance(Flat(spot->position), at) > 3.5f * out) continue;
                hero.Object().SetPosition(spot->position);
                hero.Object().SetRotation(LookRotation(Flat(lens.Object().Position() - spot->position)));
                Play("wait 0.3");
                const Look lit = look(at);
                // Hidden from the camera by what stands before him; round a stone, its plinth fades before him.
                if (lit.size < (isFire ? 300 : 200)) continue;
                ++spots;
                // Behind the portal's whirl, within its half width aside of its middle as the view looks, the whirl
                // alone keeps his colours: he is seen through it as it fades.
                const float acrossTheView = std::abs(glm::dot(Flat(spot->position) - at, Flat(lens.Object().Right())));
                if (fire->Object().Parent()->Get<NextStagePortal>() && acrossTheView < 3.9f) {
                    for (SceneObject* whirl : whirls) whirl->SetActive(false);
                    const Look unwhirled = look(at);
                    for (SceneObject* whirl : whirls) whirl->SetActive(true);
                    EXPECT_LT(lit.bleached - unwhirled.bleached, 0.05f)
                        << scene << ": before the portal at " << spot->position.x << ", " << spot->position.z
                        << ", its whirl turns his face white";
                }
                std::vector<float> strengths;
                for (Light* lamp : lamps) strengths.push_back(lamp->intensity), lamp->intensity = 0;
                for (SceneObject* whirl : whirls) whirl->SetActive(false);
                const Look unlit = look(at);
                for (size_t lamp = 0; lamp < lamps.size(); ++lamp) lamps[lamp]->intensity = strengths[lamp];
                for (SceneObject* whirl : whirls) whirl->SetActive(true);
                const std::string where =
                    fmt::format("{}: beside the {} at {}, {}", scene, fire->Object().Parent()->name, spot->position.x,
                                spot->position.z);
                const Vec3 rise = lit.his - unlit.his;
                EXPECT_LT(rise.x, 45) << where << ": the light washes him in its hue";
                EXPECT_LT(std::min({rise.x, rise.y, rise.z}), std::max({rise.x, rise.y, rise.z}) / 2)
                    << where << ": the light lifts all his colours alike, a pale light that washes him out";
                EXPECT_LT(lit.burnt - unlit.burnt, 0.3f) << where << ": his red burns out";
                EXPECT_LT(lit.bleached - unlit.bleached, 0.15f) << where << ": his face goes white";
                const Vec3 shown = lit.around - unlit.around;
                lightsMost = std::max({lightsMost, shown.x, shown.y, shown.z});
            }
            if (fire->Object().Parent()->name == "Stone") {
                EXPECT_GT(spots, 2) << scene << ": the " << fire->Object().Parent()->name << " at " << at.x << ", "
                                    << at.z << " is not seen beside him";
            }
            const std::string& prop = fire->Object().Parent()->name;
            const auto reaching = std::ranges::find(ReachFurther, prop, &Reach::prop);
            const float least = reaching == std::end(ReachFurther) ? 5
                                : stageID < 10000                  ? reaching->inADungeon
                                                                   : reaching->inAnArena;
            EXPECT_GT(lightsMost, least) << scene << ": the " << prop << " at " << at.x << ", " << at.z
                                         << " lights little round it";
        }
    }
}

// Seen from over the hero's shoulder, the goddess high over the low bricks of the third practice yard lay in the
// picture on what stands well behind her: walked up and left into its back corner, she hung over the gold brick, her
// hair and wing in it. However he walks from where he comes in, walking and come to a stop, nothing of her lies over a
// brick in the picture.
TEST_F(StageRun, TheGoddessFloatsClearOfTheThirdYardsBricksInThePicture) {
    AHeroActor& hero = IntoTheStillYards();
    const AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
    const Camera& camera = *World::FindObject("Lens")->Get<Camera>();
    const SceneObject& yard = *World::FindObject("Yard3");
    const Vec3 arrival = World::FindObject("Arrival3")->Position();
    int looks = 0;
    for (const auto& [way, toward] : EightWays()) {
        hero.MoveEnforcePos(arrival);
        for (int wait = 0; wait < 100 && Distance(goddess.Position(), hero.hudTransform->Position()) > 3; ++wait)
            Play("wait 0.1");
        Play("wait 1");
        float tenths = 0;
        const auto look = [&] {
            ++looks, tenths += 0.1f;
            const Rect her = MeshesOnScreen(camera, goddess.Object());
            for (const char* name : {"Brick_Red", "Brick_Blue", "Brick_Gold"}) {
                const Rect brick = MeshesOnScreen(camera, *yard.Find(name));
                const Vec2 overlap = glm::max(her.Intersection(brick).Size(), Vec2{0});
                EXPECT_EQ(overlap.x * overlap.y, 0) << fmt::format(
                    "{} held, after {:.1f} s: she lies on {} by {:.0f} x {:.0f}, the hero at ({:.1f}, "
                    "{:.1f})",
                    way, tenths, name, overlap.x, overlap.y, hero.Position().x - yard.Position().x,
                    hero.Position().z - yard.Position().z);
            }
        };
        HoldKeys(driver, way, 4, look);
        for (int tenth = 0; tenth < 30; ++tenth) Play("wait 0.1"), look();
    }
    EXPECT_GE(looks, 500);
}

/// How near a figure's shown meshes come, at the height of a piece's solid boxes or below, to the nearest of them on
/// the floor, and the part that comes nearest.
std::pair<float, std::string> FigureGapToSolid(const SceneObject& inFigure, const SceneObject& inPiece) {
    float top = std::numeric_limits<float>::lowest();
    for (const BoxCollider* box : inPiece.GetAllInChildren<BoxCollider>())
        top = std::max(top, box->WorldBounds().max.y);
    std::pair<float, std::string> least{std::numeric_limits<float>::max(), ""};
    for (const MeshRenderer* renderer : inFigure.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Mat4 placement = renderer->Object().WorldMatrix();
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec3 at = placement * Vec4(vertex, 1);
            if (at.y > top) continue;
            if (const float gap = GapToSolid(inPiece, at); gap < least.first) least = {gap, renderer->Object().Path()};
        }
    }
    return least;
}

// The goddess keeps her body out of what the hero walks round, as she does out of a wall: beside the practice yard's
// opened chests, as her body glided aside off him in the picture, it glided into one, through its lid, and where her
// body kept out, her wings, which reach out well past it, stood in the brown one's open mouth. However he walks up to
// either of them and stops, neither her body's middle nor anything of her stands in one.
TEST_F(StageRun, TheGoddessKeepsOutOfThePracticeYardsOpenedChests) {
    AHeroActor& hero = IntoTheStillYards();
    const AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
    const SceneObject& body = *goddess.Object().Find("Float");
    int looks = 0;
    hero.MoveEnforcePos(World::FindObject("Yard5")->Position());
    Play("wait 10");  // she flies over from the first yard
    for (const char* name : {"Chest_Magic", "Chest_Normal"}) {
        const SceneObject& chest = *World::FindObject("Yard5")->Find(name);
        const Vec3 middle = chest.Position();
        for (const auto& [way, toward] : EightWays())
            for (const float aside : {-2.0f, 0.0f, 2.0f}) {
                const std::optional<Vec3> start =
                    NavSurface::Nearest(middle - toward * 6.5f + Euler(0, 90, 0) * toward * aside, 1);
                if (!start) continue;
                hero.MoveEnforcePos(*start);
                for (int wait = 0; wait < 100 && Distance(goddess.Position(), hero.hudTransform->Position()) > 3;
                     ++wait)
                    Play("wait 0.1");
                Play("wait 1");
                const auto look = [&] {
                    ++looks;
                    EXPECT_GT(GapToSolid(chest, body.Position()), 0)
                        << fmt::format("{}, {} held from {} aside: her body stands in it, the hero at ({:.1f}, {:.1f})",
                                       name, way, aside, hero.Position().x - middle.x, hero.Position().z - middle.z);
                    const auto [gap, part] = FigureGapToSolid(goddess.Object(), chest);
                    EXPECT_GT(gap, 0) << fmt::format(
                        "{}, {} held from {} aside: her {} reaches into it, the hero at ({:.1f}, {:.1f})", name, way,
                        aside, part, hero.Position().x - middle.x, hero.Position().z - middle.z);
                };
                HoldKeys(driver, way, 1.5f, look);
                for (int tenth = 0; tenth < 30; ++tenth) Play("wait 0.1"), look();
            }
    }
    EXPECT_GE(looks, 500);
}

// What the fight last paid, taken as the hero leaves a place for a talk that holds the stage still: a passive, gold
// and a relic, the banners that tell him he has no potion left and that his health is full, the name of a skill he
// calls, and a blow, a heal and a miss over him. The band that names the passive, the loot over him, the found relic's
// plate, the banners, his shout and the numbers and the word go with the fight, and lie on none of the talk, on whose
// clock they would stand until it ends (the full health's, on real time, over its first line). The blades of the skill
// he called just before the third yard's talk stood still in the air round him over it: they are off the screen, cut
// no one there, and turn and cut again once it ends.
TEST_F(StageRun, NoNoticeOfTheFightStandsOverATalkThatHoldsTheStage) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    const auto takeThePay = [&](const std::string& inWhere) {
        DungeonData& run = LocalPlayer::Run();
        if (run.remainPassivePoint <= 0) ++run.heroLevel;
        run.goldCount += 1000;
        UIHeroPassiveManager& passives = *World::Find<UIHeroPassiveManager>();
        run.UpdateSkillPoint();
        run.SetRandomPassiveType();
        passives.ShowRandomPassive();
        const int taken = std::accumulate(run.heroPassive.begin(), run.heroPassive.end(), 0);
        const UIInGameItemGetPool& loot = *UIInGameManager::Instance().Loot();
        Play("drop 2 100; drop 9");
        for (int look = 0; look < 30 && !(loot.RowsShown() && loot.BannerBandShown()); ++look) Play("wait 0.1");
        Play("until shown PassiveOffer1; tap PassiveOffer1; wait 0.2");
        ASSERT_EQ(std::accumulate(run.heroPassive.begin(), run.heroPassive.end(), 0), taken + 1) << inWhere;
        ASSERT_NE(passives.PassiveTakenShown(), nullptr) << inWhere << ": no band for the passive taken";
        ASSERT_NE(loot.RowsShown(), nullptr) << inWhere << ": no loot shown";
        ASSERT_TRUE(loot.BannerBandShown()) << inWhere << ": no plate for the weapon cube";
        AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        run.potionCount = 0;
        Play("tap PotionButton");
        ASSERT_EQ(UIDialog::Instance().StageBannersShown().size(), 1u) << inWhere << ": no banner for the potion";
        run.potionCount = 1;
        hero.CurrentHp() = hero.unitStat.Hp();
        Play("tap PotionButton");
        ASSERT_EQ(UIDialog::Instance().StageBannersShown().size(), 2u) << inWhere << ": no banner for his full health";
        UIInGameManager& hud = UIInGameManager::Instance();
        hud.DamageHit(&hero, 266, GameDefine::Damage::Normal);
        hud.Heal(&hero, 12);
        hud.ShowActorState(&hero, GameDefine::StateHudType::Miss);
        ASSERT_EQ(FloatingWordsShown(), 3) << inWhere << ": no number, heal or word over him";
        TheaterManager::Instance().SimpleConversation(Camera::Main(), &hero, "Orbit Blades");
        for (int look = 0; look < 10 && !TheaterManager::Instance().BubbleOf(hero.actorIdx); ++look) Play("wait 0.05");
        ASSERT_NE(TheaterManager::Instance().BubbleOf(hero.actorIdx), nullptr) << inWhere << ": no shout by him";
    };
    const auto expectNothingOverTheTalk = [&](const std::string& inWhere) {
        ASSERT_TRUE(TheaterManager::Instance().IsTalkOpen()) << inWhere << ": no talk";
        const UIInGameItemGetPool& loot = *UIInGameManager::Instance().Loot();
        for (int look = 0; look < 30; ++look) {
            const std::string when = fmt::format("{}: over the talk {:.1f} s in", inWhere, look * 0.1);
            EXPECT_EQ(World::Find<UIHeroPassiveManager>()->PassiveTakenShown(), nullptr) << when << ", the passive";
            EXPECT_EQ(loot.RowsShown(), nullptr) << when << ", the loot";
            EXPECT_FALSE(loot.BannerBandShown()) << when << ", the weapon cube's plate";
            EXPECT_TRUE(UIDialog::Instance().StageBannersShown().empty())
                << when << ", the banners for the potion and his health";
            EXPECT_EQ(TheaterManager::Instance().BubbleOf(GameSceneManager::Instance().heroActor->actorIdx), nullptr)
                << when << ", his shout";
            EXPECT_EQ(FloatingWordsShown(), 0) << when << ", the numbers and words over him";
            Play("wait 0.1");
        }
    };

    // Into the third yard's gate at a run, the second yard's lesson done.
    StartTheTutorial(driver);
    constexpr const char* Conversation =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; tap Window/SkipButton; "
        "until gone Window/SkipButton";
    Play(fmt::format("{}; walk into Portal1; {}; walk to AttackSpawn1; fight for 20", Conversation, Conversation));
    auto& tutorial = dynamic_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
    const float backWall = World::FindObject("Yard2")->Find("Floor")->Get<Collider>()->WorldBounds().max.z;
    tutorial.heroActor->MoveEnforcePos({World::FindObject("Portal2")->Position().x, 0, backWall - 4});
    takeThePay("the second yard");
    const auto blades = [] {
        for (const Ref<AttackCollider>& collider : AttackManage::Instance().ActiveColliders())
            if (collider && collider->hitData->attackEvent->prefab == "OrbitBlades") return collider.Get();
        return static_cast<AttackCollider*>(nullptr);
    };
    const auto drawn = [](const AttackCollider& inBlades) {
        const auto looks = inBlades.Object().GetAllInChildren<MeshRenderer>();
        return std::ranges::count_if(looks, [](const MeshRenderer* inLook) { return inLook->IsLive(); });
    };
    Play("key K; wait 0.3");
    ASSERT_NE(blades(), nullptr) << "the hero's skill made no blades";
    Play("down W");
    for (int look = 0; look < 30 && tutorial.tutoStep == 2; ++look) Play("wait 0.1");
    Play("up W");
    ASSERT_EQ(tutorial.tutoStep, 3) << "the hero did not reach the third yard";
    Play("until shown Window/SkipButton");
    expectNothingOverTheTalk("the third yard");
    const AttackCollider* held = blades();
    ASSERT_NE(held, nullptr) << "the blades were gone before the third yard's talk";
    const SceneObject& orbit = *held->Object().Find("Orbit");
    const Quat turn = orbit.Rotation();
    const auto monsters = World::FindAll<AMonsterActor>();
    AMonsterActor& target = **std::ranges::min_element(monsters, {}, [&](const AMonsterActor* inMonster) {
        return Distance(inMonster->Position(), tutorial.heroActor->Position());
    });
    target.MoveEnforcePos(tutorial.heroActor->Position() + Vec3{2, 0, 0});  // in their ring
    const int targetHp = target.CurrentHp();
    for (int look = 0; look < 10; ++look) {
        EXPECT_EQ(drawn(*held), 0) << fmt::format("the blades stand over the talk {:.1f} s in", look * 0.1);
        EXPECT_EQ(target.CurrentHp(), targetHp) << "the blades cut the straw target under the talk";
        Play("wait 0.1");
    }
    Play("tap Window/SkipButton; until gone Window/SkipButton; wait 1.5");
    ASSERT_EQ(blades(), held) << "the blades did not go on after the talk";
    EXPECT_GT(drawn(*held), 0) << "the blades are not drawn again after the talk";
    EXPECT_LT(std::abs(glm::dot(orbit.Rotation(), turn)), 0.9999f) << "the blades stand still after the talk";
    EXPECT_LT(target.CurrentHp(), targetHp) << "the blades cut nothing after the talk";

    // A dungeon's first buff stone, whose talk holds the stage as well.
    LocalPlayer::Account().theater.erase(GameDefine::Theater::BuffStone);
    const GameSceneManager& dungeon = Enter("Dungeon_Crypt", 1000);
    for (int look = 0; look < 50 && dungeon.disableBackKey; ++look) Play("wait 0.1");  // a found item has its plate
    takeThePay("a dungeon");
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::BuffStone);
    Play("until shown Window/SkipButton");
    expectNothingOverTheTalk("the buff stone's talk");
}

// A talk in a stage cuts to its close-up of the speakers in one frame, and in that frame the stick, the buttons under
// the right thumb and the stone's video button leave the picture, to come back as they were when it ends: on the frost
// floor, where stepping onto the blessing stone brings up its button and its talk at once, and in the tutorial's
// yards, the first of which does not hold the fight and the second of which does. A talk under which the scene changes
// leaves them to the battle screen that goes on into the next stage.
TEST_F(StageRun, ATalksCloseUpInAStageShowsNoneOfTheFightsControls) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    // How strongly the battle screen draws the widget and all below it, at the most: 0 while none of it is seen.
    const auto drawn = [](const SceneObject& inPiece) {
        float most = 0;
        for (Canvas* canvas : Canvas::FrontToBack())
            for (const Canvas::Entry& entry : canvas->ShownWidgets())
                for (const SceneObject* above = &entry.widget->Object(); above; above = above->Parent())
                    if (above == &inPiece) most = std::max(most, entry.alpha * entry.widget->color.a);
        return most;
    };
    const auto watchTheTalk = [&](const std::string& inWhere, bool isAtAStone, const std::function<void()>& inToIt) {
        const SceneObject& hud = UIInGameManager::Instance().allyHud->Object();
        const SceneObject& controls = *hud.Find("Controls");
        const SceneObject& stoneButton = *hud.Find("BuffStoneButton");  // hidden until the hero stands at the stone
        int framesInTalk = 0;
        driver.afterFrame = [&] {
            if (!TheaterManager::Instance().IsTalkOpen()) return;
            const std::string when = fmt::format("{}: the talk's frame {}", inWhere, framesInTalk++);
            EXPECT_TRUE(World::FindObject("Speakers")->IsShown()) << when << ": no close-up";
            EXPECT_EQ(drawn(controls), 0) << when << ": the stick and the buttons are seen";
            EXPECT_EQ(drawn(stoneButton), 0) << when << ": the stone's button is seen";
            EXPECT_TRUE(!isAtAStone || stoneButton.IsShown()) << when << ": the stone's button went";
        };
        inToIt();
        driver.afterFrame = nullptr;
        ASSERT_GT(framesInTalk, 3) << inWhere << ": no talk";
        EXPECT_GT(drawn(controls), 0.99f) << inWhere << ": the stick and the buttons did not come back";
        EXPECT_TRUE(!isAtAStone || drawn(stoneButton) > 0.99f) << inWhere << ": the stone's button did not come back";
    };
    constexpr const char* ReadAndSkip =
        "until shown Window/SkipButton; wait 1; key Return; wait 1; "
        "tap Window/SkipButton; until gone Window/SkipButton";

    Enter("Dungeon_Frost", 3000);
    LocalPlayer::Account().theater.erase(GameDefine::Theater::BuffStone);
    watchTheTalk("the blessing stone", true, [&] { Play(fmt::format("walk to buff; {}; wait 0.5", ReadAndSkip)); });

    StartTheTutorial(driver);
    watchTheTalk("the first yard", false, [&] { Play(fmt::format("{}; wait 0.5", ReadAndSkip)); });
    watchTheTalk("the second yard", false, [&] { Play(fmt::format("walk into Portal1; {}; wait 0.5", ReadAndSkip)); });

    // The battle screen goes on into the next stage, and so do its controls, though the scene changed under a talk.
    LocalPlayer::Account().theater.erase(GameDefine::Theater::BuffStone);
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::BuffStone);
    Play("until shown Window/SkipButton");
    Enter("Dungeon_Crypt", 1000);
    EXPECT_GT(drawn(*UIInGameManager::Instance().allyHud->Object().Find("Controls")), 0.99f)
        << "the stick and the buttons stayed out of the next stage";
}
