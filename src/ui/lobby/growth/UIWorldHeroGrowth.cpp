/*
 * Sells hero growth levels on two separate tracks, one paid in cubes and one in stones, and
 * announces each purchase with a popup. A slot caches the next level and price of both tracks in
 * UpdateSlot, and its click handlers pay from that cache through PayForLevel. After a purchase the
 * slot reloads itself, then tells the list, which redraws the wallet, recolours the prices of its
 * slots and restarts the popup. The account in LocalPlayer is the shared state, so UpdateSlot has
 * to run before ShowAffordable whenever levels may have changed.
 */
#include "ui/lobby/growth/UIWorldHeroGrowth.h"

#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIHeroGrowthInfo.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/shop/UIWorldShop.h"

REGISTER_COMPONENT(UIWorldHeroGrowthSlot)
REGISTER_COMPONENT(UIWorldHeroGrowth)

namespace {

constexpr float PopupLinger = 2;  // seconds that the level-up popup stays after its clip
constexpr Color PayableColor = Color::Hex(0xffffff);
constexpr Color TooDearColor = Color::Hex(0xff7a7a);
constexpr int MaxLevelText = 951040;      // "최대 레벨입니다"
constexpr int TooFewCubesText = 951041;   // "큐브가 부족합니다"
constexpr int TooFewStonesText = 951042;  // "조각이 부족합니다"

std::string NextLevelText(int inLevel) {
    return fmt::format("LV.{}", inLevel);
}

}  // namespace

void UIWorldHeroGrowthSlot::SetInit(const THeroGrowth& inGrowthTable, UIWorldHeroGrowth& inEventSender) {
    // Only the address is kept, so the table row has to outlive the slot.
    growthTable = &inGrowthTable;
    eventSender = &inEventSender;
    growthImg->SetSprite(growthTable->imgName);
    cubeButton->onClick = [this] { OnClickBtn_Cube(); };
    stoneButton->onClick = [this] { OnClickBtn_Stone(); };
    UpdateSlot();
}

// Reloads both tracks from the account. The tracks share maxLevel and levelUpValue but have their
// own levels and prices. With maxLevel 10, an owned level of 9 gives next level 10 and loads its
// price; an owned level of 10 gives 11, which skips the lookup and turns on the max mark. The
// skipped price fields keep their former values, so they mean nothing at the top level.
void UIWorldHeroGrowthSlot::UpdateSlot() {
    const GameDefine::GrowthType type = growthTable->growthType;
    const AccountData& account = LocalPlayer::Account();
    maxLevel = growthTable->maxLevel;
    nameLabel->SetText(LocaleText(growthTable->growthName));
    descLabel->SetText(LocaleText(growthTable->growthDescDesc));
    nextCubeLevel = account.cubeGrowthLevel[type] + 1;
    nextStoneLevel = account.stoneGrowthLevel[type] + 1;

    if (nextCubeLevel <= maxLevel) {
        const GrowthNeedCube& price = growthTable->levelUpNeedCube.at(nextCubeLevel);
        needCubeType = price.cubeType;
        // Any type other than SilverCube counts as gold, here and where the wallet is picked.
        cubeImg->SetSprite(needCubeType == GameDefine::ItemType::SilverCube ? "CubeSilver" : "CubeGold");
        needCubeCount = price.cubeCount;
        cubeLevelLabel->SetText(NextLevelText(nextCubeLevel));
        cubeNeedLabel->SetText(CountText(needCubeCount));
        cubeValueLabel->SetText(
            StaticFunction::GetHeroGrowthValueText(type, growthTable->levelUpValue.at(nextCubeLevel)));
    }
    if (nextStoneLevel <= maxLevel) {
        needStoneCount = growthTable->levelUpNeedStone.at(nextStoneLevel);
        stoneLevelLabel->SetText(NextLevelText(nextStoneLevel));
        stoneNeedLabel->SetText(CountText(needStoneCount));
        stoneValueLabel->SetText(
            StaticFunction::GetHeroGrowthValueText(type, growthTable->levelUpValue.at(nextStoneLevel)));
    }
    cubeMaxMark->SetActive(maxLevel < nextCubeLevel);
    stoneMaxMark->SetActive(maxLevel < nextStoneLevel);
}

void UIWorldHeroGrowthSlot::ShowAffordable() {
    const AccountData& account = LocalPlayer::Account();
    const int64_t cubes =
        needCubeType == GameDefine::ItemType::SilverCube ? account.silverCubeCount : account.goldCubeCount;
    // The comparison is strict, as in PayForLevel: a wallet of 50 still shows a price of 50 as
    // payable.
    cubeNeedLabel->color = cubes < needCubeCount ? TooDearColor : PayableColor;
    stoneNeedLabel->color = account.stoneCount < needStoneCount ? TooDearColor : PayableColor;
}

void UIWorldHeroGrowthSlot::OnClickBtn_Cube() {
    AccountData& account = LocalPlayer::Account();
    // A reference into the account, so the price that PayForLevel takes off leaves the real
    // balance. The choice of currency must match the one in ShowAffordable, or the colour would
    // speak for the wrong wallet.
    int64_t& wallet =
        needCubeType == GameDefine::ItemType::SilverCube ? account.silverCubeCount : account.goldCubeCount;
    // The level rises only after payment, and the increment comes first, so going from level 4
    // passes 5 on to the popup.
    if (PayForLevel(nextCubeLevel, wallet, needCubeCount, TooFewCubesText))
        OnLevelBought(++account.cubeGrowthLevel[growthTable->growthType]);
}

