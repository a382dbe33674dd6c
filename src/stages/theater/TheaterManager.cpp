#include "stages/theater/TheaterManager.h"

#include <algorithm>
#include <iterator>

#include "actors/AAIActor.h"
#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "actors/colliders/AttackManage.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"
#include "data/services/LocaleManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "stages/GameSceneManager.h"
#include "stages/StageTools.h"
#include "stages/theater/UIEmotion.h"
#include "stages/theater/UIModelDialog.h"
#include "stages/theater/UISimpleConversation.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(TheaterManager)

namespace {

using GameDefine::Theater;
using GameDefine::TheaterEvent;

constexpr struct {
    TheaterEvent event;
    Theater seenFlag;
    int groupID;
    bool isInRun;  // raised in a stage, where foes would go on fighting under the window
} OneTimeScenes[] = {
    {TheaterEvent::LobbyStart, Theater::FirstLobby, 100000, false},
    {TheaterEvent::FirstDie, Theater::FirstDie, 300000, false},
    {TheaterEvent::Craft, Theater::Craft, 400000, true},
    {TheaterEvent::BuffStone, Theater::BuffStone, 500000, true},
};

constexpr struct {
    int stageID;
    int groupID;
} BossScenes[] = {{10000, 1000100}, {10001, 2000100}, {10002, 3000100}, {10003, 4000100}};

constexpr int Invitation[] = {954050, 954051, 954052, 954053};  // the goddess's four lines
constexpr float InvitationLineTime = 2;
constexpr float LongestBubbleWait = 6;  // that a line waits for her to come into view, as her bubble does

/// True only the first time. Saves at once, so that a scene that is broken off does not come again.
bool MarkSeen(Theater inFlag) {
    if (!LocalPlayer::Account().theater.emplace(inFlag, true).second) return false;
    LocalPlayer::LocalData().SaveAccountData();
    return true;
}

}  // namespace

TheaterManager::Lines TheaterManager::GroupLines(int inGroupID) {
    const auto& groups = LocalPlayer::TableManager().conversationList;
    if (const auto group = groups.find(inGroupID); group != groups.end()) return group->second;
    Log::Error("There is no conversation group {}", inGroupID);
    return {};
}

void TheaterManager::OnFirstFrame() {
    StartRoutine(&TheaterManager::Cor_Start);
}

Routine TheaterManager::Cor_Start() {
    co_await LocalPlayer::Instance().Cor_InitGame();
    SetUp();
}

void TheaterManager::SetUp() {
    if (std::exchange(isSetUp, true)) return;
    for (const TTheaterEvent* row : LocalPlayer::TableManager().theaterEventData.GetAllTable())
        eventDatas[row->eventType].push_back(row);

    emotion->SetInit();
    modelDialog->SetInit(*this);
    conversation->SetInit();
}

void TheaterManager::CheckTheater(TheaterEvent inEvent) {
    SetUp();
    if (inEvent == TheaterEvent::BossAdvent) StartRoutine(&TheaterManager::Cor_CheckBossAdventTheater);
    if (inEvent == TheaterEvent::DungeonEnter && MarkSeen(Theater::Tutorial))
        StartRoutine(&TheaterManager::Cor_TutoStart);
    for (const auto& [event, seenFlag, groupID, isInRun] : OneTimeScenes) {
        if (event != inEvent || !MarkSeen(seenFlag)) continue;
        if (isInRun) HoldStage(true);
        OpenTalk(GroupLines(groupID), true);
    }
}

void TheaterManager::OnFrame() {
    // Kept at 0 every frame, since the pause window, opened and closed over the scene, sets the scale back to 1. Not
    // while the scene still fades in, which takes game time: a scene that opens on its story would never show.
    if (isStageHeld && modelDialog->IsOpen() && !UIDialog::Instance().IsFading()) Time::SetScale(0);
}

void TheaterManager::HoldStage(bool isHeld) {
    if (isHeld == std::exchange(isStageHeld, isHeld)) return;
    // The blows and strokes in the air stand still on the stopped clock, the hero's turning blades over the talk's
    // speakers: they are off the screen while it lasts, and go on from where they stood when it ends.
    if (AttackManage::IsInit()) AttackManage::Instance().HideLooks(isHeld);
    if (EffectManager::IsInit()) EffectManager::Instance().HideStrokes(isHeld);
    if (!isHeld) {
        Time::SetScale(1);
        return;
    }
    if (!UIDialog::Instance().IsFading()) Time::SetScale(0);  // from the next frame on, before any foe has moved again
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().PutAwayFightNotices();
    // What the fight's actors were saying, such as the name of the skill the hero called, goes too: on the stage's
    // clock it would hang under the talk's shade until the end, with the faces of the talk drawn over it.
    if (isSetUp) conversation->DeactiveAllList();
}

void TheaterManager::SetModelDialog(const Lines& inLines, bool isSkip, std::function<void()> inEndCall) {
    SetUp();
    endModelDialogCallBack = std::move(inEndCall);
    OpenTalk(inLines, isSkip);
}

void TheaterManager::OpenTalk(const Lines& inLines, bool isSkip) {
    // The close-up comes in this frame: the stick, the buttons and the stone's button leave the picture with it,
    // instead of standing round the speakers under the shade until the talk ends.
    DrawFightControls(false);
    modelDialog->StartTheater(inLines, isSkip);
}

