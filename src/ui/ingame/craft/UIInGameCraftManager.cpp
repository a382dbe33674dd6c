/*
 * Opens the craft panel on craft stages only and lets its button switch the hero's AI controller.
 * SetInit binds the button and starts in automatic mode without changing the controller.
 */
#include "ui/ingame/craft/UIInGameCraftManager.h"

#include "actors/AHeroActor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Tween.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/craft/UIInGameMonsterCraft.h"

REGISTER_COMPONENT(UIInGameCraftManager)

void UIInGameCraftManager::SetInit() {
    ParkWindow(*root);
    if (StageKind() != GameDefine::StageType::Craft) return;

    root->Show();
    monsterCraft->SetInit();
    autoButton->onClick = [this] { OnAutoBtn(); };
    curType = Type::Auto;  // as the stage has set the hero up
    trObject->SetEnabled(true);
}

void UIInGameCraftManager::UpdateCraftInform() {
    monsterCraft->UpdateMonsterInform();
}

void UIInGameCraftManager::OnAutoBtn() {
    // Flipped first, as the controller and the spin both follow from the new mode.
    curType = curType == Type::Auto ? Type::Normal : Type::Auto;
    StageHero().ChangeAIController(curType == Type::Auto ? "CraftHero" : "Hero_Leader");
    trObject->SetEnabled(curType == Type::Auto);
}