void UIWorldHeroGrowthSlot::OnClickBtn_Stone() {
    AccountData& account = LocalPlayer::Account();
    if (PayForLevel(nextStoneLevel, account.stoneCount, needStoneCount, TooFewStonesText))
        OnLevelBought(++account.stoneGrowthLevel[growthTable->growthType]);
}

bool UIWorldHeroGrowthSlot::PayForLevel(int inNextLevel, int64_t& ioWallet, int inPrice, int inTooFewText) const {
    // Tested before the wallet, because at the top level the cached price is out of date and a
    // message about too little money would mislead.
    if (maxLevel < inNextLevel) {
        UIDialog::Instance().ShowSlideMessage(MaxLevelText);
        return false;
    }
    if (ioWallet < inPrice) {  // exactly the price is enough
        UIDialog::Instance().ShowSlideMessage(inTooFewText);
        return false;
    }
    ioWallet -= inPrice;
    return true;
}

void UIWorldHeroGrowthSlot::OnLevelBought(int inLevel) {
    // Loads the next price before the list is told, since the list's UpdateWallet colours the
    // labels by the cached prices. The save comes last, when the account holds both the payment
    // and the new level.
    UpdateSlot();
    eventSender->OnLevelUpButton(*growthTable, inLevel);
    LocalPlayer::LocalData().SaveAccountData();
}

void UIWorldHeroGrowth::SetInit() {
    shopButton->onClick = [this] { OnShopBtn(); };
    levelUpRoot->Hide();
    slotPrefab->Hide();
    CreateList();
}

void UIWorldHeroGrowth::CreateList() {
    int place = 0;
    for (const auto& [type, row] : LocalPlayer::TableManager().growthData) {
        SceneObject& slot = StaticFunction::AddChild(*slotPrefab, grid->Object());
        slot.Show();
        slot.name = fmt::format("{:03}", ++place);
        auto& growthSlot = *slot.Get<UIWorldHeroGrowthSlot>();
        growthSlot.SetInit(*row, *this);
        // Keyed by growth type, so that UpdateList and UpdateWallet can reach the slots without
        // searching the grid.
        growthSlotList[type] = &growthSlot;
    }
    LayOutList(*grid, *scrollView);
}

void UIWorldHeroGrowth::ShowHeroGrowth() {
    // Ends a popup still lingering from an earlier visit together with its timer, so the screen
    // opens without it.
    StopRoutine(&UIWorldHeroGrowth::Cor_ShowLevelUpWindow);
    levelUpRoot->Hide();
    // Prices first, then the wallet, which compares the balances with those prices.
    UpdateList();
    UpdateWallet();
    heroGrowthInfo->SetInform();
    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor.Get())
        goddess->ShowHelpPage(GameDefine::HelpPage::HeroGrowth);
}

// The result tells the back key handler whether the press was used up here or should leave the
// screen.
bool UIWorldHeroGrowth::CloseGrowthInfo() {
    if (!heroGrowthInfo->IsOpen()) return false;
    heroGrowthInfo->OnDisableRoot();
    return true;
}

void UIWorldHeroGrowth::UpdateList() {
    for (const auto& [type, slot] : growthSlotList)
        if (slot) slot->UpdateSlot();
}

void UIWorldHeroGrowth::UpdateWallet() {
    const AccountData& account = LocalPlayer::Account();
    mySilverCubeLabel->SetText(CountText(account.silverCubeCount));
    myGoldCubeLabel->SetText(CountText(account.goldCubeCount));
    myStoneLabel->SetText(CountText(account.stoneCount));
    for (const auto& [type, slot] : growthSlotList)
        if (slot) slot->ShowAffordable();
}

void UIWorldHeroGrowth::OnShopBtn() {
    // The callback redraws balances and price colours only; it does not reread levels or prices.
    UIWorldManager::Instance().worldShop->ShowShop(GameDefine::ShopType::Cube, [this] { UpdateWallet(); });
}

void UIWorldHeroGrowth::OnLevelUpButton(const THeroGrowth& inGrowthTable, int inLevel) {
    levelUpImg->SetSprite(inGrowthTable.imgName);
    levelLabel->SetText(NextLevelText(inLevel));
    nameLabel->SetText(LocaleText(inGrowthTable.growthName));
    UpdateWallet();
    heroGrowthInfo->SetInform();
    SoundManager::Instance().PlaySound("LevelUp_2", 1);
    // A second purchase while the popup is up starts its time afresh, so the first timer cannot
    // cut the new popup short.
    RestartRoutine(&UIWorldHeroGrowth::Cor_ShowLevelUpWindow);
}

Routine UIWorldHeroGrowth::Cor_ShowLevelUpWindow() {
    Reshow(*levelUpRoot);
    const ClipPlayer* clipPlayer = levelUpRoot->Get<ClipPlayer>();
    // Without a player or a clip the length is 0 and the popup stays for PopupLinger alone; a clip
    // of 1.5 seconds gives 3.5 in all.
    const float clipLength = clipPlayer && clipPlayer->clip ? clipPlayer->clip->length : 0;
    co_await Seconds{clipLength + PopupLinger};
    levelUpRoot->Hide();
}
