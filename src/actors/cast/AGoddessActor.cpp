#include "actors/cast/AGoddessActor.h"

#include <functional>
#include <optional>
#include <set>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/notices/UIInGameStageName.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/help/HelpPageManager.h"
#include "voxel/model/DefaultModel.h"

REGISTER_COMPONENT(AGoddessActor)

namespace {

constexpr float GoddessScale = 0.5f;
constexpr float HoverDistance = 3;
constexpr float FollowShare = 0.02f;  // of the way, each frame
constexpr float FollowTurnShare = 0.03f;
constexpr float SettleSpeed = 2;
constexpr float HoverCheckTime = 0.2f;
constexpr float AsideFacingAway = 7;   // in her own units, to her left, facing straight away from the camera
constexpr float WallClearance = 0.7f;  // from the middle of her body to a wall that pushes it out
constexpr int MaxWallsPushingOut = 3;
constexpr float WingAbove = 3.5f;      // about how far her figure rises over the middle of her body
constexpr float WingReach = 1.9f;      // across the floor, from the middle of her body to her wings' tips, and a little
constexpr float WallReleaseSpeed = 6;  // a second, as her body glides back out once no wall is in the way
constexpr float HeadClearance = 0.05f;  // of his head's height in the picture, from her feet to the top of his hair
constexpr float HeadSliver = 0.05f;     // of his head's box: an open arm of hers across a tuft of his hair
constexpr float RiseSpeed = 24;         // a second: she keeps clear of his hair as she glides across his head
constexpr float SinkSpeed = 3;
constexpr float InPictureShare = 0.75f;  // of her body, in the lobby, at the least, as her push keeps it in the picture
constexpr float ClearMargin = 6;         // screen units, between her body and what it keeps off on the battle screen
constexpr float ClearSpeed = 40;         // a second, as her body moves to its clear place and back
// In the lobby she flies from one screen to the next under a swinging camera, as its panels come in: she keeps to her
// clear place at each frame, and back to the hero's side as soon as that is clear.
constexpr float LobbyClearKeep = 0.5f;
constexpr float LobbyGlideShare = 0.4f;  // of her width in the picture, in a frame, at the most
constexpr float MostGrowth = 1.25f;      // of her height in the picture, as her body shifts to a clear place
constexpr float AcrossFirst = 3;         // how much more a shift up or down the picture weighs than one across it
constexpr float ClearKeep = 1.5f;  // of a screen unit that a clear place differs from hers: how much she keeps to it
/// The battle screen's panels at the top left: the hero's level, bars and purse.
constexpr const char* TopLeftPanels[] = {"HeroInform", "HpBar", "SteminaBar", "GoldLabelPlate", "KeyLabelPlate"};
/// The passives on offer after a level, down the screen's left below those panels: a box of their own, since the
/// ground between them and the bars' right ends is open.
constexpr const char* OfferPanel = "RandomPassiveRoot";
/// The lobby's panels and buttons, on each of its screens that shows her: she flies from one screen's spot to the next
/// under the camera as it swings over, and floats clear of them on her way as well as where she comes to hover.
constexpr const char* LobbyPanels[] = {
    "DungeonButton", "ModelButton",      "BuildUpButton",    "OptionButton",    "LobbyHelpButton", "LobbyButton",
    "StagePanel",    "LoadoutPanel",     "GrowthInfo",       "Wallet",          "BackButton",      "WeaponHelpButton",
    "EquipInform",   "WeaponWell",       "CollectionPanel",  "DragHint",        "SkillSlot1",      "SkillSlot2",
    "SkillSlot3",    "DiceWell",         "RerollButton",     "SkillHelpButton", "GrowthPanel",     "StoryBookButton",
    "CraftButton",   "GrowthHelpButton", "LookTab",          "AccessoryTab",    "Heading",         "ListPanel",
    "CustomButton",  "ShareButton",      "HideWeaponButton", "PosePlate",       "Backdrop",        "ResetButton",
    "ApplyButton",   "BuildHelpButton",  "BuildBackButton",  "WornPanel"};
/// What stands low on the floor, such as a brick or a crate, under her: seen from over the hero's shoulder, her body
/// high over it lies in the picture on what stands well behind her, and keeps off it as it does off a figure. A solid
/// wider than this across the floor is a wall or a floor, which she keeps out of instead.
constexpr float LowSolidWidest = 8;
constexpr float LowSolidMargin = 6;        // screen units, more than the margin she keeps off the rest
constexpr float LowSolidsAround = 24;      // across the floor, from her body to the low solids she looks at
constexpr float SearchEvery = 0.25f;       // seconds between two searches for her clear place
constexpr float SearchAgainAfter = 0.05f;  // seconds, at the soonest, as the place she glides to is in the way
constexpr float NearInPicture = 0.5f;      // of the screen's height, from her body to a figure she keeps off
constexpr int MostRaysASearch = 4;         // to the walls, for the best places in turn
constexpr int MostRaysALobbySearch = 16;   // where the court's houses stand in the way of many
constexpr float FigureLookUpEvery = 2;     // seconds: the figures of a stage come and go seldom

using PictureBox = AGoddessActor::PictureBox;

bool Overlaps(const PictureBox& inA, const PictureBox& inB) {
    return inA.min.x < inB.max.x && inA.max.x > inB.min.x && inA.min.y < inB.max.y && inA.max.y > inB.min.y;
}

/// The bands of the banners across the stage while they show, at their whole height, in screen units: a notice, or the
/// plate of an item found, comes down over the fight at any time, and her body keeps out from under it as it does from
/// the panels.
std::vector<PictureBox> BandsShown() {
    std::vector<Rect> shown;
    if (UIDialog::IsInit()) shown = UIDialog::Instance().StageBandsShown();
    if (const UIInGameItemGetPool* loot = UIInGameManager::IsInit() ? UIInGameManager::Instance().Loot() : nullptr)
        if (const std::optional<Rect> plate = loot->BannerBandShown()) shown.push_back(*plate);
    // And the floor's title, from rule to rule, while it shows.
    if (const UIInGameStageName* title = World::Find<UIInGameStageName>();
        title && UIInGameManager::IsInit() && UIInGameManager::Instance().uiCamera)
        if (const std::optional<Rect> band = title->BandIn(UIInGameManager::Instance().uiCamera->Object()))
            shown.push_back(*band);
    std::vector<PictureBox> bands;
    for (const Rect& band : shown) bands.push_back({band.min + ScreenSize / 2.0f, band.max + ScreenSize / 2.0f});
    return bands;
}

/// Whether less of a box in the picture than she keeps in it lies within the picture's sides.
bool IsOutOfThePicture(const PictureBox& inBox) {
    const Vec2 seen = glm::max(glm::min(inBox.max, ScreenSize) - glm::max(inBox.min, Vec2{0}), Vec2{0});
    const Vec2 size = inBox.max - inBox.min;
    return seen.x * seen.y < InPictureShare * size.x * size.y;
}

/// A box in the world in a camera's picture, in screen units; empty when it is inverted or not before the camera.
PictureBox InPicture(const Camera& inCamera, const Bounds& inBox) {
    PictureBox seen;
    if (inBox.min.x > inBox.max.x) return seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? inBox.max.x : inBox.min.x, corner & 2 ? inBox.max.y : inBox.min.y,
                         corner & 4 ? inBox.max.z : inBox.min.z};
        const Vec3 onScreen = inCamera.WorldToScreen(point);
        if (onScreen.z <= 0) return {};
        seen.min = glm::min(seen.min, Vec2{onScreen}), seen.max = glm::max(seen.max, Vec2{onScreen});
    }
    return seen;
}

