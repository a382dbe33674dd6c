#include <gtest/gtest.h>

#include <limits>

#include "data/records/AccountData.h"
#include "engine/core/Time.h"
#include "ui/lobby/dungeon/TicketClock.h"

namespace {

constexpr int64_t Now = 639'000'000'000'000'000;  // a day in 2025
constexpr int64_t Minute = Clock::TicksPerMinute;
constexpr int64_t Period = 10 * Minute;

AccountData Holding(int inTickets, int64_t inStampAgo) {
    AccountData account;
    account.ticketCount = inTickets;
    account.lastUpTicketTimeTick = Now - inStampAgo;
    return account;
}

/// The lobby's catch-up: as many calls as it takes, at most one per ticket up to the cap.
int CatchUp(AccountData& ioAccount) {
    int added = 0;
    for (int i = 0; i < GameDefine::maxTicketCount && TicketClock::AddDueTicket(ioAccount, Now); ++i) ++added;
    return added;
}

}  // namespace

TEST(TicketClock, GivesOneTicketPerFullPeriodUpToTheCap) {
    const struct {
        int held;
        int64_t away;
        int expected;
    } cases[] = {
        // Exactly one period is not yet a ticket; tickets bought above the cap are kept.
        {0, Period, 0},        {0, Period + 1, 1},     {0, 185 * Minute, 18},
        {19, 25 * Minute, 20}, {20, 100 * Minute, 20}, {25, 100 * Minute, 25},
    };
    for (const auto& [held, away, expected] : cases) {
        AccountData account = Holding(held, away);
        CatchUp(account);
        EXPECT_EQ(account.ticketCount, expected) << held << " held, " << away / Minute << " minutes away";
    }
}

TEST(TicketClock, KeepsTheRestOfThePeriodBelowTheCapAndRestartsAtIt) {
    AccountData account = Holding(0, 185 * Minute);
    CatchUp(account);
    EXPECT_EQ(account.lastUpTicketTimeTick, Now - 5 * Minute);
    EXPECT_EQ(TicketClock::TimeText(account, Now), "05:00");

    account = Holding(19, 25 * Minute);
    EXPECT_TRUE(TicketClock::AddDueTicket(account, Now));
    EXPECT_EQ(account.lastUpTicketTimeTick, Now);
    EXPECT_FALSE(TicketClock::AddDueTicket(account, Now + 3 * Period));
    EXPECT_EQ(TicketClock::TimeText(account, Now), "00:00");
    EXPECT_EQ(TicketClock::CountText(account), "20/20");
}

TEST(TicketClock, TakesAClockSetBackOrYearsAheadWithoutOverflow) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max(), Min = std::numeric_limits<int64_t>::min();

    // Set back: nothing is due until the clock passes the stamp again, and the wait shows as a clock would.
    AccountData account = Holding(3, -(60 + 7) * Minute);
    EXPECT_FALSE(TicketClock::AddDueTicket(account, Now));
    EXPECT_EQ(TicketClock::TimeText(account, Now), "17:00");
    EXPECT_EQ(account.ticketCount, 3);

    // Years ahead: the catch-up fills up and the clock starts again from now.
    account = Holding(0, 0);
    const int64_t yearsLater = Now + 30 * 365 * 24 * 60 * Minute;
    for (int i = 0; i < GameDefine::maxTicketCount; ++i) TicketClock::AddDueTicket(account, yearsLater);
    EXPECT_EQ(account.ticketCount, GameDefine::maxTicketCount);
    EXPECT_EQ(account.lastUpTicketTimeTick, yearsLater);

    // Stamps at the ends of the range, as a damaged save may hold them.
    for (const int64_t stamp : {Min, Max, Min + 1}) {
        for (const int64_t now : {Min, int64_t{0}, Now, Max}) {
            AccountData odd = Holding(0, 0);
            odd.lastUpTicketTimeTick = stamp;
            TicketClock::AddDueTicket(odd, now);
            EXPECT_GE(odd.ticketCount, 0);
            EXPECT_EQ(TicketClock::TimeText(odd, now).size(), 5u) << stamp << " " << now;
            EXPECT_EQ(TicketClock::Elapsed(stamp, now) >= 0, now >= stamp);
        }
    }
}
