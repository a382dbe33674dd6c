/*
 * Passes reports of the fight and the run to the panels that show them, and adds up the run's
 * damage on the way. SetInit comes first: it finds the stage's camera, shows and sets up the
 * panels and joins the back key's list, which DeactiveUI leaves again. Reports about a unit mostly
 * branch on whether it is the hero, to the ally or the enemy side, while numbers, state words and
 * buff notices go through pools shared by both. A video's reward waits in adsCallBack until the
 * video completes.
 */
#include "ui/ingame/UIInGameManager.h"

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "actors/drops/DropItemObjectPool.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/combat/DropItemData.h"
#include "data/dialog/UIDialog.h"
#include "data/services/BackKeyManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameEnemyHud.h"
#include "ui/ingame/bars/UIInGameBossMeterHud.h"
#include "ui/ingame/controls/UIInGamePotion.h"
#include "ui/ingame/controls/UIInGameSkillHud.h"
#include "ui/ingame/craft/UIInGameCraftManager.h"
#include "ui/ingame/floating/UIDamageHudPool.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/map/UIInGameMapHud.h"
#include "ui/ingame/notices/UIInGameHeroInform.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/notices/UIInGameStageName.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"
#include "ui/ingame/pause/UIInGamePause.h"
#include "ui/ingame/result/UIIngameResult.h"
#include "ui/ingame/shop/UIInGameShop.h"
#include "ui/ingame/stones/UIInGameMindStoneHud.h"

REGISTER_COMPONENT(UIInGameManager)

namespace {

constexpr float HurtShakeAmount = 1;
constexpr float HurtShakeTime = 0.1f;

}  // namespace

// A main camera must exist by now, as it is dereferenced below. The panels are shown before their
// set-up, since a result window may have left them inactive.
void UIInGameManager::SetInit() {
    gameCamera = Camera::Main();
    ShowBattleHud(true);
    allyHud->SetInit(*gameCamera, *uiCamera, StageHero());
    enemyHud->SetInit();
    damageHud->SetInit();
    resultWindow->SetInit();
    pauseWindow->SetInit(StageHero());
    dropItemPool->SetInit();
    craftManager->SetInit();
    mapHud->SetInit();
    ingameShop->SetInit();
    mindStoneHud->SetInit();
    buffInstancePool->SetInit();
    itemPool->SetInit();
    statePool->SetInit();
    stageName->SetInit();
    // Assigned rather than added, so setting up again for the next stage still leaves one handler.
    pauseButton->onClick = [this] { OnPauseBtn(); };

    if (!VideoAds::IsRuntimeStarted()) VideoAds::StartRuntime();
    // A reward left pending from an earlier stage must not be paid out in this one.
    adsCallBack = nullptr;
    Object().KeepAcrossScenes();
    BackKeyManager::Instance().PushPopup(this);
}

// The pause, result and craft windows, the drops and the stage name are not in the list and keep
// whatever state they have.
void UIInGameManager::ShowBattleHud(bool inIsShown) {
    for (Component* hud :
         std::initializer_list<Component*>{allyHud, enemyHud, damageHud, mapHud, ingameShop, mindStoneHud, pauseButton,
                                           itemPool, statePool, buffInstancePool})
        hud->Object().SetActive(inIsShown);
}

// Switching the camera leaves the panels' own active state alone, so what ShowBattleHud put away
// is still away when the picture returns.
void UIInGameManager::DrawBattleScreen(bool isDrawn) {
    uiCamera->SetEnabled(isDrawn);
}

void UIInGameManager::DrawFightControls(bool isDrawn) {
    if (allyHud) allyHud->DrawControls(isDrawn);  // it may go first as the game closes
}

// Leaves the back key's list first, so that a hidden hub no longer answers the key, then empties
// the pools so that nothing of this stage is still out when the hub is next shown.
void UIInGameManager::DeactiveUI() {
    BackKeyManager::Instance().RemovePopup(this);
    damageHud->DeactiveUI();
    itemPool->DeactiveUI();
    statePool->DeactiveUI();
    enemyHud->DeactiveUI();
    dropItemPool->DeactivePool();
    buffInstancePool->DeactiveAllSlot();
    Object().Hide();
}

