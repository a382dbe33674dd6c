#pragma once

struct AccountData;
struct Value;

/// Reads a stored record over a default account. A value that is absent or would break the game becomes the nearest
/// sound one, with a warning, and the rest is kept. Throws DataError only when the record is no record at all.
void ReadAccount(const Value& inRecord, AccountData& ioAccount);
