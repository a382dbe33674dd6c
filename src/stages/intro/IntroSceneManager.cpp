/*
 * Runs the intro without a fight as a single chain, in which a step starts a talk and the talk's
 * end callback starts the next step. Step2 has no talk and starts Step3 itself. The boot screen,
 * the first talk, the sitting down and the final pull come from IntroSteps, while the mouse clip,
 * the spinning icon and the portal are handled here. The chain ends by loading Title.
 */
#include "stages/intro/IntroSceneManager.h"

#include "actors/cast/ADialogActor.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Tween.h"
#include "stages/intro/IntroSteps.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(IntroSceneManager)

void IntroSceneManager::SetInitStage() {
    UIInGameManager::Instance().DeactiveUI();
    doneObject->Hide();
    // Cor_BootLines shows these one at a time, so they have to start hidden.
    for (const Ref<SceneObject>& line : textObjects) line->Hide();
    dialogActor->DialogActorInit();
    dialogActor->ChangeParts(IntroSteps::RoomActorUnit);
    portalObject->SetLocalScale(Vec3{0});
    StartRoutine(&IntroSceneManager::Step1);
}

Routine IntroSceneManager::Step1() {
    co_await IntroSteps::Cor_BootLines(textObjects, doneObject, textGrid);
    IntroSteps::StartFirstTalk(*dialogActor, *fadeObject, *textGrid, [this] { OnEndStep1(); });
}

void IntroSceneManager::OnEndStep1() {
    IntroSteps::FadeTo(*fadeObject, 0, 1);
    StartRoutine(&IntroSceneManager::Step2);
}

Routine IntroSceneManager::Step2() {
    co_await IntroSteps::Cor_SitDown(dialogActor, &mainCamera->Object(), inSideCameraPos);
    StartRoutine(&IntroSceneManager::Step3);
}

Routine IntroSceneManager::Step3() {
    IntroSteps::PlayGroup(110002, [this] { OnEndStep3(); });
    co_return;
}

void IntroSceneManager::OnEndStep3() {
    StartRoutine(&IntroSceneManager::Step4);
}

Routine IntroSceneManager::Step4() {
    mouseAnim->Play();
    co_await Seconds(mouseAnim->clip->length);
    IntroSteps::PlayGroup(110006, [this] { OnEndStep4(); });
    // Goes on beside the talk without waiting for its end. The icon speeds up in two stages, to
    // one turn a second and then to two.
    co_await Seconds(1);
    iconRotation->duration = 1;
    co_await Seconds(1);
    iconRotation->duration = 0.5f;
}

void IntroSceneManager::OnEndStep4() {
    StartRoutine(&IntroSceneManager::Step5);
}

Routine IntroSceneManager::Step5() {
    constexpr float PortalGrowTime = 2, GlideTime = 1.5f;
    portalObject->SetLocalScale(Vec3{0});
    portalObject->Show();
    // Half a second shorter than the portal's growth, so the icon is gone before the portal has
    // its full size.
    IntroSteps::FadeTo(iconRotation->Object(), 0, 1.5f);
    Tween::Scale(*portalObject, Vec3{1}, PortalGrowTime, Ease::Out);
    co_await Seconds(PortalGrowTime);

    IntroSteps::GlideTo(mainCamera->Object(), *outSideCameraPos, GlideTime);
    co_await Seconds(GlideTime);

    co_await IntroSteps::Cor_PulledIn(mainCamera, dialogActor);
    LoadScene("Title");
}
