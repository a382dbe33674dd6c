/*
 * Runs the choice at a mind stone in two steps. ShowMindStoneHud keeps the stone and puts up the
 * open button; OnOpenStoneBtn swaps that button for the panel and fills in levels and gains. The
 * card buttons set curSelect, and OnSelectBtn turns it into a dropped item and breaks the stone.
 * ShowMindStoneHud has to come first, since the drop is placed by the stone it stored. The levels
 * are only read here, from the run's mindStoneLevel.
 */
#include "ui/ingame/stones/UIInGameMindStoneHud.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "stages/objects/InGameMindStone.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/map/UIInGameMapHud.h"

REGISTER_COMPONENT(UIInGameMindStoneHud)

namespace {

using enum GameDefine::MindStone;

constexpr int CombatStoneItemID = 5;
constexpr int GuardStoneItemID = 6;
constexpr float StoneDropHeight = 3;

int StoneLevel(GameDefine::MindStone inKind) {
    return LocalPlayer::Run().mindStoneLevel[inKind];
}

bool IsAtCap(GameDefine::MindStone inKind) {
    return StoneLevel(inKind) >= GameDefine::MaxMindStoneLevel;
}

/// Tells the player when the kind cannot rise.
bool RefusesLevel(GameDefine::MindStone inKind) {
    if (IsAtCap(inKind)) UIDialog::Instance().ShowSlideMessage("더이상 레벨을 높일 수 없습니다");
    return IsAtCap(inKind);
}

/// What the next level adds to one factor, to a tenth of a percent.
void ShowGain(Label& ioLabel, GameDefine::MindStone inKind, float TMindStone::*inFactor) {
    // At the cap there is no next level to compare with, so the label keeps its text;
    // OnOpenStoneBtn switches on the kind's max mark.
    if (IsAtCap(inKind)) return;
    const auto factorAt = [&](int inLevel) {
        // A level without a row counts as 0, so the step up from it shows the next level's whole
        // factor.
        const TMindStone* row = LocalPlayer::TableManager().mindStoneData.GetTable(inLevel);
        return row ? row->*inFactor : 0;
    };
    const float gain = factorAt(StoneLevel(inKind) + 1) - factorAt(StoneLevel(inKind));
    // A gain of 0.0254 becomes 25.4, is rounded to 25 and shows as 2.5 percent.
    ioLabel.SetText(fmt::format("+{}%", Text::FromFloat(static_cast<float>(RoundToInt(gain * 1000)) * 0.1f)));
}

}  // namespace

void UIInGameMindStoneHud::SetInit() {
    const auto choose = [this](GameDefine::MindStone inKind) {
        // The handler runs long after choose has returned, so it holds its own copy of the kind. A
        // kind at its cap leaves the earlier choice standing.
        return [this, inKind] {
            if (!RefusesLevel(inKind)) Choose(inKind);
        };
    };
    combatSelectButton->onClick = choose(Red);
    guardSelectButton->onClick = choose(Blue);
    selectButton->onClick = [this] { OnSelectBtn(); };
    openStoneButton->onClick = [this] { OnOpenStoneBtn(); };
    closeButton->onClickEvent = [this] { DeactvieMindStoneHud(); };
    DeactvieMindStoneHud();
}

void UIInGameMindStoneHud::ShowMindStoneHud(InGameMindStone* inMindStoneObject) {
    // While the panel is open the call is dropped: the button stays down, and the stored stone
    // remains the one the panel was opened for.
    if (root->IsActive()) return;
    SoundManager::Instance().PlaySound("UI/Inven_1");
    openStoneButton->Object().Show();
    mindStoneObject = inMindStoneObject;
}

void UIInGameMindStoneHud::DeactvieMindStoneHud() {
    ParkWindow(*root);
    openStoneButton->Object().Hide();
}

void UIInGameMindStoneHud::OnOpenStoneBtn() {
    // The panel stands over the stage, not over the big map: the map gives the stage back, as its corner button would.
    if (UIInGameMapHud* map = World::Find<UIInGameMapHud>()) map->ShowSmall();
    root->Show();
    // The panel takes the button's place: every way of closing it leaves the button down as well.
    openStoneButton->Object().Hide();
    maxLevelMark_1->SetActive(IsAtCap(Red));
    maxLevelMark_2->SetActive(IsAtCap(Blue));
    ShowGain(*combatAttackPer, Red, &TMindStone::combatAttackPer);
    ShowGain(*combatDefencePer, Red, &TMindStone::combatArmorPer);
    ShowGain(*combatHpPer, Red, &TMindStone::combatHpPer);
    ShowGain(*guardAttackPer, Blue, &TMindStone::guardAttackPer);
    ShowGain(*guardDefencePer, Blue, &TMindStone::guardArmorPer);
    ShowGain(*guardHpPer, Blue, &TMindStone::guardHpPer);
    // The number passed on is the stored level plus one: a stored 2 goes out as 3.
    combatLevel->SetText(LevelText(StoneLevel(Red) + 1));
    gaurdLevel->SetText(LevelText(StoneLevel(Blue) + 1));
    Choose(Red);
}

void UIInGameMindStoneHud::Choose(GameDefine::MindStone inKind) {
    curSelect = inKind;
    MoveMark(*selectMark, inKind == Red ? *combatSelectButton : *guardSelectButton);
}

void UIInGameMindStoneHud::OnSelectBtn() {
    // Tested again because OnOpenStoneBtn selects Red without asking whether it is at its cap.
    if (RefusesLevel(curSelect)) return;
    // The level rises when the hero picks this up.
    const auto drop = StaticFunction::ItemIDToDropItemData(curSelect == Red ? CombatStoneItemID : GuardStoneItemID);
    // The stone's position is read before BreakStone is called on it.
    UIInGameManager::Instance().ShowDropItem(drop, mindStoneObject->Object().Position() + Axis::Up * StoneDropHeight);
    mindStoneObject->BreakStone();
    DeactvieMindStoneHud();
}
