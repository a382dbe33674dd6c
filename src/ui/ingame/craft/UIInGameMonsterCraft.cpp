/*
 * Spends the account's summons and silver cubes from the craft panel. Each purchase checks the
 * account, changes it, then redraws through UpdateMonsterInform, which also caches the table row
 * that prices the next level up.
 */
#include "ui/ingame/craft/UIInGameMonsterCraft.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIInGameMonsterCraft)

void UIInGameMonsterCraft::SetInit() {
    UpdateMonsterInform();
    lobbyButton->onClick = [] { GameSceneManager::Instance().LoadScene("World"); };
    levelUpButton->onClick = [this] { OnMonsterLevelUpBtn(); };
    summonButton->onClick = [this] { OnMonsterSummonBtn(); };
    root->Show();
}

void UIInGameMonsterCraft::UpdateMonsterInform() {
    const AccountData& account = LocalPlayer::Account();
    // The row of the present level holds the price of leaving it. Without a row the level-up
    // button is hidden, which keeps its handler from reading a null row.
    monsterLevelTable = LocalPlayer::TableManager().monsterLevelUpData[account.monsterLevel];
    monsterLevelLabel->SetText(fmt::format("Lv. {}", account.monsterLevel));
    remainSummonCountLabel->SetText(CountText(account.monsterSummonCount));
    if (monsterLevelTable) needCubeLabel->SetText(CountText(monsterLevelTable->needCube));
    levelUpButton->Object().SetActive(monsterLevelTable && account.monsterLevel < GameDefine::MaxMonsterLevel);
}

void UIInGameMonsterCraft::OnMonsterSummonBtn() {
    AccountData& account = LocalPlayer::Account();
    if (account.monsterSummonCount <= 0) return UIDialog::Instance().ShowSlideMessage("소환 몬스터가 부족합니다");

    // Unlike a level up, a summon doesn't save the account here.
    --account.monsterSummonCount;
    GameSceneManager::Instance().OnCraftMonsterSummon();
    UpdateMonsterInform();
}

void UIInGameMonsterCraft::OnMonsterLevelUpBtn() {
    AccountData& account = LocalPlayer::Account();
    if (account.monsterLevel >= GameDefine::MaxMonsterLevel)
        return UIDialog::Instance().ShowSlideMessage("몬스터의 레벨이 최대치입니다");
    if (account.silverCubeCount < monsterLevelTable->needCube)
        return UIDialog::Instance().ShowSlideMessage("레벨업에 필요한 큐브가 부족합니다");

    // Paid before the redraw, which moves the cached row on to the next level's price: 120 cubes
    // at a price of 100 leave 20.
    account.silverCubeCount -= monsterLevelTable->needCube;
    ++account.monsterLevel;
    // Bought with cubes, so kept at once, as the lobby keeps what it sells.
    LocalPlayer::LocalData().SaveAccountData();
    UpdateMonsterInform();
    // Told last, when the account already holds the new level.
    GameSceneManager::Instance().OnMonsterLevelUp();
}
