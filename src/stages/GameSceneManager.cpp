/*
 * Carries a playable scene from its first frame to the load of the next. The start routine waits
 * for the player data, fills the stage row and then calls the stage kind's set-up, which puts
 * together the shared steps below it. From then on actors report deaths, drops and portals here,
 * and the results go to the battle screen and to the run's data in LocalPlayer, which also carries
 * the hero's condition into the next stage. The way out stops every routine of this component
 * before it fades, empties the pools and loads.
 */
#include "stages/GameSceneManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/BulletTimer.h"
#include "actors/drops/DropItemObject.h"
#include "actors/drops/DropItemObjectPool.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "engine/platform/Services.h"
#include "stages/InGameCamera.h"
#include "stages/StageBuilder.h"
#include "stages/StageTools.h"
#include "ui/ingame/UIInGameManager.h"
#include "voxel/model/AccManager.h"

REGISTER_COMPONENT(GameSceneManager)

namespace {

using GameDefine::EActorType;

constexpr float BackKeyLockTime = 2;
constexpr float PortalTime = 1;
constexpr float FadeOutTime = 0.3f;

/// The place of a victim's experience in TStage::monsterExps.
size_t ExpRank(EActorType inType) {
    // The rank may lie beyond the end of a short experience list, so BookKill checks it against
    // the size.
    if (inType == EActorType::Boss) return 2;
    return inType == EActorType::Elite || inType == EActorType::Curse ? 1 : 0;
}

}  // namespace

void GameSceneManager::OnFirstFrame() {
    StartRoutine(&GameSceneManager::Cor_Start);
}

Routine GameSceneManager::Cor_Start() {
    // Locked through the whole start-up, as the stage row and the hero are not there yet.
    disableBackKey = true;
    co_await LocalPlayer::Instance().Cor_InitGame();
    EnsureInGameUI();

    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    stageTable = LocalPlayer::TableManager().stageData[play.loadStageID];
    // A row with index 0 leaves clearStageID as it was, so failures and analytics events are still
    // booked under the index set before.
    if (stageTable && stageTable->stageIndex != 0) play.dungeonData->clearStageID = stageTable->stageIndex;
    play.dungeonData->isInGameBuff = false;

    // Needs stageTable filled in, since steps such as PlayStageMusic read it without a test. It
    // runs before the fade-in, so the stage is built by the time the picture clears.
    SetInitStage();
    UIDialog::Instance().Fade(true);
    UpdateHitSound();

    co_await Seconds(BackKeyLockTime);
    // The hero may have fallen during the wait. BookHeroDeath has then locked the key, and a plain
    // false here would open it again.
    disableBackKey = heroActor && heroActor->IsDie();
}

void GameSceneManager::EnsureInGameUI() {
    if (UIInGameManager::IsInit()) return;
    StageTools::Spawn("UIPrefab/UIInGameManager", Vec3{0}).Show();
    UIInGameManager::Instance();  // from now on it is known, and can be reached while hidden
}

// Must run before the first death or drop: OnDieActor, MakeDropItem and GetItem use the screen
// without a test, while StartSkill and ShowActorState do nothing until it is set.
void GameSceneManager::SetUI() {
    ingameUIManager = &UIInGameManager::Instance();
    ingameUIManager->Object().Show();
    ingameUIManager->SetInit();
}

void GameSceneManager::PlayStageMusic() const {
    SoundManager::Instance().PlayBgm(stageTable->bgm, true, MusicVolume);
}

// The scene must already hold a hero object, as the result of the search is used at once. The
// steps below that touch the hero need this one first.
void GameSceneManager::CreateHero() {
    heroActor = World::Find<AHeroActor>();
    StageBuilder::Instance().CreateStageHero(*heroActor);
}

void GameSceneManager::ApplyCarriedCondition() {
    const GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    // Goes first, so that the carried values are written over whatever it sets.
    heroActor->UpdateStat();
    // A carried 0 means that there are no hit points to restore, and the hero keeps his own.
    // Stamina has no such mark: 0 is taken over as 0.
    if (play.currentHp != 0) heroActor->CurrentHp() = play.currentHp;
    heroActor->unitSkill->currentStemina = play.currentStemina;
}

void GameSceneManager::ShowUpHero() {
    heroActor->SetPlayAI(true);
    heroActor->ChangeAiState("ShowUp");
}