/// The box round the shown meshes below an object in a camera's picture, in screen units; empty when none is before
/// the camera.
PictureBox InPicture(const Camera& inCamera, const SceneObject& inObject) {
    PictureBox seen;
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const PictureBox box =
            InPicture(inCamera, renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix()));
        if (box.IsEmpty()) return {};
        seen.min = glm::min(seen.min, box.min), seen.max = glm::max(seen.max, box.max);
    }
    return seen;
}

/// A solid box in a camera's picture, in screen units, as it stands turned; empty when it is not before the camera.
PictureBox SolidInPicture(const Camera& inCamera, const BoxCollider& inBox) {
    PictureBox seen;
    const Mat4 placement = inBox.Object().WorldMatrix();
    const Vec3 half = inBox.size / 2.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        const Vec3 onScreen = inCamera.WorldToScreen(Vec3(placement * Vec4(inBox.center + local, 1)));
        if (onScreen.z <= 0) return {};
        seen.min = glm::min(seen.min, Vec2{onScreen}), seen.max = glm::max(seen.max, Vec2{onScreen});
    }
    return seen;
}

/// A low solid box in a camera's picture with what is drawn of the thing it stands for, such as a brick's studs over
/// its top, in screen units.
PictureBox LowSolidInPicture(const Camera& inCamera, const BoxCollider& inBox) {
    PictureBox seen = SolidInPicture(inCamera, inBox);
    if (const SceneObject* thing = inBox.Object().Parent(); thing && !seen.IsEmpty())
        if (const PictureBox drawn = InPicture(inCamera, *thing);
            !drawn.IsEmpty() && drawn.max.x - drawn.min.x < 2 * (seen.max.x - seen.min.x) &&
            drawn.max.y - drawn.min.y < 2 * (seen.max.y - seen.min.y))
            seen.min = glm::min(seen.min, drawn.min), seen.max = glm::max(seen.max, drawn.max);
    // With room for her wings' beat and her bob between two searches, which reach past the box measured at the last.
    if (!seen.IsEmpty()) seen.min -= Vec2{LowSolidMargin}, seen.max += Vec2{LowSolidMargin};
    return seen;
}

/// The box in the world round the shown meshes below an object, from where it stands: carried along with it, it
/// measures it cheaply until its limbs and facing have moved far; inverted when it has none.
Bounds AroundObject(const SceneObject& inObject) {
    Bounds around{Vec3{1e9f}, Vec3{-1e9f}};
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        around.Include(box.min), around.Include(box.max);
    }
    const Vec3 at = inObject.Position();
    return {around.min - at, around.max - at};
}

