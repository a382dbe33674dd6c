/*
 * Runs the first launch in three parts: the talk in the room, a fight in two waves, and the way
 * out to the Title scene. The room parts are a chain of routines and conversation callbacks built
 * on IntroSteps. The fight has no routine of its own: triggers and deaths call in, and step
 * decides what they mean. Step4 and Cor_EndDirection are the seams, where the room's two cameras
 * go off and come back behind the cover. The hero is made before the first talk, and his healing
 * routine runs from then on.
 */
#include "stages/intro/IntroGameManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/ADialogActor.h"
#include "data/LocalPlayer.h"
#include "data/records/AccData.h"
#include "data/services/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Tween.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "stages/intro/IntroSteps.h"
#include "stages/theater/TheaterManager.h"
#include "stages/tutorial/TutoMonsterBuilder.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(IntroGameManager)

namespace {

constexpr int TutorialStageID = 100001;
constexpr int IntroHeroUnit = 23;
constexpr int IntroHeroAccs[] = {3001, 4005, 5009};
constexpr float IntroMusicVolume = 0.3f;
constexpr float WallOpenTime = 1.5f;
constexpr float StandingCheckTime = 1;
constexpr float MendBelowShare = 0.5f;

void Play(const char* inSound, float inVolume = 1) {
    SoundManager::Instance().PlaySound(inSound, inVolume);
}

void ShowCamera(Camera& ioCamera, bool isShown) {
    ioCamera.Object().SetActive(isShown);
}

}  // namespace

void IntroGameManager::SetInitStage() {
    LocalPlayer::GamePlayInfo().loadStageID = TutorialStageID;
    stageTable = LocalPlayer::TableManager().stageData[TutorialStageID];

    dialogActor->DialogActorInit();
    dialogActor->ChangeParts(IntroSteps::RoomActorUnit);
    step = IntroStep::ShowDone;
    MakeHero();

    FollowHero();
    // Hidden for the room scene; Step4 shows it again when the fight begins.
    UIInGameManager::Instance().Object().Hide();
    StartRoutine(&IntroGameManager::ShowDone);
}

void IntroGameManager::MakeHero() {
    heroActor = World::Find<AHeroActor>();
    heroActor->Init();
    heroActor->Init_UnitSetting(std::make_shared<UnitData>(IntroHeroUnit));
    heroActor->After_UnitSetting();
    ApplyCarriedCondition();
    heroActor->SetPlayAI(true);

    // The head slots are emptied before the intro's pieces go on, as a release afterwards could
    // take off one just worn.
    heroActor->ReleaseAcc(GameDefine::AccType::Head);
    heroActor->ReleaseAcc(GameDefine::AccType::Head2);
    for (const int accID : IntroHeroAccs) heroActor->ChangeAcc(AccData(accID));
    FollowHero();
    StartRoutine(&IntroGameManager::Cor_KeepHeroStanding);
}

// The intro's hero has a life like any hero's, but his wounds close before they could fell him: the story must never
// stall on his death.
Routine IntroGameManager::Cor_KeepHeroStanding() {
    // The wait sits in the loop's last clause, so the first check comes at once and the others a
    // second apart, with no end of its own.
    for (;; co_await Seconds(StandingCheckTime)) {
        AHeroActor& hero = *heroActor;
        // Heals just what is missing: with 90 of 200 left the share is 0.45, below one half, so he
        // gets 110 and is full again.
        if (!hero.IsDie() && hero.GetHpPer() < MendBelowShare) hero.TakeHeal(hero.unitStat.Hp() - hero.CurrentHp());
    }
}

Routine IntroGameManager::ShowDone() {
    co_await IntroSteps::Cor_BootLines(textObjects, doneObject, textGrid);
    IntroSteps::StartFirstTalk(*dialogActor, *fadeObject, *textGrid, [this] { OnEndStep1(); });
}

void IntroGameManager::OnEndStep1() {
    IntroSteps::FadeTo(*fadeObject, 0, 1);
    StartRoutine(&IntroGameManager::Step2);
}

Routine IntroGameManager::Step2() {
    co_await IntroSteps::Cor_SitDown(dialogActor, &dialogCamera->Object(), inSideCameraPos);
    StartRoutine(&IntroGameManager::Step3);
}

Routine IntroGameManager::Step3() {
    IntroSteps::PlayGroup(110002, [this] { OnEndStep3(); });
    // With no co_await in the body, this is what makes the function a coroutine.
    co_return;
}

void IntroGameManager::OnEndStep3() {
    StartRoutine(&IntroGameManager::Step4);
}

Routine IntroGameManager::Step4() {
    IntroSteps::GlideTo(dialogCamera->Object(), *monitorCamerapos, 1);
    // The glide takes one second and the cover closes during its second half, so both end together
    // and the switch to the fight is out of sight.
    co_await Seconds(0.5f);
    IntroSteps::FadeTo(*fadeObject, 1, 0.5f);
    co_await Seconds(0.5f);

    UIInGameManager::Instance().Object().Show();
    IntroSteps::FadeTo(*fadeObject, 0, 0.5f);
    SetUI();
    ShowCamera(*dialogCamera, false);
    ShowCamera(*renderTexCamera, false);
    // From here on OnWallTrigger reacts; before this step it does nothing.
    step = IntroStep::GameStart;
    SoundManager::Instance().PlayBgm("Thema_2", true, IntroMusicVolume);
    co_await Seconds(1);
    uiMoveObject->Show();
}