void GameSceneManager::FollowHero() {
    inGameCamera->SetBaiscCamera(heroActor->Object(), true);
}

void GameSceneManager::MakeGodness(const Vec3& inPos) {
    goddessActor = StageTools::Spawn("Character/Goddess", inPos).Get<AGoddessActor>();
    goddessActor->DialogActorInit();
}

void GameSceneManager::UpdateHitSound() {
    const auto& level = LocalPlayer::GamePlayInfo().dungeonData->mindStoneLevel;
    // A tie goes to Red: levels 3 and 3 give Hit_5, while Blue 4 against Red 3 gives Hit_3. The
    // name is kept until the next call, so a change of levels needs one.
    hitSoundName = level[GameDefine::MindStone::Blue] > level[GameDefine::MindStone::Red] ? "Hit_3" : "Hit_5";
}

void GameSceneManager::UpdateHeroStat() {
    if (heroActor) heroActor->UpdateStat();
}

void GameSceneManager::ShakeCamera(float inAmount, float inDuration) {
    // The camera is optional in this and the next two methods; without one the request is dropped.
    if (inGameCamera) inGameCamera->ShakeCamera(inAmount, inDuration);
}

void GameSceneManager::ZoomCamera(float inZoom, float inSpeed) {
    if (inGameCamera) inGameCamera->ChangeZoom(inZoom, inSpeed);
}

void GameSceneManager::SetWinCamera() {
    if (inGameCamera) inGameCamera->SetWinCamera();
}

void GameSceneManager::OnMoveHero(const Vec3&) {
    SoundManager::Instance().PlaySound("Ice_4", 1);
}

void GameSceneManager::StartSkill(AUnitActor* inActor, const std::shared_ptr<GameStruct::SkillData>& inSkill) {
    if (ingameUIManager) ingameUIManager->StartSkill(inActor, inSkill);
}

void GameSceneManager::ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState) {
    if (ingameUIManager) ingameUIManager->ShowActorState(inActor, inState);
}

void GameSceneManager::OnDieActor(AActorBase* inActor) {
    ingameUIManager->DieActor(inActor);
    // Whatever is not the hero is booked as a kill, with its heal, experience and counts.
    if (inActor->actorType == EActorType::Hero)
        BookHeroDeath();
    else
        BookKill(*inActor);
}

void GameSceneManager::BookHeroDeath() {
    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    disableBackKey = true;
    play.isRevive = true;
    // Counted under the same number that ReportDungeonEvent puts into its label, so the two agree.
    ++LocalPlayer::Account().stageFailCount[play.dungeonData->clearStageID];
    ReportDungeonEvent("GAME_FAIL");
}

void GameSceneManager::BookKill(const AActorBase& inVictim) {
    DungeonData& run = *LocalPlayer::GamePlayInfo().dungeonData;
    // Given for each kill, also at the highest level, where the experience below is skipped.
    heroActor->TakeHeal(heroActor->unitStat.passiveDeathHeal);

    if (run.heroLevel < GameDefine::MaxHeroLevel) {
        const size_t rank = ExpRank(inVictim.actorType);
        // A list shorter than the rank gives nothing: with two entries, a boss of rank 2 is worth
        // 0.
        const int exp = rank < stageTable->monsterExps.size() ? stageTable->monsterExps[rank] : 0;
        int shownExp = 0;
        // AddExp fills in shownExp, and the screen is given that amount rather than the raw one.
        const bool isLevelUp = run.AddExp(exp, shownExp);
        if (isLevelUp) {
            EffectManager::Instance().CreateEffectOnWorldPos("ConfettiBlastRainbow",
                                                             heroActor->hudTransform->Position(), 6);
            SoundManager::Instance().PlaySound("LevelUp_1", 1);
        }
        ingameUIManager->AddExp(shownExp, isLevelUp);
    }

    // Victims without a unit row or with category 0 are left out here but still counted below, so
    // deadMonsterCount can exceed the sum of the categories.
    if (inVictim.unitTable && inVictim.unitTable->category != 0) ++run.unitKillDic[inVictim.unitTable->category];
    ++run.deadMonsterCount;
}

void GameSceneManager::ReportDungeonEvent(const std::string& inName) {
    const int dungeonID = LocalPlayer::GamePlayInfo().dungeonData->clearStageID;
    Analytics::LogEvent(inName, "STAGE_" + std::to_string(dungeonID), StaticFunction::GetHeroGrowthLevel());
}