/// The box round the shown widgets below an object on its canvas, in screen units; empty when none is shown.
PictureBox OnCanvas(const SceneObject& inObject) {
    PictureBox seen;
    const Canvas* canvas = inObject.IsShown() ? inObject.GetInParents<Canvas>() : nullptr;
    if (!canvas) return seen;
    const std::function<void(const SceneObject&)> look = [&](const SceneObject& inPart) {
        if (!inPart.IsShown()) return;
        if (const Widget* widget = inPart.Get<Widget>())
            if (const Rect box = canvas->RectOf(*widget); !box.IsEmpty())
                seen.min = glm::min(seen.min, box.min + ScreenSize / 2.0f),
                seen.max = glm::max(seen.max, box.max + ScreenSize / 2.0f);
        for (const SceneObject* child : inPart.Children()) look(*child);
    };
    look(inObject);
    return seen;
}

Bounds Moved(const Bounds& inBox, const Vec3& inBy) {
    return {inBox.min + inBy, inBox.max + inBy};
}

/// The middle of the box round the shown meshes below a figure's head, in the world.
Vec3 FaceOf(const SceneObject& inHead) {
    const Bounds around = AroundObject(inHead);
    return around.min.x > around.max.x ? inHead.Position() : inHead.Position() + around.Center();
}

/// The solid meshes that a camera draws, but those below the figures named.
std::vector<const MeshRenderer*> SolidsDrawnBy(const Camera& inCamera,
                                               std::initializer_list<const SceneObject*> inFigures) {
    const auto isOfAFigure = [&](const SceneObject* inPart) {
        for (; inPart; inPart = inPart->Parent())
            if (std::ranges::find(inFigures, inPart) != inFigures.end()) return true;
        return false;
    };
    std::vector<const MeshRenderer*> solids;
    for (const MeshRenderer* renderer : World::FindAll<MeshRenderer>())
        if (renderer->mesh && renderer->Object().IsShown() && inCamera.layers.Has(renderer->Object().layer) &&
            renderer->material.blend == Blend::Opaque && !isOfAFigure(&renderer->Object()))
            solids.push_back(renderer);
    return solids;
}

/// Whether one of these meshes stands between the camera and a point.
bool IsHiddenFrom(const Camera& inCamera, const Vec3& inPoint, const std::vector<const MeshRenderer*>& inSolids) {
    const Vec3 eye = inCamera.Object().Position();
    return std::ranges::any_of(inSolids, [&](const MeshRenderer* inSolid) {
        return inSolid->mesh->IsBetween(eye, inPoint, inSolid->Object().WorldMatrix());
    });
}

}  // namespace

void AGoddessActor::DialogActorInit() {
    ADialogActor::DialogActorInit();
    worldCamera = Camera::Main();
    Object().SetLocalScale(Vec3{GoddessScale});
    target = GameSceneManager::Instance().heroActor;
    targetTr = target->hudTransform;
    PlayAnim("Idle_goddess", WrapMode::Loop);
    StartRoutine(&AGoddessActor::Cor_TraceTarget);
    for (BoxCollider* box : Object().GetAllInChildren<BoxCollider>()) box->Remove();
    floatTr = Object().Find("Float");
    if (floatTr) floatRest = floatTr->LocalPosition();
}

// Her body hangs behind her, and once she has trailed the hero up the picture and taken his facing, behind is the
// camera's side: it would hang before his legs. Once she has come up to him, the further she faces away from the
// camera, the further her body glides to her left, beside him in the picture; facing across the view or towards the
// camera, and while she follows him, it hangs as it is.
void AGoddessActor::OnFrame() {
    if (!floatTr || !worldCamera) return;
    const Vec3 facing = Normalized(Flat(Object().Forward())), away = Normalized(Flat(worldCamera->Object().Forward()));
    const float wanted = isFollowing ? 0 : std::max(glm::dot(facing, away), 0.0f);
    const float step = SettleSpeed * Time::Delta();
    asideShare = std::clamp(wanted, asideShare - step, asideShare + step);
    floatTr->SetLocalPosition(floatRest - Vec3{AsideFacingAway * asideShare, 0, 0});
    KeepBodyInsideWalls();
    if (!isRisingOverHead) {
        KeepClearOnTheBattleScreen();
        StayOutOfWalls();
    }
}

// Her following him and turning his way, after the frame's own work, swing her body, which hangs far behind her: it is
// kept out of what stands beside him once more where they leave it, as it is drawn.
void AGoddessActor::OnAfterAnimation() {
    if (!floatTr || !worldCamera) return;
    // In the lobby she moves off the panels as the frame left them, and then over his head where it is in her way.
    if (isRisingOverHead) {
        KeepClearOfTheLobbysPanels();
        RiseClearOfHeroHead();
    } else {
        StayOutOfWalls();
    }
}