// The order of the tests matters: while the key is locked ShowSmall is not called, so the big map
// stays open. With the big map open, the first press shrinks it and is used up; the second pauses.
void UIInGameManager::BackKeyResponse() {
    // The big map lies over the stage as a window does: the back key shuts it first, and pauses only from the stage.
    if (!IsBackKeyLocked() && !mapHud->ShowSmall()) OnPauseBtn();
}

void UIInGameManager::OnPauseBtn() {
    pauseWindow->ShowPauseWIndow();
}

// The reward is dropped before leaving, so a video that ends later cannot run a callback made for
// this stage.
void UIInGameManager::OnLobbyBtn() {
    adsCallBack = nullptr;
    GameSceneManager::Instance().LoadScene("World");
}

void UIInGameManager::ShowADS(std::function<void()> inCallBack) {
    const bool isReady = VideoAds::IsReady();
    Log::Info("Show ADS : {}", isReady);
    if (!isReady) {
        UIDialog::Instance().ShowSlideMessage("광고를 시청 할 수 없습니다. 인터넷 연결을 확인해주세요");
        return;
    }

    // Stored only past the readiness check, so a refused request leaves no reward of its own
    // waiting.
    if (inCallBack) adsCallBack = std::move(inCallBack);
    // The callback holds a Ref and tests it, because the hub may be gone by the time the video
    // ends.
    VideoAds::Show(
        [hub = Ref<UIInGameManager>(this)] {
            if (hub) hub->RewardedAdCompletedHandler();
        },
        RewardedAdSkippedHandler);
}

void UIInGameManager::RewardedAdCompletedHandler() {
    // The field is emptied before the reward runs, so the same reward cannot run twice, and a
    // reward that asks for another video can store its own callback without losing it.
    Fire(std::exchange(adsCallBack, nullptr));
    Log::Info("Rewarded ad has completed. The user should be rewarded now.");
}

void UIInGameManager::RewardedAdSkippedHandler() {
    Log::Info("Rewarded ad was skipped. The user should NOT be rewarded.");
}

// The floating bars read health from the actor, not from inDamage, so the hit must be taken off
// before it is reported. Hits of 30 and 12 on the hero raise reciveDamageCount by 2 and
// reciveDamage by 42; a hit of 50 on a foe adds 50 to attackDamage alone. Amounts are added as
// given, even where they exceed the health that was left.
void UIInGameManager::DamageHit(AUnitActor* inTarget, int inDamage, GameDefine::Damage inDamageType) {
    DungeonData& run = LocalPlayer::Run();
    if (inTarget->IsHero()) {
        allyHud->UpdateHp(*inTarget);
        GameSceneManager::Instance().ShakeCamera(HurtShakeAmount, HurtShakeTime);
        ++run.reciveDamageCount;
        run.reciveDamage += inDamage;
    } else {
        enemyHud->UpdateHp(*inTarget);
        run.attackDamage += inDamage;
    }
    damageHud->CreateDamageHud(*inTarget, inDamage, inDamageType);
}

// A healed foe gets the floating number alone; his bar is not told from here.
void UIInGameManager::Heal(AUnitActor* inActor, int inHeal) {
    if (inActor->IsHero()) allyHud->UpdateHp(*inActor);
    damageHud->CreateHealHud(*inActor, inHeal);
}

// An actor that never had a bar may be passed too: the pool looks for one and does nothing when it
// finds none.
void UIInGameManager::DieActor(AActorBase* inActor) {
    if (inActor->actorType != GameDefine::EActorType::Hero) enemyHud->TargetDie(*inActor);
}

void UIInGameManager::StartSkill(AUnitActor* inActor, const SkillPtr& inSkill) {
    if (inActor->IsHero()) allyHud->StartSkill(*inSkill);
}

void UIInGameManager::SkillBuildUp(int inSkillID, float inCharge) {
    allyHud->skillHud->SkillBuildUp(inSkillID, inCharge);
}

void UIInGameManager::EnableSkillHud(GameDefine::EnableSkillHudType inType) {
    allyHud->skillHud->EnableSkillHud(inType);
}

