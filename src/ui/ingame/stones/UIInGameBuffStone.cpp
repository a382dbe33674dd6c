/*
 * Offers a video button at a buff stone and counts down the buff that watching grants.
 * ShowBuffButton stores the stone, a press goes through OnBuffAds to OnEndAds, and that breaks the
 * stone and restarts Cor_StartBuff. The coroutine raises the run's isInGameBuff flag when it
 * starts and lowers it after the last second.
 */
#include "ui/ingame/stones/UIInGameBuffStone.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/objects/InGameBuffStone.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIInGameBuffStone)

void UIInGameBuffStone::SetInit() {
    buffRoot->Hide();
    StopRoutine(&UIInGameBuffStone::Cor_StartBuff);
    buffButton->onClick = [this] { OnBuffAds(); };
    CloseBuffButton();
}

void UIInGameBuffStone::ShowBuffButton(InGameBuffStone* inBuffStone) {
    buffStone = inBuffStone;
    buffButton->Object().Show();
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::BuffStone);
}

void UIInGameBuffStone::CloseBuffButton() {
    buffButton->Object().Hide();
}

void UIInGameBuffStone::DrawButton(bool isDrawn) {
    buffButton->Object().Get<Widget>()->SetAlpha(isDrawn ? 1 : 0);
}

void UIInGameBuffStone::OnBuffAds() {
    UIInGameManager::Instance().ShowADS([this] { OnEndAds(); });
}

void UIInGameBuffStone::OnEndAds() {
    UIDialog::Instance().ShowSlideMessage("버프를 획득하였습니다");
    if (buffStone) buffStone->BreakStone();
    CloseBuffButton();
    // Restarted, so that a second stone during a running buff begins a full countdown again.
    RestartRoutine(&UIInGameBuffStone::Cor_StartBuff);
}

Routine UIInGameBuffStone::Cor_StartBuff() {
    constexpr int TotalSeconds = GameDefine::InGameBuffTime / Clock::TicksPerSecond;
    buffRoot->Show();
    LocalPlayer::Run().isInGameBuff = true;
    // With a total of 90 the label goes from 1:29 down to 0:0, each value standing for a second,
    // which makes 90 in all.
    for (int left = TotalSeconds - 1; left >= 0; --left) {
        buffTimeLabel->SetText(fmt::format("{}:{}", left / 60, left % 60));
        // Without the cast the integer division would give 0 on every pass.
        buffTImeBar->fillAmount = static_cast<float>(left) / TotalSeconds;
        co_await Seconds(1);
    }
    buffRoot->Hide();
    LocalPlayer::Run().isInGameBuff = false;
}
