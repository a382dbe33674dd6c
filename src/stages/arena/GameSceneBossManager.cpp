/*
 * Runs a boss stage from set-up to its end. SetInitStage creates the boss before the hero, because
 * placing the hero ends in WatchBoss, which needs to know whether there is a boss to frame.
 * OnBossStageEnter shuts the gate, switches the actors off and plays the advent; OnBossStageStart
 * gives control back. Deaths arrive through OnDieActor: the hero's brings a taunt, the boss's
 * clears the field and leads to the next portal or the dungeon's clear. A stage without a boss
 * unit leaves bossActor null, so its users test it first.
 */
#include "stages/arena/GameSceneBossManager.h"

#include <utility>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/colliders/AttackManage.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Tween.h"
#include "stages/InGameCamera.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "stages/arena/BossWall.h"
#include "stages/objects/NextStagePortal.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(GameSceneBossManager)

namespace {

constexpr float PortalRiseTime = 2;

// A stage with no row here gets no taunt.
constexpr struct {
    int stageID;
    const char* toFighter;
    const char* toGuardian;  // for a hero with more guard seals than combat seals
} Taunts[] = {
    {10000, "맞은 적도 없이 커서 제대로 된 녀석은 본적이 없어!", "그런 어른은 내가 수정시켜 주겠어!"},
    {10001, "넌 여기로 돌아오지 못할거야", "널 항상 응원할게."},
    {10002, "너무 간단해서 하품이 나는군", "강한자만이 살아남고 약한놈은 죽을뿐이다"},
};

void SetHittable(AActorBase& ioActor, bool isHittable) {
    if (Collider* body = ioActor.Object().Get<Collider>()) body->SetEnabled(isHittable);
}

}  // namespace

void GameSceneBossManager::SetInitStage() {
    nextStagePortal->Object().Hide();
    CreateBoss();
    SetHero();
    SetUI();
    PlayStageMusic();
}

void GameSceneBossManager::CreateBoss() {
    const TUnit* unit = StageTools::FindBossUnit(*stageTable);
    if (!unit) return;

    bossActor = StageBuilder::Instance().CreateMonsterActor(bossStartPos->Position(), unit->id);
    bossActor->Object().SetLocalRotation(bossStartPos->LocalRotation());
    bossActor->SetPlayAI(true);
    // The boss's AI already runs, but his body collider stays off until OnBossStageEnter, so he
    // cannot be hit through it before the advent.
    SetHittable(*bossActor, false);
    Log::Info("보스 만듬");
}

void GameSceneBossManager::SetHero() {
    CreateHero();
    heroActor->Object().SetPosition(heroStartPos->Position());
    heroActor->Object().SetRotation(heroStartPos->Rotation());
    ApplyCarriedCondition();
    ShowUpHero();
    WatchBoss();
}

void GameSceneBossManager::WatchBoss() {
    if (bossActor)
        inGameCamera->SetBossCamera(heroActor->Object(), bossActor->Object());
    else
        FollowHero();
}

void GameSceneBossManager::OnBossStageEnter() {
    if (bossWall) bossWall->OpenBossWall(false);
    TheaterManager::SetEnableActor(false);
    // The advent plays as a cut-scene: no controls, bars or marks over the faces in the close-up.
    ingameUIManager->DrawBattleScreen(false);
    inGameCamera->SetBossShowCamera();
    if (bossActor) {
        bossActor->FacePoint(heroActor->Position());  // it may have wandered off facing anywhere
        SetHittable(*bossActor, true);
    }
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::BossAdvent);
    if (bossActor) ingameUIManager->ShowBossMeter(bossActor);
}

void GameSceneBossManager::OnBossStageStart() {
    TheaterManager::SetEnableActor(true);
    ingameUIManager->DrawBattleScreen(true);
    WatchBoss();
}

void GameSceneBossManager::OnTalkSpeakersChanged() {
    if (!bossActor) return;
    const bool isInTalk = TheaterManager::Instance().IsInTalk(*bossActor);
    // exchange stores the new state and returns the old one, so only a change gets past here. A
    // repeated call during the talk would otherwise save the shrunken zero scale as bossBodyScale,
    // and the boss would stay invisible afterwards.
    if (isInTalk == std::exchange(isBossInTalk, isInTalk)) return;
    // Only his body shrinks away: he keeps his place, his idle clip and his meter meanwhile.
    SceneObject& body = *bossActor->bodyTransform;
    if (isInTalk) bossBodyScale = body.LocalScale();
    body.SetLocalScale(isInTalk ? Vec3{0} : bossBodyScale);
}

