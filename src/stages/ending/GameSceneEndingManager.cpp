/*
 * Plays the ending as a chain of routines: steps one to four each finish by starting a
 * conversation, and its end callback starts the next step. Cor_Start first waits for the game
 * data, takes the run home and dresses the actors. The steps then show the king's fall and the
 * goddess's walk, the lightning, his ascent, the closing clip under a rising cover, and the end
 * panel. The callbacks capture this, so the component has to outlive each conversation. The lobby
 * button leaves for the World scene through a routine of its own.
 */
#include "stages/ending/GameSceneEndingManager.h"

#include "actors/cast/ADialogActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(GameSceneEndingManager)

namespace {

constexpr int BossUnitID = 1000004;
constexpr int FirstGroupID = 10000000;
// The ranges lie end to end: 10000007 to 10000014, 10000015 to 10000022, then 10000023 alone and
// 10000024 to 10000026. Raising a count without moving the later ids would play the next part's
// first lines too early.
constexpr int FarewellFirstID = 10000007, FarewellCount = 8;
constexpr int HomecomingFirstID = 10000015, HomecomingCount = 8;
constexpr int DarkLineID = 10000023;
constexpr int NextDayFirstID = 10000024, NextDayCount = 3;
// The walk takes about 3.3 seconds, however far the marker is.
constexpr float GoddessWalkRate = 0.3f;  // of the way per second
constexpr int StrikeCount = 3;
constexpr float StrikeTime = 0.5f;
constexpr float ShakeReach = 0.1f;

/// A new list of the rows with consecutive ids from the first on.
TheaterManager::Lines RowsFrom(int inFirstID, int inCount) {
    TheaterManager::Lines lines;
    // An id whose row is null is skipped, so the list can be shorter than inCount.
    for (int id = inFirstID; id < inFirstID + inCount; ++id)
        if (const TConversation* row = LocalPlayer::TableManager().conversationData[id]) lines.push_back(row);
    return lines;
}

void Play(const TheaterManager::Lines& inLines, std::function<void()> inEndCall) {
    TheaterManager::Instance().SetModelDialog(inLines, false, std::move(inEndCall));
}

}  // namespace

void GameSceneEndingManager::OnFirstFrame() {
    StartRoutine(&GameSceneEndingManager::Cor_Start);
}

Routine GameSceneEndingManager::Cor_Start() {
    co_await LocalPlayer::Instance().Cor_InitGame();
    // The last boss's portal leads here rather than to a result window: the finished run is taken home now.
    LocalPlayer::Account().DungeonDataMoveToAccountData();

    GameSceneManager::EnsureInGameUI();
    UIInGameManager::Instance().DeactiveUI();
    lobbyButton->onClick = [this] { LobbyBtn(); };
    co_await Seconds(0.5f);

    UIDialog::Instance().Fade(true);
    SoundManager::Instance().PlayBgm("Ending", true, 0.2f);

    const UnitData& hero = *LocalPlayer::GamePlayInfo().unitData;
    heroActor->DialogActorInit();
    heroActor->ChangeParts(hero.equipModelID);
    heroActor->SetMotionAnim(hero.equipMotionID);
    heroActor->WearEquippedAcc();

    bossActor->DialogActorInit();
    bossActor->ChangeParts(BossUnitID);
    bossActor->SetMotionAnim(BossUnitID);

    goddessActor->DialogActorInit();
    MoveToBoss();
}

void GameSceneEndingManager::MoveToBoss() {
    StartRoutine(&GameSceneEndingManager::Cor_Step1);
}

Routine GameSceneEndingManager::Cor_Step1() {
    heroActor->PlayAnim("Idle", WrapMode::Loop);
    bossActor->PlayAnim("Die_Boss_1", WrapMode::Once);
    // Lets a frame pass before the first check, so the clip is not asked about in the very frame
    // that started it.
    do co_await NextFrame();
    while (bossActor->IsPlayAnim());

    bossActor->PlayAnim("Die_Boss_2", WrapMode::Loop);
    const Vec3 from = goddessActor->Position();
    for (float t = 0; t <= 1; co_await NextFrame()) {
        t += Time::Delta() * GoddessWalkRate;
        // The last pass overshoots, for instance from 0.998 to 1.003, and the clamp then puts her
        // exactly on the marker.
        goddessActor->Object().SetPosition(Lerp(from, movePos2->Position(), std::min(t, 1.0f)));
    }

    heroActor->PlayAnim("Idle", WrapMode::Loop);
    co_await Seconds(1);
    Play(TheaterManager::GroupLines(FirstGroupID), [this] { EndStep1(); });
}

