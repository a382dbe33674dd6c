/*
 * Keeps the ticket count and countdown labels in step with the account and grants tickets as they
 * fall due. SetInit starts a routine that first catches up, then calls UpdateTicket about once a
 * second.
 */
#include "ui/lobby/dungeon/UIWorldDungeonWalletWindow.h"

#include "data/GameDefine.h"
#include "data/LocalPlayer.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "ui/lobby/dungeon/TicketClock.h"

REGISTER_COMPONENT(UIWorldDungeonWalletWindow)

void UIWorldDungeonWalletWindow::SetInit() {
    StartRoutine(&UIWorldDungeonWalletWindow::Cor_CheckTicket);
    UpdateTicket();
}

bool UIWorldDungeonWalletWindow::UpdateTicket() {
    AccountData& account = LocalPlayer::Account();
    const int64_t now = Clock::NowTicks();
    timeLabel->SetText(TicketClock::TimeText(account, now));
    countLabel->SetText(TicketClock::CountText(account));
    // The labels are already drawn when no ticket is due. After a grant both are out of date and
    // are set again: below the cap the countdown restarts at the full UpTicketTime.
    if (!TicketClock::AddDueTicket(account, now)) return false;

    countLabel->SetText(TicketClock::CountText(account));
    timeLabel->SetText(account.ticketCount >= GameDefine::maxTicketCount
                           ? TicketClock::TimeText(account, now)
                           : TicketClock::RemainText(GameDefine::UpTicketTime));
    return true;
}

Routine UIWorldDungeonWalletWindow::Cor_CheckTicket() {
    // Catching up on the time away: enough calls to go from none to the cap.
    for (int i = 0; i < GameDefine::maxTicketCount && UpdateTicket(); ++i) {
    }
    for (;;) {
        UpdateTicket();
        co_await Seconds(1);
    }
}
