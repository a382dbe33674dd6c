/*
 * Plays a conversation between two modelled speakers line by line, and the banner that announces a
 * boss. StartTheater fills a queue, and OnCheckNextTheater takes its front line, sets the cover,
 * speakers, emotions and balloon, then starts a routine that moves on from a silent line or brings
 * up the next button after typing. An empty queue closes the window and reports to the
 * TheaterManager, so a skip and a natural end share one path. SetInit has to run first, since it
 * stores that receiver.
 */
#include "stages/theater/UIModelDialog.h"

#include "actors/cast/ADialogActor.h"
#include "data/LocalPlayer.h"
#include "data/services/LocaleManager.h"
#include "data/services/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Typewriter.h"
#include "stages/theater/TheaterManager.h"

REGISTER_COMPONENT(UIModelDialog)

namespace {

constexpr float CoverFadeTime = 1;
constexpr float SilentLineTime = 1;
constexpr float TypingCheckTime = 0.1f;
constexpr float BalloonGrowTime = 0.3f;
constexpr int WarningCount = 4;

/// Hides the speaker for model 0, and rebuilds him only when his model changes. The hero wears what the player put on
/// him; anyone else, though he had the hero's skin, wears nothing.
void ShowSpeaker(ADialogActor& ioSpeaker, int inModelID, int& ioBuiltID) {
    // Settled before the ID is replaced by the equipped model's, as the choice of accessories
    // below still depends on it.
    const bool isHero = inModelID == GameDefine::CustomModelID;
    if (isHero) inModelID = LocalPlayer::GamePlayInfo().unitData->equipModelID;

    ioSpeaker.Object().SetActive(inModelID != GameDefine::InvalidID);
    if (inModelID == GameDefine::InvalidID) return;
    // The exchange stores the new ID and returns the old: with 5 built and 7 asked for, 5 comes
    // back and he is rebuilt; asked for 7 again, he is left as he is. A hidden speaker keeps his
    // ID, so his return with the same model costs no rebuild.
    if (std::exchange(ioBuiltID, inModelID) != inModelID) {
        ioSpeaker.ChangeParts(inModelID);
        ioSpeaker.SetMotionAnim(inModelID);
    }
    // Done even without a rebuild, because the hero and another speaker can share a model ID and
    // still differ in what they wear.
    if (isHero)
        ioSpeaker.WearEquippedAcc();
    else
        ioSpeaker.ReleaseAllAcc();
    ioSpeaker.PlayAnim("Idle", WrapMode::Loop);
}

void HideAtOrigin(SceneObject& ioObject) {
    ioObject.SetLocalPosition(Vec3{0});
    ioObject.Hide();
}

}  // namespace

void UIModelDialog::SetInit(TheaterManager& inReceiver) {
    eventSender = &inReceiver;

    modelRoot->Show();
    dialogActor_1->DialogActorInit();
    dialogActor_2->DialogActorInit();
    modelRoot->Hide();

    nextButton->onClick = [this] { OnNextBtn(); };
    skipButton->onClick = [this] { OnSkipBtn(); };

    bossAdventAnim->Object().Hide();
    HideAtOrigin(conversationRoot->Object());
    HideAtOrigin(*converRoot);
    HideAtOrigin(fadeObject->Object());
    fadeObject->SetAlpha(0);
}

void UIModelDialog::StartTheater(const std::vector<const TConversation*>& inLines, bool isSkip) {
    conversationList.assign(inLines.begin(), inLines.end());
    skipButton->Object().SetActive(isSkip);
    converRoot->Show();
    // Clears the cover before the first line is taken, whose direction may raise it again.
    Tween::Alpha(fadeObject->Object(), 0, 0);
    OnCheckNextTheater();
}

void UIModelDialog::OnCheckNextTheater() {
    // The routine of the line before would otherwise advance the new line or show its button too
    // early.
    StopRoutine(&UIModelDialog::Cor_CheckConversation);
    if (conversationList.empty()) {
        EndDialog();
        // Its speakers are gone: so are the faces they made, which would hang on over the scene.
        eventSender->EndEmotions();
        eventSender->OnSpeakersChanged();
        // Comes last because its callback may open another conversation, which closing the window
        // afterwards would take down.
        eventSender->OnEndModelDialog();
        return;
    }

    const TConversation& line = *conversationList.front();
    conversationList.pop_front();

    SetDirection(line.direction);
    SetModelDialog(line.modelID_1, line.modelID_2);
    eventSender->OnSpeakersChanged();
    nextButton->Object().Hide();
    eventSender->SetEmotion(modelCamera, dialogActor_1, line.emotionType_1);
    eventSender->SetEmotion(modelCamera, dialogActor_2, line.emotionType_2);
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    dialog_1 = locale.TranslateText(line.conversation_1);
    dialog_2 = locale.TranslateText(line.conversation_2);
    SetModelDialogStr();
    StartRoutine(&UIModelDialog::Cor_CheckConversation);
}

