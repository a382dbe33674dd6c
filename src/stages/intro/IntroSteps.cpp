/*
 * Supplies the scenes that both intros share, in the order boot lines, first talk, sitting down
 * and, at the very end, the pull into the monitor. The coroutines take their Refs by value,
 * because their parameters have to live on across the waits. The plain functions only start tweens
 * or a talk and return, so references are enough for them.
 */
#include "stages/intro/IntroSteps.h"

#include "actors/cast/ADialogActor.h"
#include "data/LocalPlayer.h"
#include "data/services/LocaleManager.h"
#include "data/services/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Tween.h"
#include "stages/theater/TheaterManager.h"

namespace IntroSteps {

namespace {

// Counted from zero, so the mark follows the fourth line; a list of three lines or fewer would not
// bring it up.
constexpr size_t DoneAfterLine = 3;
constexpr float FirstWait = 1;
constexpr float LineWaitMin = 1.5f, LineWaitMax = 2;
constexpr float DoneStayTime = 3;
constexpr float DoneShrinkTime = 1;
constexpr float AfterDoneWait = 0.5f;
constexpr int PulledGroupID = 110008;
constexpr float PulledLineTime = 2;
constexpr float ClipCheckTime = 0.1f;

}  // namespace

void PlayGroup(int inGroupID, std::function<void()> inEndCall) {
    TheaterManager::Instance().SetModelDialog(TheaterManager::GroupLines(inGroupID), true, std::move(inEndCall));
}

// Only the span is copied into the coroutine, not the lines, so the caller's vector has to stay
// alive and unchanged until the routine ends. Six lines, for example, take 13.5 to 16.5 seconds in
// all: 1 at first, six waits of 1.5 to 2, then 3 and 0.5.
Routine Cor_BootLines(std::span<const Ref<SceneObject>> inLines, Ref<SceneObject> inDoneMark, Ref<Grid> inGrid) {
    co_await Seconds(FirstWait);
    for (size_t line = 0; line < inLines.size(); ++line) {
        inLines[line]->Show();
        SoundManager::Instance().PlaySound("Get_1", 1);
        inGrid->Reposition();
        co_await Seconds(Random::Range(LineWaitMin, LineWaitMax));
        if (line == DoneAfterLine) {
            SoundManager::Instance().PlaySound("Get_6", 1);
            inDoneMark->Show();
            inGrid->Reposition();
        }
    }
    co_await Seconds(DoneStayTime);
    Tween::Scale(*inDoneMark, Vec3{0}, DoneShrinkTime, Ease::In).scaledTime = true;
    // Returns halfway through the one-second shrink, which goes on while the caller starts the
    // first talk.
    co_await Seconds(AfterDoneWait);
}

void StartFirstTalk(ADialogActor& ioKid, SceneObject& ioCover, Grid& ioBootLines, std::function<void()> inEndCall) {
    constexpr int FirstGroupID = 110000;
    constexpr float BootFadeTime = 0.5f;
    ioKid.PlayAnim("Win_Hero2", WrapMode::Loop);
    // Stays up for the whole talk; both intros fade it out from their end callback.
    ioCover.Show();
    PlayGroup(FirstGroupID, std::move(inEndCall));
    FadeTo(ioBootLines.Object(), 0, BootFadeTime);
}

Routine Cor_SitDown(Ref<ADialogActor> inKid, Ref<SceneObject> inCamera, Ref<SceneObject> inCloseMarker) {
    constexpr float GlideTime = 1.5f;
    co_await Seconds(1.5f);
    co_await Seconds(2);
    inKid->PlayAnim("Idle_hero", WrapMode::Loop);
    GlideTo(*inCamera, *inCloseMarker, GlideTime);
    // Half a second longer than the glide, so the camera is at rest before the next talk begins.
    co_await Seconds(2);
}

void GlideTo(SceneObject& ioCamera, const SceneObject& inMarker, float inSeconds) {
    // The marker's pose is read at the call, so moving the marker later does not redirect a glide
    // under way.
    Tween::Position(ioCamera, inMarker.Position(), inSeconds, Ease::Out);
    Tween::Rotation(ioCamera, inMarker.Rotation(), inSeconds, Ease::Out);
}

void FadeTo(SceneObject& ioObject, float inAlpha, float inSeconds) {
    Tween::Alpha(ioObject, inAlpha, inSeconds).scaledTime = true;
}

Routine Cor_PulledIn(Ref<Camera> inCamera, Ref<ADialogActor> inKid) {
    inKid->PlayAnim("Intro_Hero", WrapMode::Once);
    co_await Seconds(1);
    // Each cry stays for two seconds whatever the clip is doing, and the loop after these lines
    // waits out what is left of it. If the clip has already ended, that loop adds no time.
    for (const TConversation* line : TheaterManager::GroupLines(PulledGroupID)) {
        TheaterManager::Instance().SimpleConversation(inCamera, inKid,
                                                      LocalPlayer::LocaleManager().TranslateText(line->conversation_2));
        co_await Seconds(PulledLineTime);
    }
    while (inKid->IsPlayAnim()) co_await Seconds(ClipCheckTime);
}

}  // namespace IntroSteps