// On the battle screen her body keeps in the picture off the panels at its top left and the banners across the stage,
// off the hero and off the other figures near her (the merchant at his stall): where it would lie over one, as when she
// trails far behind him or hangs on the camera's side of him, it glides the least way (along the floor, at her height,
// across the picture rather than up or down it) that clears them all, stays on the screen and keeps out of the walls,
// and glides back once nothing is in the way. She seeks that place a few times a second, and at once when the place she
// glides to meets one of them.
void AGoddessActor::KeepClearOnTheBattleScreen() {
    const UIInGameAllyHud* hud = UIInGameManager::IsInit() ? UIInGameManager::Instance().allyHud.Get() : nullptr;
    if (!hud || !hud->Object().IsShown() || !target) {
        clearWanted = Vec3{0}, sinceSearch = SearchEvery;
    } else {
        sinceSearch += Time::Delta(), sinceFigureLookUp += Time::Delta();
        if (sinceSearch >= SearchEvery || (sinceSearch >= SearchAgainAfter && IsClearPlaceBlocked()))
            SeekClearPlaceOnTheBattleScreen(*hud);
    }
    clearPush = MoveTowards(clearPush, clearWanted, ClearSpeed * Time::Delta());
    floatTr->SetPosition(floatTr->Position() + clearPush);
}

// In the lobby her body keeps in the picture off the panels and buttons of the screen that shows, all the way as she
// flies after the hero from one screen's spot to the next and the camera swings over and the panels come in: the
// place is sought at each frame, since all of them move at once, and it glides there quickly.
void AGoddessActor::KeepClearOfTheLobbysPanels() {
    if (std::ranges::any_of(panelObjects, [](const Ref<SceneObject>& inPanel) { return !inPanel; }) ||
        panelObjects.empty()) {
        panelObjects.clear();
        const std::set<std::string_view> names(std::begin(LobbyPanels), std::end(LobbyPanels));
        const std::function<void(SceneObject&)> look = [&](SceneObject& inPart) {
            if (names.contains(inPart.name))
                panelObjects.push_back(&inPart);
            else
                for (SceneObject* child : inPart.Children()) look(*child);
        };
        if (UIWorldManager* screens = World::Find<UIWorldManager>()) look(screens->Object());
    }
    lobbyPanels.clear();
    for (const SceneObject* panel : panelObjects) {
        if (!panel->IsShown()) continue;
        PictureBox box;
        const Widget* widget = panel->Get<Widget>();
        if (const Canvas* canvas = widget ? panel->GetInParents<Canvas>() : nullptr) {
            if (const Rect rect = canvas->RectOf(*widget); !rect.IsEmpty())
                box = {rect.min + ScreenSize / 2.0f, rect.max + ScreenSize / 2.0f};
        } else {
            box = OnCanvas(*panel);
        }
        if (!box.IsEmpty()) lobbyPanels.push_back(box);
    }
    const size_t glideKeepsOff = lobbyPanels.size();  // the panels, not his head nor what he holds or wears
    // And his head: where she is kept from her own place beside it, the place she is kept to is beside it as well,
    // since she rises over a head that she hangs on, and rose into the panels over it.
    if (const SceneObject* head = target && !lobbyPanels.empty() ? target->Object().Find("Head") : nullptr)
        if (const PictureBox box = InPicture(*worldCamera, *head); !box.IsEmpty()) lobbyPanels.push_back(box);
    // And what the hero holds up or wears out from his back, such as a balloon on its string over his shoulder: drawn
    // nearer the camera than she hovers, it would stand over her face.
    if (target && target->defaultModel && !lobbyPanels.empty())
        for (const auto slot : {GameDefine::AccType::Hand, GameDefine::AccType::Body})
            if (const SceneObject* worn = target->defaultModel->WornAcc(slot); worn && worn->IsShown())
                if (const PictureBox box = InPicture(*worldCamera, *worn); !box.IsEmpty()) lobbyPanels.push_back(box);
    if (!target || lobbyPanels.empty()) {
        clearWanted = Vec3{0};
    } else {
        herAround = AroundObject(*floatTr);
        // Where she is in the picture, as she flies after him while the camera swings ahead of her to a screen's spot,
        // the place she keeps to is in it too: measured from where she hangs, and where nothing clears them there, from
        // where her push puts her; else, as where she is out of it, anywhere.
        const PictureBox her = InPicture(*worldCamera, Moved(herAround, floatTr->Position() + clearPush));
        const bool isSeen = !her.IsEmpty() && !IsOutOfThePicture(her);
        // Where no place clear of them keeps her face before the court's houses and trees, as when what he holds
        // swings across her on the way in, she stays where she is while that is clear of the panels: behind the shop
        // front she was lost for a moment. Else a place clear of them in the picture, though not seen, or anywhere.
        const auto isBehindAPanel = [&] {
            return std::any_of(lobbyPanels.begin(), lobbyPanels.begin() + std::ptrdiff_t(glideKeepsOff),
                               [&](const PictureBox& inBox) { return Overlaps(her, inBox); });
        };
        if (!isSeen ||
            (!SeekClearPlace(lobbyPanels, false, LobbyClearKeep, false, true, true) &&
             (clearPush == Vec3{0} || !SeekClearPlace(lobbyPanels, false, LobbyClearKeep, true, true, true)))) {
            if (isSeen && !isBehindAPanel())
                clearWanted = clearPush;
            else if (!isSeen || clearPush == Vec3{0} ||
                     !SeekClearPlace(lobbyPanels, false, LobbyClearKeep, true, true, false))
                SeekClearPlace(lobbyPanels, false, LobbyClearKeep);
        }
    }
    // It glides there, no further in a frame than a share of her width in the picture, where that leaves her clear of
    // the panels: she passes behind what he holds or wears on her way round it, and over his head, rising clear of his
    // hair as she crosses it, rather than leap across him. Where the glide would leave her behind a panel, it is there
    // at once.
    const Vec3 at = floatTr->Position();
    const PictureBox from = InPicture(*worldCamera, Moved(herAround, at + clearPush)),
                     to = InPicture(*worldCamera, Moved(herAround, at + clearWanted));
    Vec3 glided = clearWanted;
    if (!from.IsEmpty() && !to.IsEmpty()) {
        const float way = glm::length((to.min + to.max - from.min - from.max) / 2.0f),
                    most = LobbyGlideShare * (from.max.x - from.min.x);
        if (way > most) {
            const Vec3 push = clearPush + (clearWanted - clearPush) * (most / way);
            const PictureBox on = InPicture(*worldCamera, Moved(herAround, at + push));
            const auto meets = [&](const PictureBox& inBox) { return Overlaps(on, inBox); };
            if (!on.IsEmpty() &&
                std::none_of(lobbyPanels.begin(), lobbyPanels.begin() + std::ptrdiff_t(glideKeepsOff), meets))
                glided = push;
        }
    }
    clearPush = glided;
    floatTr->SetPosition(at + clearPush);
}

