#include "ui/ingame/result/UIIngameResult.h"

#include "ui/ingame/result/UIInGameResultFail.h"
#include "ui/ingame/result/UIInGameResultSuccess.h"

REGISTER_COMPONENT(UIIngameResult)

void UIIngameResult::SetInit() {
    failResult->SetInit();
    successResult->SetInit();
}

void UIIngameResult::ShowClear() {
    successResult->ShowSuccess();
}

void UIIngameResult::ShowFail() {
    failResult->ShowFail();
}
