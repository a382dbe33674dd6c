#include "stages/tutorial/GameSceneTutoManager.h"

#include <numeric>
#include <utility>

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/combat/SkillData.h"
#include "data/dialog/UIDialog.h"
#include "data/services/LocaleManager.h"
#include "data/services/SoundManager.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "stages/theater/TheaterManager.h"
#include "stages/tutorial/TutoMonsterBuilder.h"
#include "stages/tutorial/TutorialMovePortal.h"

REGISTER_COMPONENT(GameSceneTutoManager)

namespace {

constexpr int FirstGroupID = 200000;  // step n begins with group 200000 + n - 1, for steps 1 to 4
constexpr float GoddessDistance = 10;
constexpr int LeaveQuestionID = 954000;

// The goddess's lines are text rows in a run from FirstLineID on, step after step.
constexpr int FirstLineID = 954100;
constexpr int StepLineCounts[] = {3, 6, 7, 7, 4, 5, 5};
constexpr float FirstStepLineTime = 2, LineTime = 2.5f;  // after each line but a step's last
// Once she has taught the over skill, a skill let go before its gauge filled is met with how to charge it; once she has
// taught the chain, a skill started with no charge of its own and none chained from a charged one is met with how to
// chain. Either goes as soon as the player does what it asks.
constexpr int ChargeHintID = 954137, ChainHintID = 954138;

bool IsStep(int inStep) {
    return inStep >= 1 && inStep <= GameSceneTutoManager::StepCount;
}

void PlayOpenSound() {
    SoundManager::Instance().PlaySound("Get_6", 1);
}

}  // namespace

void GameSceneTutoManager::SetInitStage() {
    lobbyBtn->onClick = [this] { OnLobbyBtn(); };
    for (const Ref<TutorialMovePortal>& portal : movePortal) portal->Object().Hide();
    if (goddessSpeaker) goddessOwnPlace = goddessSpeaker->LocalPosition();

    MakeHero();
    MakeMonster();
    MakeGodness();

    tutoStep = 1;
    OpenPortalEnter(1);
    PlayStepConversation();

    SetUI();
    PlayStageMusic();
    FollowHero();
}

void GameSceneTutoManager::MakeHero() {
    CreateHero();
    ApplyCarriedCondition();
    ShowUpHero();
    FollowHero();
}

void GameSceneTutoManager::MakeMonster() {
    for (const Ref<TutoMonsterBuilder>& builder : totuMonsters) builder->CreateMonster();
}

void GameSceneTutoManager::MakeGodness() {
    GameSceneManager::MakeGodness(heroActor->Position() - heroActor->Object().Forward() * GoddessDistance);
}

void GameSceneTutoManager::OpenPortalEnter(int inPortal) {
    if (inPortal < 1 || inPortal > std::ssize(movePortal)) return;
    movePortal[inPortal - 1]->Object().Show();
}

void GameSceneTutoManager::PlayStepConversation() {
    // The last step's bubbles stop first: a conversation that has no lines ends, and starts the new ones, at once.
    // The one she is saying goes with them, or it would hang over the new conversation's speakers.
    StopRoutine(&GameSceneTutoManager::Cor_TutoDialog);
    // The yards beyond the first hold foes, who stand by while she talks, and so does the hero, whom a stick held
    // through the portal would walk on into them. The first yard has none, and he shows up in it as she begins.
    TheaterManager& theater = TheaterManager::Instance();
    theater.EndBubbles();
    if (tutoStep > 1) theater.HoldStage();
    if (goddessSpeaker) {
        const auto place = goddessTalkPlaces.find(tutoStep);
        goddessSpeaker->SetLocalPosition(place != goddessTalkPlaces.end() ? place->second : goddessOwnPlace);
    }
    theater.SetModelDialog(TheaterManager::GroupLines(FirstGroupID + tutoStep - 1), true,
                           [this] { StartTutoDialog(); });
}

void GameSceneTutoManager::StartTutoDialog() {
    if (!IsStep(tutoStep)) return;
    if (tutoStep > 1) StopRoutine(&GameSceneTutoManager::Cor_TutoDialog);
    StartRoutine(&GameSceneTutoManager::Cor_TutoDialog, tutoStep);
}

