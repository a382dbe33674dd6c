#pragma once

#include <cstdint>
#include <string>

class AccountData;

/// Entry tickets come back on their own, one a period, until the player holds the cap. The clock is the local one,
/// so it may be set back or jump years ahead: nothing here overflows, and no count goes below zero.
namespace TicketClock {

/// Ticks from the stamp to now, negative when the clock was set back; saturated instead of overflowing.
int64_t Elapsed(int64_t inStamp, int64_t inNow);
/// Adds one ticket when a full period has passed since the stamp, and moves the stamp on by exactly one period, or to
/// now when the cap is reached. False when nothing was due or the cap is held already.
bool AddDueTicket(AccountData& ioAccount, int64_t inNow);
/// The time left to the next ticket as "MM:SS", minutes and seconds taken apart as a clock shows them; "00:00" at the
/// cap.
std::string TimeText(const AccountData& inAccount, int64_t inNow);
/// "MM:SS" of a time left.
std::string RemainText(int64_t inRemain);
/// "12/20"
std::string CountText(const AccountData& inAccount);

}  // namespace TicketClock