// Whether her body, where the push she glides to puts it, lies over what it keeps off or off the screen, measured by
// the boxes found at the last search as the figures now stand.
bool AGoddessActor::IsClearPlaceBlocked() const {
    const PictureBox her = InPicture(*worldCamera, Moved(herAround, floatTr->Position() + clearWanted));
    if (her.IsEmpty()) return false;
    if (her.min.x < 0 || her.min.y < 0 || her.max.x > ScreenSize.x || her.max.y > ScreenSize.y) return true;
    const auto meets = [&](const PictureBox& inBox) { return Overlaps(her, inBox); };
    if (meets(panels) || meets(offerPanel) || meets(InPicture(*worldCamera, Moved(heroAround, target->Position()))))
        return true;
    // A banner may have come down since the search: measured now.
    if (std::ranges::any_of(BandsShown(), meets)) return true;
    if (std::ranges::any_of(lowSolids, [&](const Ref<SceneObject>& inSolid) {
            const BoxCollider* box = inSolid ? inSolid->Get<BoxCollider>() : nullptr;
            return box && meets(LowSolidInPicture(*worldCamera, *box));
        }))
        return true;
    return std::ranges::any_of(nearFigures, [&](const NearFigure& inFigure) {
        const SceneObject* figure = inFigure.object;
        return figure && figure->IsShown() &&
               meets(InPicture(*worldCamera, Moved(inFigure.around, figure->Position())));
    });
}

void AGoddessActor::SeekClearPlaceOnTheBattleScreen(const UIInGameAllyHud& inHud) {
    sinceSearch = 0;
    // The panels and the figures are looked up now and then, and measured at each search.
    if (std::ranges::any_of(panelObjects, [](const Ref<SceneObject>& inPanel) { return !inPanel; }) ||
        panelObjects.empty()) {
        panelObjects.clear();
        for (const char* name : TopLeftPanels)
            if (SceneObject* panel = inHud.Object().Find(name)) panelObjects.push_back(panel);
        offerObject = inHud.Object().Find(OfferPanel);
    }
    if (sinceFigureLookUp >= FigureLookUpEvery) {
        sinceFigureLookUp = 0;
        figures.clear();
        for (ADialogActor* figure : World::FindAll<ADialogActor>())
            if (figure != this) figures.push_back(figure);
    }
    panels = {};
    for (const SceneObject* panel : panelObjects) {
        const Widget* widget = panel->IsShown() ? panel->Get<Widget>() : nullptr;
        const Canvas* canvas = widget ? panel->GetInParents<Canvas>() : nullptr;
        if (!canvas) continue;
        const Rect box = canvas->RectOf(*widget);
        panels.min = glm::min(panels.min, box.min + ScreenSize / 2.0f);
        panels.max = glm::max(panels.max, box.max + ScreenSize / 2.0f);
    }
    herAround = AroundObject(*floatTr);
    heroAround = AroundObject(target->Object());
    const PictureBox her = InPicture(*worldCamera, Moved(herAround, floatTr->Position()));
    if (her.IsEmpty()) return;
    std::vector<PictureBox> keepOff;
    if (!panels.IsEmpty()) keepOff.push_back(panels);
    offerPanel = offerObject ? OnCanvas(*offerObject) : PictureBox{};
    if (!offerPanel.IsEmpty()) keepOff.push_back(offerPanel);
    for (const PictureBox& band : BandsShown()) keepOff.push_back(band);
    if (const PictureBox his = InPicture(*worldCamera, Moved(heroAround, target->Position())); !his.IsEmpty())
        keepOff.push_back(his);
    // Only the figures near her in the picture: a shift of hers that would reach one further off is no least way.
    nearFigures.clear();
    const Vec2 herMiddle = (her.min + her.max) / 2.0f;
    for (const ADialogActor* figure : figures) {
        if (!figure || !figure->Object().IsShown()) continue;
        const Vec3 seenAt = worldCamera->WorldToScreen(figure->Position());
        if (seenAt.z <= 0 || glm::length(Vec2{seenAt} - herMiddle) > NearInPicture * ScreenSize.y) continue;
        const Bounds around = AroundObject(figure->Object());
        if (const PictureBox seen = InPicture(*worldCamera, Moved(around, figure->Position())); !seen.IsEmpty()) {
            keepOff.push_back(seen);
            nearFigures.push_back({&figure->Object(), around});
        }
    }
    // And what stands low on the floor round her, under her.
    lowSolids.clear();
    const float lowest = floatTr->Position().y + herAround.min.y;
    for (const Collider* solid : Physics::OverlapBox(Flat(floatTr->Position()) + Vec3{0, lowest / 2, 0},
                                                     Vec3{LowSolidsAround, std::max(lowest, 0.1f) / 2, LowSolidsAround},
                                                     Quat{1, 0, 0, 0}, LayerMask::Named("Wall"))) {
        const auto* box = dynamic_cast<const BoxCollider*>(solid);
        if (!box || box->trigger) continue;
        const Bounds bounds = solid->WorldBounds();
        if (bounds.max.y > lowest ||
            std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z) > LowSolidWidest)
            continue;
        if (const PictureBox seen = LowSolidInPicture(*worldCamera, *box); !seen.IsEmpty()) {
            keepOff.push_back(seen);
            lowSolids.push_back(&box->Object());
        }
    }
    SeekClearPlace(keepOff, true, ClearKeep);
}