void UIModelDialog::OnSkipBtn() {
    // With the queue empty, the next check takes the closing branch, so the end callback still
    // runs.
    conversationList.clear();
    OnCheckNextTheater();
}

void UIModelDialog::EndDialog() {
    dialogLabel->SetText("");
    conversationRoot->Object().Hide();
    fadeObject->Object().Hide();
    modelRoot->Hide();
    converRoot->Hide();
}

void UIModelDialog::SetDirection(GameDefine::TheaterDirection inDirection) {
    const auto fade = [this](float inFrom, float inTo) {
        fadeObject->Object().Show();
        fadeObject->SetAlpha(inFrom);
        Tween::Alpha(fadeObject->Object(), inTo, CoverFadeTime);
    };
    // The directions describe the cover, not the scene: FadeOut takes it from 1 to 0 and uncovers
    // the picture, FadeIn hides it. Other values leave the cover as the last line left it.
    switch (inDirection) {
        case GameDefine::TheaterDirection::Black: return fade(1, 1);
        case GameDefine::TheaterDirection::FadeOut: return fade(1, 0);
        case GameDefine::TheaterDirection::FadeIn: return fade(0, 1);
        default: return;
    }
}

void UIModelDialog::SetModelDialog(int inModel_1, int inModel_2) {
    modelRoot->Show();
    ShowSpeaker(*dialogActor_1, inModel_1, model_1);
    ShowSpeaker(*dialogActor_2, inModel_2, model_2);
}

bool UIModelDialog::ShowsModel(const std::string& inModelName) const {
    if (!modelRoot->IsShown()) return false;
    for (const ADialogActor* speaker : {dialogActor_1.Get(), dialogActor_2.Get()})
        if (speaker->Object().IsShown() && speaker->currentModelName == inModelName) return true;
    return false;
}

void UIModelDialog::SetModelDialogStr() {
    SceneObject& balloon = conversationRoot->Object();
    balloon.SetActive(!IsSilentLine());
    if (IsSilentLine()) return;

    conversationRoot->SetAlpha(0);
    balloon.SetLocalScale(Vec3{0.1f});
    Tween::Alpha(balloon, 1, 0.5f);
    Tween::Scale(balloon, Vec3{1}, BalloonGrowTime, Ease::Out);

    // The first speaker wins if both have text; with only the second's, the balloon's background
    // is mirrored.
    const bool isSecondSpeaking = dialog_1.empty();
    dialogBgImg->SetLocalScale({isSecondSpeaking ? -1 : 1, 1, 1});
    // The balloon's tail points at whoever speaks; a line told over an empty side, as a narrator's, has none.
    if (SceneObject* tail = dialogBgImg->Find("Tail"))
        tail->SetActive((isSecondSpeaking ? dialogActor_2 : dialogActor_1)->Object().IsActive());
    dialogLabel->SetText(isSecondSpeaking ? dialog_2 : dialog_1);
    // Typed once the balloon has grown, so that no letter moves after it has come.
    writeEffect->Restart(BalloonGrowTime);
}

Routine UIModelDialog::Cor_CheckConversation() {
    if (IsSilentLine()) {
        // Real time, since a held stage sets the time scale to 0 and a wait on game time would
        // never end.
        co_await RealSeconds(SilentLineTime);
        OnCheckNextTheater();
        co_return;
    }
    do {
        co_await RealSeconds(TypingCheckTime);
    } while (writeEffect->IsTyping());
    nextButton->Object().Show();
}

Routine UIModelDialog::Cor_BossAdvent(std::string inBossName) {
    HideAtOrigin(bossAdventAnim->Object());
    bossNameLabel->SetText(std::move(inBossName));
    bossAdventAnim->Object().Show();
    StartRoutine(&UIModelDialog::Cor_BossWarningSound);

    co_await Seconds(bossAdventAnim->clip->length);
    bossAdventAnim->Object().Hide();
    co_await NextFrame();
}

Routine UIModelDialog::Cor_BossWarningSound() {
    // The waits add up to sounds at about 0.5, 1.5, 2.5 and 3.5 seconds. The banner does not wait
    // for them, so a shorter clip ends before the last one.
    for (int i = 0; i < WarningCount; ++i) {
        co_await Seconds(i == 0 ? 0.5f : 1);
        SoundManager::Instance().PlaySound("BossWarning", 0.3f);
    }
}
