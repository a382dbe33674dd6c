#include "stages/tutorial/GameSceneTutoManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/combat/SkillData.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "stages/InGameCamera.h"
#include "stages/StageBuilder.h"
#include "stages/theater/TheaterManager.h"
#include "stages/tutorial/TutoMonsterBuilder.h"
#include "stages/tutorial/TutorialMovePortal.h"

REGISTER_COMPONENT(GameSceneTutoManager)

namespace {

constexpr int FirstGroupID = 200000;  // step n begins with group 200000 + n - 1, for steps 1 to 4
constexpr int LastStepWithConversation = 4;
constexpr float GoddessDistance = 10;
constexpr int LeaveQuestionID = 954000;

struct BubbleLine {
    const char* text;
    float wait;  // after the bubble; the last line of a step ends it
};

constexpr BubbleLine Step1[] = {
    {"어서와.", 2},
    {"뭐든 처음이 중요하니\n하나하나 알려줄게", 2},
    {"먼저 [FCFF00]이동키[-]를 이용해서\n포탈로 이동해보자", 0},
};
constexpr BubbleLine Step2[] = {
    {"[FCFF00]공격과 회피[-]에 대해서\n연습해볼거야", 2.5f}, {"[FCFF00]일반공격[-]은\n스테미너와 쿨타임이 없어.", 2.5f},
    {"[FCFF00]회피[-]는\n무적판정이 있으니", 2.5f},          {"위기상황에서 잘 이용하면 좋아", 2.5f},
    {"[FCFF00]스킬[-]은 강력한 한방을 줄 수 있지만", 2.5f},  {"스테미너가 필요하니 잘 사용해야돼", 0},
};
constexpr BubbleLine Step3[] = {
    {"[FCFF00]오버스킬[-]에 대해서 배워볼거야", 2.5f},
    {"스킬의 강력한 공격을", 2.5f},
    {"증폭시킬 수 있는\n방법을 알려줄게", 2.5f},
    {"[FCFF00]스킬버튼을 누르고 있으면[-]", 2.5f},
    {"게이지가 찰거야", 2.5f},
    {"2단계까지 모을 수 있어", 2.5f},
    {"한번 해볼까", 0},
};
constexpr BubbleLine Step4[] = {
    {"[FCFF00]체인스킬[-]을 배워보자", 2.5f},
    {"체인스킬은\n[FCFF00]오버스킬이 나가고 있을때", 2.5f},
    {"[FCFF00]다른 스킬을 눌러서\n발동[-]시킬 수 있어", 2.5f},
    {"오버스킬수치를 이어나갈 수 있고", 2.5f},
    {"딜레이도 없앨 수 있으니", 2.5f},
    {"스킬 순서와 특징을 조합해", 2.5f},
    {"더 강력한 데미지를 줄 수 있어", 0},
};
constexpr BubbleLine Step5[] = {
    {"[FCFF00]몬스터를 죽이면 경험치와 큐브[-]를 얻게되지", 2.5f},
    {"큐브는 상점에서 이용할 수 있지만", 2.5f},
    {"[FCFF00]패시브[-]를 투자하는데도 쓰이게 돼", 2.5f},
    {"원하는 전투스타일대로 올려보자", 0},
};
constexpr BubbleLine Step6[] = {
    {"던전에서는 [FCFF00]무기와 스킬[-]을 얻을 수 있어", 2.5f},
    {"무기마다 공격방법이 다르고", 2.5f},
    {"스킬마다 특징이 다 달라", 2.5f},
    {"[FCFF00]가방[-]을 열어보면 바꿀 수 있으니", 2.5f},
    {"언제든 교체할 수 있어", 0},
};
constexpr BubbleLine Step7[] = {
    {"수고했어", 2.5f},
    {"기본적인 설명은 끝났어", 2.5f},
    {"더 자세한 부분은", 2.5f},
    {"[FCFF00][?][-] 을 눌러서 보면 될거야", 0},
};

constexpr std::span<const BubbleLine> StepBubbles[] = {Step1, Step2, Step3, Step4, Step5, Step6, Step7};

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
    StopRoutine(&GameSceneTutoManager::Cor_TutoDialog);
    TheaterManager::Instance().SetModelDialog(TheaterManager::GroupLines(FirstGroupID + tutoStep - 1), true,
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

    const std::span<const BubbleLine> lines = StepBubbles[inStep - 1];
    for (size_t line = 0; line < lines.size(); ++line) {
        TheaterManager::Instance().SimpleConversation(Camera::Main(), goddessActor, lines[line].text);
        if (line + 1 < lines.size()) co_await Seconds(lines[line].wait);
    }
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
    }
}

void GameSceneTutoManager::ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState) {
    GameSceneManager::ShowActorState(inActor, inState);
    if (inState != GameDefine::StateHudType::ChainSkill || tutoStep != 4) return;
    PlayOpenSound();
    for (int portal = 4; portal <= PortalCount; ++portal) OpenPortalEnter(portal);
}

void GameSceneTutoManager::OnLobbyBtn() {
    UIDialog::Instance().ShowOkCancelMessage(LeaveQuestionID, [this] { OnConfirmBtn(); });
}

void GameSceneTutoManager::OnConfirmBtn() {
    Social::LogAppEvent("TUTOSTEP", {{"STEP", std::to_string(tutoStep)}});
    Analytics::LogEvent("TUTO_END", "TUTOSTEP", tutoStep);
    LoadScene("World");
}
