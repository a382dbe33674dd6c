/*
 * Opens the panel only for the hero, at an unbroken stone with no fight near. OnFirstFrame raises
 * the figure, the volume and isActie together, and BreakStone takes all three down.
 */
#include "stages/objects/StageStone.h"

#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"

REGISTER_COMPONENT(StageStone)

void StageStone::OnFirstFrame() {
    stoneObject->Show();
    SetArmed(true);
    isActie = true;
}

void StageStone::OnEnter(Collider& inOther) {
    if (!isActie) return;
    if (IsFightNear()) {
        UIDialog::Instance().ShowInGameSlideMessage("주변에 적이 있어 동작할 수 없습니다");
        WaitForPeace(inOther);
    } else if (IsHero(inOther))
        OpenPanel();
}

void StageStone::BreakStone() {
    stoneObject->Hide();
    EffectManager::Instance().CreateEffectOnWorldPos("MagicNovaYellow", stoneObject->Position(), 5);
    SetArmed(false);
    isActie = false;
}
