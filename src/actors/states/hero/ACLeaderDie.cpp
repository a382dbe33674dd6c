/*
 * Stages the hero's death: slow motion and the fall begin at once, then a routine on the actor
 * fades the stage lights, raises a spot over the body, plays the fail music and shows the fail
 * window. Clicks stay disabled from the routine's start until that window has been asked for.
 */
#include "actors/states/hero/ACLeaderDie.h"

#include "actors/combat/BulletTimer.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "engine/render/Light.h"
#include "engine/scene/ObjectTemplate.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(ACLeaderDie)

namespace {
constexpr float DeadLightHeight = 10;
// Counted in frames, not seconds: a light of intensity 1 needs about 100 of them.
constexpr float DimStep = 0.01f;  // each frame
}  // namespace

void ACLeaderDie::Enter() {
    UIInGameManager::Instance().PutAwayStageWindows();
    GameSceneManager::Instance().bulletTimer->StartHeroDieBulletTime();
    aiActor->PlayAnim("Die_hero", WrapMode::Once);
    aiActor->StartRoutine(Cor_ReduceEndDirection(aiActor->Position()));
}

Routine ACLeaderDie::Cor_ReduceEndDirection(Vec3 inHeroPos) {
    UIDialog::Instance().SetDisableClick(true);
    SoundManager::Instance().StopBgm();

    std::vector<Ref<Light>> lights;
    // Gathered before the spot is created, so that the spot is not dimmed along with the stage.
    for (Light* light : World::FindAll<Light>()) lights.push_back(light);
    Ref<Light> spotLight;
    if (const ObjectTemplate* spot =
            LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>("InGameObject/DeadLight")) {
        SceneObject& spotObject = spot->Instantiate();
        spotObject.SetPosition(inHeroPos + Axis::Up * DeadLightHeight);
        spotLight = spotObject.GetInChildren<Light>();
    }

    // The spot comes up as the stage goes dark, so that at no moment do both light the fallen hero at full.
    const float spotFull = spotLight ? spotLight->intensity : 0;
    const float firstFull = !lights.empty() && lights.front() ? lights.front()->intensity : 0;
    // The first light sets the pace and ends the loop. As it must be above 0 to get in, firstFull
    // is never 0 in the division below.
    while (!lights.empty() && lights.front() && lights.front()->intensity > 0) {
        for (Light* light : lights)
            if (light) light->intensity = std::max(light->intensity - DimStep, 0.0f);
        // With the first light down from 1 to 0.75, the spot stands at a quarter of its full
        // intensity.
        if (spotLight) spotLight->intensity = spotFull * (1 - lights.front()->intensity / firstFull);
        co_await NextFrame();
    }
    // If the first light vanishes midway, the loop stops with the spot only partly up.
    if (spotLight) spotLight->intensity = spotFull;

    co_await Seconds(0.5f);
    SoundManager::Instance().PlayBgm("Fail_1", false, 0.3f);
    co_await Seconds(0.5f);
    UIInGameManager::Instance().ShowFail();
    UIDialog::Instance().SetDisableClick(false);
}