void GameSceneManager::MakeDropItem(const AActorBase& inMonster) {
    // Draws from the list first and hands the outcome to the overload that drops every ID it is
    // given.
    const auto roll = [&](const std::vector<int>& inDropIDs) {
        MakeDropItem(StaticFunction::GetDropItemIDs(inDropIDs), inMonster.Position());
    };
    switch (inMonster.actorType) {
        case EActorType::Monster: return roll(stageTable->normalDropItemList);
        case EActorType::Elite:
        // Curse shares the elite list, just as it shares the elite rank in ExpRank.
        case EActorType::Curse: return roll(stageTable->eliteDropItemList);
        case EActorType::Boss: return roll(stageTable->bossDropItemList);
        default: return;
    }
}

void GameSceneManager::MakeDropItem(const std::vector<int>& inDropIDs, const Vec3& inPos) {
    for (const int dropID : inDropIDs) MakeDropItem(dropID, inPos);
}

void GameSceneManager::MakeDropItem(int inDropID, const Vec3& inPos) {
    const TDropItem* row = LocalPlayer::TableManager().dropItemData[inDropID];
    // An ID without a row drops nothing, and the rest of a list still goes on.
    if (!row) return;
    GameStruct::DropItemData drop = StaticFunction::ItemIDToDropItemData(row->itemID);
    drop.itemAmount = row->ItemAmount;
    ingameUIManager->ShowDropItem(drop, inPos);
}

void GameSceneManager::GetItem(DropItemObject* inDrop) {
    // The object goes back to its pool last, because both calls before that read its dropItemData.
    LocalPlayer::GamePlayInfo().dungeonData->GetDungeonDropItem(inDrop->dropItemData);
    ingameUIManager->GetDropItem(inDrop->dropItemData);
    ingameUIManager->dropItemPool->DeactiveDropItemObject(*inDrop);
}

void GameSceneManager::EnterNextStagePortal(SceneObject& inPortal) {
    if (heroActor->IsDie()) return;
    heroActor->FacePoint(inPortal.Position());
    heroActor->ChangeAiState("EnterPotal");

    // The hero's values are put into the run's data, where the next scene's Cor_Start finds the
    // stage ID and ApplyCarriedCondition the rest.
    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    play.loadStageID = stageTable->nextStageID;
    play.currentHp = heroActor->CurrentHp();
    play.currentStemina = heroActor->unitSkill->currentStemina;
    // Restarted rather than started, so that a second touch during the wait does not lead to two
    // loads.
    RestartRoutine(&GameSceneManager::Cor_MoveNextStage);
}

Routine GameSceneManager::Cor_MoveNextStage() {
    co_await Seconds(PortalTime);
    if (heroActor->IsDie()) co_return;  // struck down on the threshold: the fail window has the last word
    if (const TStage* next = LocalPlayer::TableManager().stageData[LocalPlayer::GamePlayInfo().loadStageID])
        LoadScene(next->mapScene);
}

void GameSceneManager::LoadScene(const std::string& inSceneName) {
    std::string sceneName = inSceneName;  // the caller may be one of the routines that stop here
    // Also ends Cor_Start, whose late unlock could otherwise undo the lock below, and a Cor_Load
    // already under way, so that the last scene asked for wins.
    StopAllRoutines();
    disableBackKey = true;  // a pause window opened now would hold the fade-out for ever
    StartRoutine(&GameSceneManager::Cor_Load, std::move(sceneName));
}

Routine GameSceneManager::Cor_Load(std::string inSceneName) {
    UIDialog::Instance().Fade(false);
    co_await Seconds(FadeOutTime);
    co_await EndOfFrame();  // so that nothing is taken from a pool between here and the load

    // No wait may be put between here and the load: another routine could then take an object from
    // a pool that has just been emptied.
    AccManager::Instance().DeactiveAccObject();
    AttackManage::Instance().DeactiveAttackObject();
    EffectManager::Instance().DeactiveEffectList();
    StageBuilder::Instance().DeactiveScene();
    SoundManager::Instance().DeactiveSound();
    UIInGameManager::Instance().DeactiveUI();
    LocalPlayer::ResourceManager().LoadScene(inSceneName);
}