Routine GameSceneTutoManager::Cor_TutoDialog(int inStep) {
    constexpr float FirstDelay = 1, LaterDelay = 0.5f;
    if (!IsStep(inStep)) co_return;
    co_await Seconds(inStep == 1 ? FirstDelay : LaterDelay);

    const int first = FirstLineID + std::accumulate(StepLineCounts, StepLineCounts + inStep - 1, 0);
    const int count = StepLineCounts[inStep - 1];
    for (int line = 0; line < count; ++line) {
        TheaterManager::Instance().SimpleConversation(Camera::Main(), goddessActor,
                                                      LocalPlayer::LocaleManager().GetLocaleString(first + line));
        if (line + 1 < count) co_await Seconds(inStep == 1 ? FirstStepLineTime : LineTime);
    }
    taughtStep = inStep;
}

void GameSceneTutoManager::OnMoveHero(const Vec3& inPos) {
    GameSceneManager::OnMoveHero(inPos);
    heroActor->MoveEnforcePos(inPos);
    goddessActor->Object().SetPosition(heroActor->Position() - heroActor->Object().Forward() * GoddessDistance);
    FollowHero();  // the next yard lies far off: a camera that swung there would sweep the whole way

    switch (tutoStep) {
        case 1:
        case 2:
        case 3:
            ++tutoStep;
            PlayStepConversation();
            break;
        case 4:
            tutoStep = 5;
            StopRoutine(&GameSceneTutoManager::Cor_TutoDialog);
            StartRoutine(&GameSceneTutoManager::Cor_TutoDialog, tutoStep);
            break;
        case 5:
        case 6:
            ++tutoStep;
            StartTutoDialog();
            break;
        default: break;
    }
}

void GameSceneTutoManager::StartSkill(AUnitActor* inActor, const std::shared_ptr<GameStruct::SkillData>& inSkill) {
    GameSceneManager::StartSkill(inActor, inSkill);
    if (tutoStep == 2 && !movePortal[1]->Object().IsActive()) {
        PlayOpenSound();
        OpenPortalEnter(2);
    } else if (tutoStep == 3 && inSkill && inSkill->skillUpCount >= 1) {
        PlayOpenSound();
        OpenPortalEnter(3);
        TakeDownReminder();
    } else if (IsLessonUnmet(inActor, inSkill, 3)) {
        SayAgainWhatOpensTheWay(ChargeHintID);
    } else if (IsLessonUnmet(inActor, inSkill, 4)) {
        SayAgainWhatOpensTheWay(ChainHintID);
    }
}

// Her lesson in the yard is over and the way on still shut, and the hero swings or starts a skill that can neither open
// it nor begin what does: a player who only tapped his skills, or swung his weapon, is told again what does. A charged
// skill is the chain's first half, and a skill chained from one carries its charge on.
bool GameSceneTutoManager::IsLessonUnmet(const AUnitActor* inActor,
                                         const std::shared_ptr<GameStruct::SkillData>& inSkill, int inStep) const {
    return tutoStep == inStep && taughtStep == inStep && inActor == heroActor.Get() && inSkill &&
           (inSkill->skillType == GameDefine::SkillType::Skill ||
            inSkill->skillType == GameDefine::SkillType::Normal) &&
           inSkill->skillUpCount == 0 && !movePortal[inStep - 1]->Object().IsActive();
}

void GameSceneTutoManager::SayAgainWhatOpensTheWay(int inLineID) {
    TheaterManager::Instance().SimpleConversation(Camera::Main(), goddessActor,
                                                  LocalPlayer::LocaleManager().GetLocaleString(inLineID));
    isReminding = true;
}

void GameSceneTutoManager::TakeDownReminder() {
    // Her lesson is over by then: from the reminder on, it is all she says in the yard until the way opens.
    if (std::exchange(isReminding, false)) TheaterManager::Instance().EndBubbleOf(goddessActor->actorIdx);
}

void GameSceneTutoManager::ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState) {
    GameSceneManager::ShowActorState(inActor, inState);
    if (inState != GameDefine::StateHudType::ChainSkill || tutoStep != 4) return;
    PlayOpenSound();
    for (int portal = 4; portal <= PortalCount; ++portal) OpenPortalEnter(portal);
    TakeDownReminder();
}

void GameSceneTutoManager::OnDieActor(AActorBase* inActor) {
    GameSceneManager::OnDieActor(inActor);
    if (inActor->actorType != GameDefine::EActorType::Hero) MakeDropItem(*inActor);
}

void GameSceneTutoManager::OnLobbyBtn() {
    UIDialog::Instance().ShowOkCancelMessage(LeaveQuestionID, [this] { OnConfirmBtn(); });
}

void GameSceneTutoManager::OnConfirmBtn() {
    Social::LogAppEvent("TUTOSTEP", {{"STEP", std::to_string(tutoStep)}});
    Analytics::LogEvent("TUTO_END", "TUTOSTEP", tutoStep);
    LoadScene("World");
}