bool AGoddessActor::SeekClearPlace(const std::vector<PictureBox>& inKeepOff, bool inOnScreen, float inKeep,
                                   bool inFromPush, bool inInPicture, bool inSeen) {
    const std::vector<PictureBox>& keepOff = inKeepOff;
    // The shifts in the picture are measured from where her body is seen: in the lobby, where her push is long, from
    // where it puts her, since under its low camera her body seen where it hangs with no push, nearer the camera, is
    // far bigger than where she is, and measured from there no gap between the panels and what he holds fitted her.
    const Vec3 at = floatTr->Position(), base = inFromPush ? at + clearPush : at;
    const PictureBox her = InPicture(*worldCamera, Moved(herAround, base));
    if (her.IsEmpty()) return false;
    // Screen units a world unit across the view and towards the camera, along the floor, make.
    const Vec3 right = Normalized(Flat(worldCamera->Object().Right())),
               toward = -Normalized(Flat(worldCamera->Object().Forward()));
    const Vec2 seen{worldCamera->WorldToScreen(base)};
    const Vec2 perRight = Vec2{worldCamera->WorldToScreen(base + right)} - seen,
               perToward = Vec2{worldCamera->WorldToScreen(base + toward)} - seen;
    const Vec2 home = Vec2{worldCamera->WorldToScreen(at)} - seen;             // where she hangs with no push
    const Vec2 now = Vec2{worldCamera->WorldToScreen(at + clearPush)} - seen;  // where the push she has puts her body
    // The floor's two ways, as the picture's: the shift in world units that moves her so far in the picture.
    const float det = perRight.x * perToward.y - perRight.y * perToward.x;
    if (std::abs(det) <= 1e-3f) return false;
    const auto inWorld = [&](Vec2 inShift) {
        return right * ((inShift.x * perToward.y - inShift.y * perToward.x) / det) +
               toward * ((perRight.x * inShift.y - perRight.y * inShift.x) / det);
    };
    // The push that a shift makes, from where she hangs: none for her own place.
    const auto pushOf = [&](Vec2 inShift) { return inShift == home ? Vec3{0} : base - at + inWorld(inShift); };
    const auto crosses = [&](Vec2 inShift) {
        const PictureBox moved{her.min + inShift, her.max + inShift};
        if (inOnScreen &&
            (moved.min.x < 0 || moved.min.y < 0 || moved.max.x > ScreenSize.x || moved.max.y > ScreenSize.y))
            return true;
        return std::ranges::any_of(keepOff, [&](const PictureBox& inBox) { return Overlaps(moved, inBox); });
    };
    // Her own place, and measured from where her push puts her, that place too and the picture's sides.
    std::vector<float> acrossX{home.x}, acrossY{home.y};
    if (inFromPush) {
        acrossX.push_back(now.x), acrossY.push_back(now.y);
        acrossX.insert(acrossX.end(), {ClearMargin - her.min.x, ScreenSize.x - ClearMargin - her.max.x});
        acrossY.insert(acrossY.end(), {ClearMargin - her.min.y, ScreenSize.y - ClearMargin - her.max.y});
    }
    for (const PictureBox& box : keepOff) {
        acrossX.insert(acrossX.end(), {box.min.x - her.max.x - ClearMargin, box.max.x - her.min.x + ClearMargin});
        acrossY.insert(acrossY.end(), {box.min.y - her.max.y - ClearMargin, box.max.y - her.min.y + ClearMargin});
    }
    struct Place {
        float cost;
        Vec2 shift;
    };
    // A place that she glides to through something that the place she is at clears comes after every other.
    const auto glidesThrough = [&](Vec2 inShift) {
        const PictureBox was{her.min + now, her.max + now};
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            const Vec2 on = now + (inShift - now) * share;
            const PictureBox moved{her.min + on, her.max + on};
            if (std::ranges::any_of(
                    keepOff, [&](const PictureBox& inBox) { return Overlaps(moved, inBox) && !Overlaps(was, inBox); }))
                return true;
        }
        return false;
    };
    std::vector<Place> places;
    for (const float x : acrossX)
        for (const float y : acrossY)
            if (const Vec2 shift{x, y}; !crosses(shift))
                // Across the picture first: she keeps near his height, beside him.
                places.push_back({glm::length(Vec2{x - home.x, AcrossFirst * (y - home.y)}) +
                                      inKeep * glm::length(shift - now) +
                                      (glidesThrough(shift) ? ScreenSize.x * 10 : 0),
                                  shift});
    std::ranges::sort(places, {}, &Place::cost);
    // Nor may it take her into a wall or beyond one from the hero: a ray for the best places alone, in turn.
    const Vec3 from{target->Position().x, at.y, target->Position().z};
    const auto isWalledOff = [&](const Vec3& inPlace) {
        const Vec3 toPlace = Flat(inPlace - from);
        return glm::length(toPlace) > 0.01f &&
               Physics::Raycast({from, toPlace}, glm::length(toPlace) + WallClearance, LayerMask::Named("Wall"));
    };
    // The floor's ways are measured where her body hangs, and a long shift takes her nearer the camera or further from
    // it: no shift may bring her so near it that she grows over the picture, nor so far off that she shrinks in it, as
    // a shift up the picture does under the lobby's camera as it swings low over the court, where it took her out of
    // the picture, a tiny figure across the square, and left her there; and in the lobby, where the shifts are
    // long, where it puts her body is measured again against the panels before it is taken.
    // In the lobby her own place is measured as it is seen, as well, and neither it nor any other may leave her out of
    // the picture, as when the camera swings ahead of her to a screen's spot: she would be lost from it for a second.
    const auto meetsWhereItPuts = [&](const Vec3& inPush, bool inGrows) {
        const PictureBox moved = InPicture(*worldCamera, Moved(herAround, at + inPush));
        const float height = moved.max.y - moved.min.y, was = her.max.y - her.min.y;
        if (moved.IsEmpty() || (inGrows && (height > MostGrowth * was || height * MostGrowth < was))) return true;
        return !inOnScreen &&
               ((inInPicture && IsOutOfThePicture(moved)) ||
                std::ranges::any_of(keepOff, [&](const PictureBox& inBox) { return Overlaps(moved, inBox); }));
    };
    const SceneObject* head = floatTr->Find("Head");
    const Vec3 face = head ? FaceOf(*head) - at : Vec3{0};
    std::optional<std::vector<const MeshRenderer*>> scenery;  // looked up at the first place measured
    const auto isBehindTheScenery = [&](const Vec3& inBody) {
        if (!scenery) scenery = SolidsDrawnBy(*worldCamera, {&Object(), &target->Object()});
        return IsHiddenFrom(*worldCamera, inBody + face, *scenery);
    };
    int rays = 0;
    for (const Place& place : places) {
        const Vec3 push = pushOf(place.shift);
        if (place.shift == home ? (base != at || inInPicture) && meetsWhereItPuts(push, false)
                                : meetsWhereItPuts(push, true))
            continue;
        // In the lobby no place may leave her face behind the court's houses and trees, nor may her glide there from
        // where she is: pushed up the picture, away from the camera, she was lost behind the shop front beside the
        // hero as she went round what he holds.
        if (place.shift != home && inSeen &&
            std::ranges::any_of(std::initializer_list<float>{1, 0.25f, 0.5f, 0.75f}, [&](float inShare) {
                return isBehindTheScenery(at + clearPush + (push - clearPush) * inShare);
            }))
            continue;
        if (place.shift == home) {
            clearWanted = push;
            return true;
        }
        if (rays++ == (inOnScreen ? MostRaysASearch : MostRaysALobbySearch)) break;
        if (!isWalledOff(at + push)) {
            clearWanted = push;
            return true;
        }
    }
    clearWanted = clearPush;  // nowhere clear: it stays where it is
    return false;
}

