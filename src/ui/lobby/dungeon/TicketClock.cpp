/*
 * Works out ticket regrowth from the account's count and time stamp. The caller passes in the
 * present time, so nothing here reads a clock. AddDueTicket is the one function that changes the
 * account, by at most one ticket a call, so catching up on a long absence takes repeated calls
 * until it returns false.
 */
#include "ui/lobby/dungeon/TicketClock.h"

#include <fmt/core.h>

#include <limits>

#include "data/GameDefine.h"
#include "data/records/AccountData.h"
#include "engine/core/Time.h"

namespace TicketClock {

namespace {

constexpr int64_t Period = GameDefine::UpTicketTime;

int64_t SaturatedAdd(int64_t inA, int64_t inB) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(inA, inB, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of one tells which
    // end was passed.
    return inB > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

int64_t Elapsed(int64_t inStamp, int64_t inNow) {
    int64_t elapsed = 0;
    if (!__builtin_sub_overflow(inNow, inStamp, &elapsed)) return elapsed;
    return inNow > inStamp ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

bool AddDueTicket(AccountData& ioAccount, int64_t inNow) {
    if (ioAccount.ticketCount >= GameDefine::maxTicketCount) return false;
    if (Elapsed(ioAccount.lastUpTicketTimeTick, inNow) <= Period) return false;

    ++ioAccount.ticketCount;
    // Keeps the time beyond the period. With a period of 600 and 1500 gone, two calls add tickets
    // and leave 900, then 300; a third adds nothing.
    ioAccount.lastUpTicketTimeTick = SaturatedAdd(ioAccount.lastUpTicketTimeTick, Period);
    if (ioAccount.ticketCount >= GameDefine::maxTicketCount) ioAccount.lastUpTicketTimeTick = inNow;
    return true;
}

std::string TimeText(const AccountData& inAccount, int64_t inNow) {
    if (inAccount.ticketCount >= GameDefine::maxTicketCount) return "00:00";
    // With the clock set far back, elapsed is so negative that Period - elapsed would overflow;
    // the second case below catches that.
    const int64_t elapsed = Elapsed(inAccount.lastUpTicketTimeTick, inNow);
    // Past due shows as a whole period: the ticket is about to be added and the next one starts.
    const int64_t remain = elapsed > Period ? Period
                           : elapsed < Period - std::numeric_limits<int64_t>::max()
                               ? std::numeric_limits<int64_t>::max()
                               : Period - elapsed;
    return RemainText(remain);
}

std::string RemainText(int64_t inRemain) {
    const int64_t minutes = inRemain / Clock::TicksPerMinute % 60;
    const int64_t seconds = inRemain / Clock::TicksPerSecond % 60;
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string CountText(const AccountData& inAccount) {
    return fmt::format("{}/{}", inAccount.ticketCount, GameDefine::maxTicketCount);
}

}  // namespace TicketClock
