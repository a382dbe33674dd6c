#pragma once

#include <cstdint>
#include <string>

/// Turns text ids and counts into what the player reads.
class LocaleManager {
public:
    /// The text in the account's language; an id that the table lacks shows as the number itself.
    std::string GetLocaleString(int id) const;
    /// The count with its thousands grouped: "1,500".
    std::string GetLocaleCount(int64_t count) const;
};