// Where her body would stand on the hero's head in the picture, as when he runs back under her to a spot she hovers
// beside, it rises at once until her feet are clear over his hair, and sinks back once he has passed.
void AGoddessActor::RiseClearOfHeroHead() {
    const SceneObject* head = target ? target->Object().Find("Head") : nullptr;
    const PictureBox his = head ? InPicture(*worldCamera, *head) : PictureBox{};
    const PictureBox her = InPicture(*worldCamera, *floatTr);
    float wanted = 0;
    const Vec2 across = glm::min(her.max, his.max) - glm::max(her.min, his.min), headSize = his.max - his.min;
    if (!his.IsEmpty() && !her.IsEmpty() && across.x > 0 && across.y > 0 &&
        across.x * across.y > HeadSliver * headSize.x * headSize.y) {
        // Screen units a world unit up makes where her body hangs.
        const Vec3 at = floatTr->Position();
        const float perUnit = worldCamera->WorldToScreen(at + Axis::Up).y - worldCamera->WorldToScreen(at).y;
        const float hair = his.max.y + HeadClearance * headSize.y;
        if (perUnit > 0) wanted = (hair - her.min.y) / perUnit;
    }
    const float step = (wanted > 0 ? RiseSpeed : SinkSpeed) * Time::Delta();
    rise = wanted > 0 ? std::min(wanted, rise + step) : std::max(rise - step, 0.0f);
    floatTr->SetPosition(floatTr->Position() + Axis::Up * rise);
}