// The buff goes to the row at the unit's bar and to a floating notice. The notice is raised even
// for a foe that has no bar and so no row. EndBuff takes the same two ways.
void UIInGameManager::StartBuff(AUnitActor* inActor, GameDefine::Buff inBuff) {
    if (inActor->IsHero())
        allyHud->StartBuff(inBuff);
    else
        enemyHud->StartBuff(*inActor, inBuff);
    buffInstancePool->BuffStart(*inActor, inBuff);
}

void UIInGameManager::EndBuff(AUnitActor* inActor, GameDefine::Buff inBuff) {
    if (inActor->IsHero())
        allyHud->EndBuff(inBuff);
    else
        enemyHud->EndBuff(*inActor, inBuff);
    buffInstancePool->BuffEnd(*inActor, inBuff);
}

void UIInGameManager::ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState) {
    // A chain is shown twice: on the hero's panel, and as a word over the actor like other states.
    if (inState == GameDefine::StateHudType::ChainSkill) allyHud->ChainSkill();
    statePool->ShowStateHud(*inActor, StaticFunction::GetStateName(inState));
}

void UIInGameManager::ShowBossMeter(AActorBase* inBoss) {
    enemyHud->bossMeterHud->ShowBossMeter(*inBoss);
}

void UIInGameManager::ShowClear() {
    resultWindow->ShowClear();
}

void UIInGameManager::ShowFail() {
    resultWindow->ShowFail();
}

void UIInGameManager::ShowDropItem(const GameStruct::DropItemData& inDropItem, const Vec3& inPos) {
    dropItemPool->MakeDropItem(inDropItem, inPos);
}

void UIInGameManager::GetDropItem(const GameStruct::DropItemData& inDropItem) {
    itemPool->ShowItemGet(inDropItem);
}

void UIInGameManager::AddExp(int inAddExp, bool isLevelUp) {
    allyHud->AddExp(inAddExp, isLevelUp);
}

void UIInGameManager::ShowPassivePoint() {
    allyHud->ShowPassivePoint();
}

void UIInGameManager::UpdateWallet() {
    allyHud->UpdateWallet();
}

void UIInGameManager::UpdatePotion() {
    allyHud->potionHud->SetInform();
}

void UIInGameManager::UpdateHeroInform() {
    allyHud->UpdateHeroInform();
    allyHud->UpdateWallet();
}

void UIInGameManager::UpdateCraftInform() {
    craftManager->UpdateCraftInform();
}

void UIInGameManager::ShowShop(AActorBase* inMerchant) {
    ingameShop->ShowShop(inMerchant);
}

void UIInGameManager::CloseShop() {
    ingameShop->DeactiveShop();
}

void UIInGameManager::OpenMindStone(InGameMindStone* inStone) {
    mindStoneHud->ShowMindStoneHud(inStone);
}

void UIInGameManager::CloseMindStone() {
    mindStoneHud->DeactvieMindStoneHud();
}

void UIInGameManager::OpenBuffStone(InGameBuffStone* inStone) {
    allyHud->ShowBuffStone(inStone);
}

void UIInGameManager::CloseBuffStone() {
    allyHud->CloseBuffStone();
}

// A panel that is gone counts as closed. The buff stone is not asked about, though
// PutAwayStageWindows closes it as well.
bool UIInGameManager::IsStageWindowOpen() const {
    return (ingameShop && ingameShop->IsOpen()) || (mindStoneHud && mindStoneHud->IsOpen());
}

// Health bars, drops and buff notices are not touched here.
void UIInGameManager::PutAwayFightNotices() {
    allyHud->HeroInform()->Passives().PutAwayPassiveTaken();
    itemPool->PutAway();
    UIDialog::Instance().PutAwayStageBanners();
    // The numbers and words over the actors, on the stage's clock, would never fade under the talk.
    damageHud->DeactiveUI();
    statePool->DeactiveUI();
}

void UIInGameManager::PutAwayStageWindows() {
    ingameShop->DeactiveShop(false);
    mindStoneHud->DeactvieMindStoneHud();
    allyHud->CloseBuffStone();
    // The result is ignored: the small map is wanted whether or not the big one was open.
    mapHud->ShowSmall();
}