void TheaterManager::DrawFightControls(bool isDrawn) {
    isControlsPutAway = !isDrawn;
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().DrawFightControls(isDrawn);
}

void TheaterManager::OnDestroy() {
    if (isControlsPutAway) DrawFightControls(true);
}

void TheaterManager::OnEndModelDialog() {
    HoldStage(false);
    DrawFightControls(true);
    // The faces hang over the speakers of the window, who leave with it.
    if (emotion) emotion->DeactiveAllList();
    if (const auto endCall = std::exchange(endModelDialogCallBack, nullptr)) endCall();
}

void TheaterManager::OnSpeakersChanged() {
    if (GameSceneManager::IsInit()) GameSceneManager::Instance().OnTalkSpeakersChanged();
}

bool TheaterManager::IsInTalk(const AActorBase& inFigure) const {
    return modelDialog && !inFigure.currentModelName.empty() && modelDialog->ShowsModel(inFigure.currentModelName);
}

bool TheaterManager::IsTalkOpen() const {
    return modelDialog && modelDialog->IsOpen();
}

void TheaterManager::SimpleConversation(Camera* inWorldCamera, AActorBase* inActor, const std::string& inText) {
    SetUp();
    conversation->KeepClearOf(GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr);
    conversation->KeepFaceClear(StageTools::StageBoss());
    conversation->wayOffPanels = [](const SceneObject& inSpace, const Rect& inBox, std::optional<bool> inIsOver) {
        return WayOffPanels(inSpace, inBox, inIsOver);
    };
    conversation->wordsOverOthers = &WordsOverOthers;
    conversation->wordsShown = [](const SceneObject& inWidget) {
        std::vector<Rect> words = WordsOverOthers(inWidget, NoActor);
        std::ranges::copy(HisExperienceShown(inWidget), std::back_inserter(words));
        return words;
    };
    conversation->lootShown = &LootShown;
    conversation->sidePanels = &SidePanels;
    conversation->isRelicsShown = [] {
        return UIInGameManager::IsInit() && RelicsButtonIn(UIInGameManager::Instance().Object()).has_value();
    };
    conversation->SimpleConversation(inWorldCamera, inActor, inText);
}

const BubbleSlot* TheaterManager::BubbleOf(int64_t inActorIdx) const {
    return conversation ? conversation->ShownFor(inActorIdx) : nullptr;
}

void TheaterManager::EndBubbleOf(int64_t inActorIdx) {
    if (conversation) conversation->EndFor(inActorIdx);
}

void TheaterManager::EndBubbles() {
    SetUp();
    conversation->DeactiveAllList();
}

void TheaterManager::KeepBubblesLeftOf(float inEdge) {
    SetUp();
    conversation->KeepLeftOf(inEdge);
}

void TheaterManager::KeepBubblesBelow(float inEdge) {
    SetUp();
    conversation->KeepBelow(inEdge);
}

void TheaterManager::KeepBubblesRightOf(float inEdge) {
    SetUp();
    conversation->KeepRightOf(inEdge);
}

void TheaterManager::SetEmotion(Camera* inWorldCamera, AActorBase* inActor, GameDefine::Emotion inEmotion) {
    SetUp();
    emotion->SetEmotion(inWorldCamera, inActor, inEmotion);
}

void TheaterManager::EndEmotions() {
    SetUp();
    emotion->DeactiveAllList();
}

void TheaterManager::SetEnableActor(bool isActive) {
    for (AAIActor* actor : World::FindAll<AAIActor>()) {
        actor->SetPlayAI(isActive);
        if (!isActive) actor->PlayAnim("Idle", WrapMode::Loop);
    }
}

Routine TheaterManager::Cor_TutoStart() {
    constexpr int TutorialStageID = 100001;

    UIDialog::Instance().SetDisableClick(true);
    AGoddessActor* goddess = GameSceneManager::Instance().goddessActor;
    for (const int line : Invitation) {
        SimpleConversation(Camera::Main(), goddess, LocalPlayer::LocaleManager().GetLocaleString(line));
        // Each line is read for its time from when she is seen saying it, as she flies in after the hero.
        for (float waited = 0; goddess && waited < LongestBubbleWait && !BubbleOf(goddess->actorIdx);
             waited += Time::Delta())
            co_await NextFrame();
        co_await Seconds(InvitationLineTime);
    }

    const TStage* tutorial = LocalPlayer::TableManager().stageData[TutorialStageID];
    if (!tutorial) {
        UIDialog::Instance().SetDisableClick(false);
        co_return;
    }
    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    LocalPlayer::Account().lastEquipWeaponID = play.unitData->weaponData->weaponTable->id;
    play.loadStageID = TutorialStageID;
    LocalPlayer::LocalData().SaveAccountData();
    GameSceneManager::Instance().LoadScene(tutorial->mapScene);
}

Routine TheaterManager::Cor_CheckBossAdventTheater() {
    const TStage* stage = GameSceneManager::Instance().stageTable;
    if (const TUnit* boss = StageTools::FindBossUnit(*stage))
        co_await modelDialog->Cor_BossAdvent(LocalPlayer::LocaleManager().GetLocaleString(boss->unitName));

    for (const auto& scene : BossScenes) {
        if (scene.stageID != stage->id) continue;
        SetModelDialog(GroupLines(scene.groupID), true, [this] { EndBossDialog(); });
        co_return;
    }
    EndBossDialog();
}

void TheaterManager::EndBossDialog() {
    GameSceneManager::Instance().OnBossStageStart();
}