// Where her body would hang in a wall, or beyond one from the hero, as when he stands with his back to it, it is pushed
// out square from that wall at once, clear of it, keeping its place along the wall, and glides back once the wall is no
// longer in the way.
void AGoddessActor::KeepBodyInsideWalls() {
    if (!target) return;
    const Vec3 body = floatTr->Position();
    const Vec3 push = OutOfWalls(body);
    const float release = WallReleaseSpeed * Time::Delta();
    wallPush = glm::length(push) >= glm::length(wallPush) ? push : MoveTowards(wallPush, push, release);
    floatTr->SetPosition(body + wallPush);
}

// What her body glides to off the hero and the panels in the picture may lie in a wall or in what stands beside him,
// such as an opened chest, as he walks on: where her body ends up there, it is pushed out of it at once all the same.
void AGoddessActor::StayOutOfWalls() {
    if (target) floatTr->SetPosition(floatTr->Position() + OutOfWalls(floatTr->Position()));
}

Vec3 AGoddessActor::OutOfWalls(const Vec3& inBody) const {
    const Vec3 from{target->Position().x, inBody.y, target->Position().z};
    Vec3 push{0};
    for (int wall = 0; wall < MaxWallsPushingOut; ++wall) {  // in a corner, out of one wall and then the other
        const Vec3 toBody = Flat(inBody + push - from);
        const float length = glm::length(toBody);
        if (length < 0.01f) break;
        const auto hit = Physics::Raycast({from, toBody}, length + WallClearance, LayerMask::Named("Wall"));
        if (!hit) break;
        const Vec3 normal = Normalized(Flat(hit->normal));
        const float inside = glm::dot(inBody + push - hit->point, normal);
        if (inside >= WallClearance) break;
        push += normal * (WallClearance - inside);
    }
    // Her wings reach out round her body on every side, wider than it: a solid box that stands within their reach at
    // her height, as an opened chest beside her, pushes her body out from its nearest point until they clear it.
    const Vec3 wings{WingReach, 0.05f, WingReach};
    for (const Collider* solid :
         Physics::OverlapBox(inBody + push, wings, Quat{1, 0, 0, 0}, LayerMask::Named("Wall"))) {
        const auto* box = dynamic_cast<const BoxCollider*>(solid);
        // A wall that rises over her hides what of her wings reaches into it; what stands lower shows them in it.
        if (!box || box->trigger || solid->WorldBounds().max.y > inBody.y + WingAbove) continue;
        const Mat4 placement = box->Object().WorldMatrix();
        const Vec3 local = Vec3(glm::inverse(placement) * Vec4(inBody + push, 1)) - box->center;
        const Vec3 half = box->size / 2.0f;
        const Vec3 onBox{std::clamp(local.x, -half.x, half.x), local.y, std::clamp(local.z, -half.z, half.z)};
        const Vec3 away = Flat(inBody + push - Vec3(placement * Vec4(onBox + box->center, 1)));
        const float gap = glm::length(away);
        // Her body inside one is for the walls' push above.
        if (gap > 0.001f && gap < WingReach) push += away / gap * (WingReach - gap);
    }
    return push;
}

void AGoddessActor::ShowHelpPage(GameDefine::HelpPage inHelpType) {
    bool& wasShown = LocalPlayer::Account().isHelpPage[inHelpType];
    if (wasShown) return;
    HelpPageManager::Instance().ShowHelpPage(inHelpType);
    wasShown = true;
    LocalPlayer::LocalData().SaveAccountData();
}

bool AGoddessActor::IsFarFromTarget() const {
    return Distance(Position(), targetTr->Position()) > HoverDistance;
}

Routine AGoddessActor::Cor_TraceTarget() {
    isFollowing = true;
    for (; IsFarFromTarget(); co_await NextFrame()) {
        if (Time::Delta() == 0) continue;
        Object().SetPosition(Lerp(Position(), targetTr->Position(), FollowShare));
        Object().SetRotation(
            Slerp(Object().Rotation(), LookRotation(targetTr->Position() - Position()), FollowTurnShare));
    }
    isFollowing = false;
    StartRoutine(&AGoddessActor::Cor_RotationTargetDir);
}

Routine AGoddessActor::Cor_RotationTargetDir() {
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = std::min(t + SettleSpeed * Time::Delta(), 1.0f);
        Object().SetRotation(Slerp(Object().Rotation(), targetTr->Rotation(), t));
    }
    StartRoutine(&AGoddessActor::Cor_CheckMove);
}

Routine AGoddessActor::Cor_CheckMove() {
    while (!IsFarFromTarget()) co_await Seconds(HoverCheckTime);
    StartRoutine(&AGoddessActor::Cor_TraceTarget);
}