void IntroGameManager::OnWallTrigger() {
    // The step picks the wave, not the trigger that was touched: the first report looses wave one,
    // the second wave two, and later ones do nothing.
    if (step == IntroStep::GameStart) {
        step = IntroStep::EnemyShow1;
        for (const Ref<TutoMonsterBuilder>& builder : totuMonsters_1) builder->CreateMonster();
        uiMoveObject->Hide();
        uiAttackObject->Show();
    } else if (step == IntroStep::EnemyShow1) {
        step = IntroStep::EnemyShow2;
        for (const Ref<TutoMonsterBuilder>& builder : totuMonsters_2) builder->CreateMonster();
    }
}

void IntroGameManager::OnDieActor(AActorBase* inActor) {
    // The intro's hero cannot lose: his death changes nothing here.
    if (inActor->actorType == GameDefine::EActorType::Hero) return;
    UIInGameManager::Instance().DieActor(inActor);
    // Tests for one and not zero, which relies on the dying enemy still being listed. In a wave of
    // three the deaths then see 3, 2 and 1, and the third opens the wall. Taking actors off the
    // list before this call would open it a death early.
    if (StageBuilder::Instance().activeAnemyActors.size() != 1) return;
    if (step == IntroStep::EnemyShow1) {
        OpenWall(*wallObject_1);
        uiAttackObject->Hide();
    } else if (step == IntroStep::EnemyShow2) {
        OpenWall(*wallObject_2);
    }
}

void IntroGameManager::OpenWall(SceneObject& ioWall) {
    Tween::Scale(ioWall, Vec3{0}, WallOpenTime);
    // The way is free at once, not after the 1.5 seconds of shrinking.
    StageTools::SetBlocking(ioWall, false);
    Play("Quake_1");
}

void IntroGameManager::OnEndPortal() {
    if (std::exchange(isLeaving, true)) return;  // the hero may touch the way out again while he dives into it
    // Turned off before the clip starts, since the AI could otherwise replace the dive with an
    // animation of its own.
    heroActor->SetPlayAI(false);
    heroActor->PlayAnim("DiveInto_Hero", WrapMode::Once);
    StartRoutine(&IntroGameManager::Cor_EndDirection);
}

Routine IntroGameManager::Cor_EndDirection() {
    co_await Seconds(1);
    IntroSteps::FadeTo(*fadeObject, 1, 0.5f);
    SoundManager::Instance().StopBgm();
    co_await Seconds(0.5f);

    UIInGameManager::Instance().DeactiveUI();
    IntroSteps::FadeTo(*fadeObject, 0, 0.5f);
    // Switched with no wait after the fade was started, so the cameras change while the cover is
    // still closed.
    ShowCamera(*dialogCamera, true);
    ShowCamera(*renderTexCamera, true);
    IntroSteps::GlideTo(dialogCamera->Object(), *inSideCameraPos, 0.5f);
    co_await Seconds(1.5f);

    TheaterManager::Instance().SimpleConversation(dialogCamera, dialogActor, "????");
    co_await Seconds(1);
    // This talk belongs to the version with the fight; the one after it, 110006, is played by both
    // intros.
    IntroSteps::PlayGroup(110004, [this] { OnEndEndDirection(); });
}

void IntroGameManager::OnEndEndDirection() {
    StartRoutine(&IntroGameManager::Cor_WaitEndConversation);
}

Routine IntroGameManager::Cor_WaitEndConversation() {
    Play("Lightning_1", 0.3f);
    endEffect_1->Show();
    co_await Seconds(0.5f);
    IntroSteps::PlayGroup(110006, [this] { OnEndDirection1(); });
}

void IntroGameManager::OnEndDirection1() {
    StartRoutine(&IntroGameManager::Cor_EnterPortal);
}

Routine IntroGameManager::Cor_EnterPortal() {
    constexpr float PortalGrowTime = 2, GlideTime = 1.5f;
    Play("Ice_4");
    // Set before Show, so the portal cannot appear at full size for a moment and then start to
    // grow.
    portalObject->SetLocalScale(Vec3{0});
    portalObject->Show();
    Tween::Scale(*portalObject, Vec3{1}, PortalGrowTime, Ease::Out);
    co_await Seconds(PortalGrowTime);

    IntroSteps::GlideTo(dialogCamera->Object(), *outSideCameraPos, GlideTime);
    co_await Seconds(GlideTime);

    // Awaited, so that Title is not loaded before the kid's clip and his cries are over.
    co_await IntroSteps::Cor_PulledIn(dialogCamera, dialogActor);
    LoadScene("Title");
}
