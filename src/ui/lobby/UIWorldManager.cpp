/*
 * Switches between the lobby's main screens and runs the movement that goes with it. OnWorldType
 * closes all four screens, opens the wanted one and starts separate coroutines for hero, camera
 * and light, so none waits for another. currentWorld names the screen being left until the switch
 * replaces it, and the hero's clip is chosen from that old value. SetInit must have run first, as
 * it hands the screens their links and stores the hero.
 */
#include "ui/lobby/UIWorldManager.h"

#include "actors/AHeroActor.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "ui/lobby/UIWorldLobbyManager.h"
#include "ui/lobby/dungeon/UIWorldDungeonScreen.h"
#include "ui/lobby/growth/UIWorldLevelUpManager.h"
#include "ui/lobby/myhero/UIWorldMyHeroManager.h"
#include "ui/lobby/shop/UIWorldShop.h"

REGISTER_COMPONENT(UIWorldManager)

namespace {

// The share of the way left that a glide's frame covers grows by this much a second; at 1 it is on the anchor.
constexpr float GlideRate = 0.1f;
constexpr float WalkCrossFade = 0.2f;

/// One frame of a glide: a share of the way left, which makes it quick at first and gentle at the end.
void GlideStep(SceneObject& ioObject, const SceneObject& inAnchor, float inShare) {
    // The last step of a glide comes with a share just above 1. Clamped, it lands exactly on the
    // anchor instead of beyond it, and stays in the range that glm::lerp accepts for quaternions.
    const float share = std::min(inShare, 1.0f);
    ioObject.SetPosition(Lerp(ioObject.Position(), inAnchor.Position(), share));
    // A componentwise blend of two rotations is shorter than unit length, so it is normalized
    // before use.
    ioObject.SetRotation(glm::normalize(glm::lerp(ioObject.Rotation(), inAnchor.Rotation(), share)));
}

}  // namespace

void UIWorldManager::SetInit(WorldSceneManager&, AHeroActor& inTarget) {
    target = &inTarget;
    lobbyManager->SetInit(*this);
    myHeroManager->SetInit(*this, inTarget);
    worldShop->SetInit();
    dungeonScreen->SetInit(*this, inTarget);
    levelUpManager->SetInit(*this);
    lobbyManager->ShowLobby();

    currentWorld = WorldType::Lobby;
    CameraMove(WorldType::Lobby);
}

void UIWorldManager::OnWorldType(WorldType inWorldType) {
    // Ends the moves of an earlier switch; otherwise two glides would pull the light towards
    // different anchors.
    StopAllRoutines();
    lobbyManager->DisableWindow();
    myHeroManager->DisableMyHero();
    dungeonScreen->DIsableDungeon();
    levelUpManager->DisAbleBuildUp();

    int lightIndex = 0;
    // The index follows the order of lightTrs. Lobby and the sub-view types fall to the default,
    // which shows the lobby with light 0.
    switch (inWorldType) {
        case WorldType::MyHero: myHeroManager->ShowMyHero(), lightIndex = 1; break;
        case WorldType::Dungeon: dungeonScreen->ShowDungeon(), lightIndex = 2; break;
        case WorldType::LevelUp: levelUpManager->ShowBuildUpLevel(), lightIndex = 3; break;
        default: lobbyManager->ShowLobby(); break;
    }
    // Must start before currentWorld is replaced below: the coroutine would otherwise find old and
    // new screen equal and return without a walk.
    StartRoutine(&UIWorldManager::Cor_MoveActor, inWorldType);

    CameraMove(inWorldType);
    currentWorld = inWorldType;
    if (lightIndex < static_cast<int>(lightTrs.size()) && lightTrs[lightIndex])
        StartRoutine(&UIWorldManager::Cor_MoveLight, lightTrs[lightIndex]);
}

void UIWorldManager::CameraMove(WorldType worldType) {
    // Stops the camera's glide alone, so the hero's walk and the light go on. Without an anchor
    // the camera stays where it is.
    StopRoutine(&UIWorldManager::Cor_CameraMove);
    if (SceneObject* anchor = CameraAnchor(worldType))
        StartRoutine(&UIWorldManager::Cor_CameraMove, Ref<SceneObject>(anchor));
}

SceneObject* UIWorldManager::CameraAnchor(WorldType inWorldType) const {
    switch (inWorldType) {
        case WorldType::Lobby: return lobbyCameraTr.Get();
        case WorldType::MyHero: return modelCameraTr.Get();
        case WorldType::CustomModel: return custommodelCameraTr.Get();
        case WorldType::Weapon: return weaponCameraTr.Get();
        case WorldType::Dungeon: return dungeonCameraTr.Get();
        case WorldType::Skill: return skillCameraTr.Get();
        case WorldType::LevelUp: return buildUpCameraTr.Get();
        case WorldType::Acc: return accCameraTr.Get();
    }
    return nullptr;
}

Routine UIWorldManager::Cor_MoveActor(WorldType inWorldType) {
    if (currentWorld == inWorldType) co_return;

    target->Object().SetLocalRotation(Quat{1, 0, 0, 0});  // undo a turn made by dragging on a view
    target->PlayAnim("Run", WrapMode::Loop, 1, true);
    // Going from Lobby to Dungeon gives "Move_Lobby_Dungeon", so each direction has a clip of its
    // own.
    const std::string clipName = fmt::format("Move_{}_{}", EnumName(currentWorld), EnumName(inWorldType));
    targetMoveAnim->CrossFade(clipName, WalkCrossFade);
    const AnimationClip* clip = targetMoveAnim->GetClip(clipName);
    // The run lasts as long as the clip. A missing clip gives a wait of 0, and the hero goes back
    // to idle.
    co_await Seconds(clip ? clip->length : 0);

    target->PlayAnim("Idle", WrapMode::Loop, 1, true);
}

Routine UIWorldManager::Cor_CameraMove(Ref<SceneObject> inTarget) {
    // t is the share of the remaining way, not of the whole. Half a second in, it is about 0.05,
    // so that frame covers 5 percent of what is left. The test comes before the increment, so a
    // last pass with t above 1 reaches the anchor. The anchor is checked on every pass, in case it
    // goes away meanwhile.
    for (float t = 0; t <= 1 && inTarget;) {
        t += Time::Delta() * GlideRate;
        GlideStep(*cameraTr, *inTarget, t);
        co_await NextFrame{};
    }
}

Routine UIWorldManager::Cor_MoveLight(Ref<SceneObject> inTarget) {
    for (float t = 0; t <= 1 && inTarget;) {
        t += Time::Delta() * GlideRate;
        GlideStep(*lightTr, *inTarget, t);
        co_await NextFrame{};
    }
}