void GameSceneBossManager::OnDieActor(AActorBase* inActor) {
    GameSceneManager::OnDieActor(inActor);
    if (inActor->actorType == GameDefine::EActorType::Hero) Taunt();
    if (inActor->actorType == GameDefine::EActorType::Boss) OnDieBoss(*inActor);
}

void GameSceneBossManager::Taunt() {
    if (!bossActor || bossActor->IsDie()) return;
    const auto& level = LocalPlayer::GamePlayInfo().dungeonData->mindStoneLevel;
    // A tie counts as fighter: levels 3 and 3 pick toFighter, 3 and 4 pick toGuardian.
    const bool isGuardian = level[GameDefine::MindStone::Red] < level[GameDefine::MindStone::Blue];
    for (const auto& [stageID, toFighter, toGuardian] : Taunts)
        if (stageID == stageTable->id)
            TheaterManager::Instance().SimpleConversation(Camera::Main(), bossActor,
                                                          isGuardian ? toGuardian : toFighter);
}

void GameSceneBossManager::OnDieBoss(const AActorBase& inBoss) {
    // The drop is made while the boss is still in play, since DeactiveScene below takes him back
    // with the other monsters.
    MakeDropItem(inBoss);
    if (bossWall) bossWall->OpenBossWall(true);
    StageBuilder::Instance().DeactiveScene();
    // The fight is over: no foe's blow is still to come, nor a mark of one on the ground.
    AttackManage::Instance().DeactiveFoesAttacks();
    EffectManager::Instance().DeactiveWarnings(nullptr);
    // A hero that fell first has lost the run: the boss's fall opens no portal and counts no clear.
    if (heroActor->IsDie()) return;

    // A nextStageID of zero marks the dungeon's last stage.
    if (stageTable->nextStageID != 0)
        OpenNextStage();
    else
        ClearDungeon();
}

void GameSceneBossManager::OpenNextStage() {
    FollowHero();

    SceneObject& portal = nextStagePortal->Object();
    portal.Show();
    // Flat drops the height, so the portal moves from where the scene keeps it to local height
    // zero.
    Tween::Position(portal, Flat(portal.LocalPosition()), PortalRiseTime);

    // The whole of Hp() is healed, not just what is missing, and the UI is given the same number.
    const int fullHp = heroActor->unitStat.Hp();
    heroActor->TakeHeal(fullHp);
    EffectManager::Instance().CreateEffectOnWorldPos("MagicPillarBlastYellow", heroActor->Position(), 4);

    // emplace reports true only for a new entry, so the account is saved on the first win over
    // this stage and not on repeats.
    if (LocalPlayer::Account().bossClearTheater.emplace(stageTable->id, true).second)
        LocalPlayer::LocalData().SaveAccountData();

    ingameUIManager->Heal(heroActor, fullHp);
    EffectManager::Instance().CreateEffectOnChild("HealGreen", heroActor->centerTransform, 1.5f);
    SoundManager::Instance().PlaySound("Boss_Death", 1);
}

void GameSceneBossManager::ClearDungeon() {
    AccountData& account = LocalPlayer::Account();
    const int dungeonID = LocalPlayer::GamePlayInfo().dungeonData->clearStageID;

    // Holds only the first time this dungeon is cleared, as emplace leaves an existing entry
    // alone. Dungeon 3 would send FIRSTCLEAR3 twice, once with the hero level and once with the
    // fail count.
    if (account.stageClearData.emplace(dungeonID, 1).second) {
        ReportDungeonEvent("GAME_CLEAR_FIRST");
        const auto failures = account.stageFailCount.find(dungeonID);
        // A dungeon without an entry counts as 0 failures; find does not add one.
        const int failCount = failures == account.stageFailCount.end() ? 0 : failures->second;
        const std::string event = "FIRSTCLEAR" + std::to_string(dungeonID);
        Social::LogAppEvent(event, {{"HEROLEVEL", std::to_string(StaticFunction::GetHeroGrowthLevel())}});
        Social::LogAppEvent(event, {{"FAILCOUNT", std::to_string(failCount)}});
    }
    ReportDungeonEvent("GAME_CLEAR");

    Preferences::SetInt("StageID", dungeonID);
    disableBackKey = true;
    // Nothing still in the air may hurt the hero before the victory is taken.
    heroActor->isImmune = true;
    heroActor->ChangeAiState("Win");
}
