/*
 * Brings the tool up in one coroutine: the hero is hidden until Cor_InitGame has finished, is then
 * set up from a fixed unit and weapon, and goes to the tool's window last, once complete.
 */
#include "tools/action/ActionToolManager.h"

#include "actors/AHeroActor.h"
#include "actors/body/MovementBase.h"
#include "data/LocalPlayer.h"
#include "tools/action/UIActionToolManager.h"

REGISTER_COMPONENT(ActionToolManager)

namespace {

constexpr int ToolUnitID = 1;
constexpr int ToolWeaponID = 109;

}  // namespace

void ActionToolManager::OnFirstFrame() {
    StartRoutine(&ActionToolManager::Cor_Start);
}

Routine ActionToolManager::Cor_Start() {
    // Set before Cor_InitGame starts, so that the flag already holds while it runs.
    LocalPlayer::isActionTool = true;
    actor->Object().Hide();
    co_await LocalPlayer::Instance().Cor_InitGame();

    const auto unit = std::make_shared<UnitData>(ToolUnitID);
    unit->weaponData = std::make_shared<WeaponData>(ToolWeaponID, false, false);
    actor->Object().Show();
    actor->Init();
    actor->Init_UnitSetting(unit);
    actor->After_UnitSetting();
    actor->actorType = GameDefine::EActorType::Boss;
    actor->SetPlayAI(false);
    actor->MyMovement()->MoveAgent()->SetEnabled(true);
    animToolManager->SetInit(actor);
}
