#pragma once

#include <functional>

#include "actors/combat/ActorSkillBase.h"
#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "data/combat/DropItemData.h"
#include "data/services/BackKeyManager.h"

class AActorBase;
class AUnitActor;
class Button;
class Camera;
class DropItemObjectPool;
class InGameBuffStone;
class InGameMindStone;
class UIDamageHudPool;
class UIInGameAllyHud;
class UIInGameBuffInstancePool;
class UIInGameCraftManager;
class UIInGameEnemyHud;
class UIInGameItemGetPool;
class UIInGameMapHud;
class UIInGameMindStoneHud;
class UIInGamePause;
class UIInGameShop;
class UIInGameStageName;
class UIInGameStateHudPool;
class UIIngameResult;

/// The battle screen's hub: sets every panel up for each stage, and passes each report to the panel that shows it.
class UIInGameManager final : public Singleton<UIInGameManager>, public IBackKeyPopUp {
public:
    void SetInit();
    /// The controls, bars, map and stage panels of the fight; a result window puts them away, a stage start brings
    /// them back.
    void ShowBattleHud(bool inIsShown);
    /// A cut-scene keeps the whole battle screen out of its picture; it goes on running unseen and untouchable.
    void DrawBattleScreen(bool isDrawn);
    /// A talk's close-up in a stage is seen without the fight's controls and the stone's button, from the frame it
    /// comes to the one it goes.
    void DrawFightControls(bool isDrawn);
    void DeactiveUI();

    void BackKeyResponse() override;
    void OnPauseBtn();
    void OnLobbyBtn();
    /// The reward runs only when the video is watched to its end.
    void ShowADS(std::function<void()> inCallBack);

    // The fight
    void DamageHit(AUnitActor* inTarget, int inDamage, GameDefine::Damage inDamageType);
    void Heal(AUnitActor* inActor, int inHeal);
    void DieActor(AActorBase* inActor);
    void StartSkill(AUnitActor* inActor, const SkillPtr& inSkill);
    void SkillBuildUp(int inSkillID, float inCharge);
    void EnableSkillHud(GameDefine::EnableSkillHudType inType);
    void StartBuff(AUnitActor* inActor, GameDefine::Buff inBuff);
    void EndBuff(AUnitActor* inActor, GameDefine::Buff inBuff);
    void ShowActorState(AActorBase* inActor, GameDefine::StateHudType inState);
    void ShowBossMeter(AActorBase* inBoss);
    void ShowClear();
    void ShowFail();

    // The run
    void ShowDropItem(const GameStruct::DropItemData& inDropItem, const Vec3& inPos);
    void GetDropItem(const GameStruct::DropItemData& inDropItem);
    void AddExp(int inAddExp, bool isLevelUp);
    void ShowPassivePoint();
    void UpdateWallet();
    void UpdatePotion();
    void UpdateHeroInform();
    void UpdateCraftInform();

    // What the hero stands at
    void ShowShop(AActorBase* inMerchant);
    void CloseShop();
    void OpenMindStone(InGameMindStone* inStone);
    void CloseMindStone();
    void OpenBuffStone(InGameBuffStone* inStone);
    void CloseBuffStone();
    /// The hero has fallen: the merchant's and the stones' windows and buttons go, and the big map gives way to the
    /// small one, so that nothing stays open to be used over him.
    void PutAwayStageWindows();
    /// A talk that holds the stage still begins: the notices of the fight, which count the stage's time, would stand
    /// over it until it ends, and go with what they told.
    void PutAwayFightNotices();
    /// The merchant's window or the seal stone's panel is open over the stage.
    bool IsStageWindowOpen() const;

    Ref<Camera> uiCamera;
    Ref<Camera> gameCamera;
    Ref<UIInGameCraftManager> craftManager;
    Ref<UIInGameAllyHud> allyHud;
    Ref<UIInGameEnemyHud> enemyHud;
    Ref<UIIngameResult> resultWindow;
    Ref<DropItemObjectPool> dropItemPool;

    UIInGameBuffInstancePool* BuffNotices() const { return buffInstancePool.Get(); }
    const UIInGameItemGetPool* Loot() const { return itemPool.Get(); }

private:
    void RewardedAdCompletedHandler();
    static void RewardedAdSkippedHandler();

    Ref<UIDamageHudPool> damageHud;
    Ref<UIInGamePause> pauseWindow;
    Ref<UIInGameItemGetPool> itemPool;
    Ref<UIInGameStateHudPool> statePool;
    Ref<UIInGameMapHud> mapHud;
    Ref<UIInGameShop> ingameShop;
    Ref<UIInGameMindStoneHud> mindStoneHud;
    Ref<UIInGameStageName> stageName;
    Ref<UIInGameBuffInstancePool> buffInstancePool;
    Ref<Button> pauseButton;
    std::function<void()> adsCallBack;  // the reward of the video being shown

    COMPONENT(UIInGameManager, Component, uiCamera, craftManager, allyHud, enemyHud, damageHud, resultWindow,
              pauseWindow, itemPool, statePool, dropItemPool, mapHud, ingameShop, mindStoneHud, stageName,
              buffInstancePool, pauseButton)
};