void GameSceneEndingManager::EndStep1() {
    StartRoutine(&GameSceneEndingManager::Cor_Step2);
}

Routine GameSceneEndingManager::Cor_Step2() {
    // Each jolt is measured from this spot and not from the jolt before, so the camera strays by
    // 0.1 at the most and does not drift.
    const Vec3 rest = cameraObj->Position();
    for (int strike = 0; strike < StrikeCount; ++strike) {
        EffectManager::Instance().CreateEffectOnWorldPos("LightningStrikeTall", bossActor->Position(), 10);
        SoundManager::Instance().PlaySound("Lightning_2", 1);
        cameraObj->SetPosition(rest + Random::InsideUnitSphere() * ShakeReach);
        co_await Seconds(StrikeTime);
    }
    cameraObj->SetPosition(rest);
    co_await Seconds(1);
    Play(RowsFrom(FarewellFirstID, FarewellCount), [this] { EndStep2(); });
}

void GameSceneEndingManager::EndStep2() {
    StartRoutine(&GameSceneEndingManager::Cor_Step3);
}

Routine GameSceneEndingManager::Cor_Step3() {
    constexpr float Rise = 30;
    SceneObject& boss = bossActor->Object();
    // Width and depth shrink to zero while the height goes to five, over 0.2 seconds. The rise
    // below starts halfway through and takes 0.1, so both end together.
    Tween::Scale(boss, Vec3{0, 5, 0}, 0.2f);
    co_await Seconds(0.1f);

    // The effect can be null; the king then rises without it.
    if (EffectChecker* nova = EffectManager::Instance().CreateEffectOnWorldPos("MagicNovaBlue", boss.Position(), 5))
        nova->Object().SetRotation(Euler(Vec3{-90, 0, 0}));
    Tween::Position(boss, boss.Position() + Axis::Up * Rise, 0.1f);
    co_await Seconds(1);
    Play(RowsFrom(HomecomingFirstID, HomecomingCount), [this] { EndStep3(); });
}

void GameSceneEndingManager::EndStep3() {
    StartRoutine(&GameSceneEndingManager::Cor_Step4);
}

Routine GameSceneEndingManager::Cor_Step4() {
    endingAnim->Play();
    co_await Seconds(endingAnim->clip->length);

    SceneObject& cover = fadeObject->Object();
    // Made transparent before it is shown, or the cover could flash up at its old alpha ahead of
    // the fade.
    fadeObject->color.a = 0;
    cover.SetLocalPosition(Vec3{0});
    cover.Show();
    Tween::Alpha(cover, 1, 1).scaledTime = true;
    SoundManager::Instance().StopBgm();
    co_await Seconds(2);

    // Gets no end callback, because this same routine carries on by the clock; a callback that
    // started the next step would run the story twice.
    Play(RowsFrom(DarkLineID, 1), nullptr);
    co_await Seconds(5);  // read or not, the next day comes

    SoundManager::Instance().PlayBgm("World", true, 0.3f);
    Play(RowsFrom(NextDayFirstID, NextDayCount), [this] { EndStep4(); });
}

void GameSceneEndingManager::EndStep4() {
    StartRoutine(&GameSceneEndingManager::Cor_Step5);
}

Routine GameSceneEndingManager::Cor_Step5() {
    co_await Seconds(2);
    endObject->SetLocalPosition(Vec3{0});
    endObject->Show();
    UIDialog::Instance().Fade(true);
}

void GameSceneEndingManager::LobbyBtn() {
    StartRoutine(&GameSceneEndingManager::Cor_Lobby);
}

Routine GameSceneEndingManager::Cor_Lobby() {
    UIDialog::Instance().Fade(false);
    // Gives the fade half a second before the scene is replaced.
    co_await Seconds(0.5f);
    LocalPlayer::ResourceManager().LoadScene("World");
}
