/*
 * Sets up the lobby stage and plays the hero's entrance, with the lobby's interface hidden until
 * it is over. The entrance is a routine that goes one of two ways by the isRevive flag in
 * GamePlayInfo: a plain show-up, or a rise from the box with a word from the goddess. Both ways
 * end in Cor_CheckAnim, which brings the interface back and puts the hero into his idle loop.
 */
#include "stages/launch/WorldSceneManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/services/LocaleManager.h"
#include "data/services/SoundManager.h"
#include "engine/render/Camera.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/lobby/UIWorldLobbyManager.h"
#include "ui/lobby/UIWorldManager.h"

REGISTER_COMPONENT(WorldSceneManager)

namespace {

const Vec3 GoddessPos{0, 15, 8};
constexpr float RiseDelay = 0.5f;
constexpr float RiseTime = 0.8f;
constexpr int RisenText = 950024;  // "부활!"

}  // namespace

void WorldSceneManager::SetInitStage() {
    boxObject->Hide();
    GameSceneManager::SetInitStage();
    UIInGameManager::Instance().DeactiveUI();
    MakeHero();
    MakeGoddess();
    SoundManager::Instance().PlayBgm("World", true, MusicVolume);
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::LobbyStart);
    // Shown again in Cor_CheckAnim, so a way through the entrance that skipped that routine would
    // leave the lobby without its interface.
    worldManager->lobbyManager->lobbyRoot->Hide();
    StartRoutine(&WorldSceneManager::Cor_HeroShowUp);
}

void WorldSceneManager::OnTalkSpeakersChanged() {
    if (!goddessActor) return;
    // Only her body shrinks away, so that she keeps following the hero and her idle clip plays on meanwhile.
    const bool isInTalk = TheaterManager::Instance().IsInTalk(*goddessActor);
    goddessActor->bodyTransform->SetLocalScale(Vec3{isInTalk ? 0.0f : 1.0f});
}

void WorldSceneManager::MakeHero() {
    heroActor->Init();
    heroActor->Init_UnitSetting(LocalPlayer::GamePlayInfo().unitData);
    heroActor->After_UnitSetting();
    worldManager->SetInit(*this, *heroActor);
}

void WorldSceneManager::MakeGoddess() {
    MakeGodness(GoddessPos);
    goddessActor->isRisingOverHead = true;
}

Routine WorldSceneManager::Cor_HeroShowUp() {
    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    if (!play.isRevive) {
        heroActor->PlayAnim("ShowUp_Hero", WrapMode::Once, 1, true);
        co_await Cor_CheckAnim();
        co_return;
    }

    boxObject->Show();
    // At zero scale he stays unseen while the box stands there alone for RiseDelay, 0.5 seconds.
    heroActor->bodyTransform->SetLocalScale(Vec3{0});
    co_await Seconds(RiseDelay);
    // The clip grows the hips from nothing, so the body itself comes back at full size.
    heroActor->bodyTransform->SetLocalScale(Vec3{1});
    heroActor->PlayAnim("Resurrection_Hero", WrapMode::Once, 1, false);
    co_await Seconds(RiseTime);

    // Cleared so that the next entrance takes the ShowUp_Hero way, unless the flag has been set
    // again by then.
    play.isRevive = false;
    TheaterManager::Instance().SimpleConversation(Camera::Main(), goddessActor.Get(),
                                                  LocalPlayer::LocaleManager().GetLocaleString(RisenText));
    boxObject->Hide();
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::FirstDie);
    // RiseTime is a fixed wait, not the clip's length, so whatever is left of the clip is waited
    // for here.
    co_await Cor_CheckAnim();
}

// Looks once a frame whether a clip still plays. Both callers start a WrapMode::Once clip first; a
// looping one would keep the interface hidden.
Routine WorldSceneManager::Cor_CheckAnim() {
    while (heroActor->IsPlayAnim()) co_await NextFrame{};
    worldManager->lobbyManager->lobbyRoot->Show();
    heroActor->PlayAnim("Idle", WrapMode::Loop, 1, false);
}
