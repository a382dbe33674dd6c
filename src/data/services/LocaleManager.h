#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

/// Turns text ids and counts into what the player reads.
class LocaleManager {
public:
    /// The text in the account's language; an id that the table lacks shows as the number itself.
    std::string GetLocaleString(int id) const;
    /// A text of a table that holds Korean alone, such as a line of a conversation: in an English account, the English
    /// of the Localize row whose Korean is that text, where there is one.
    std::string TranslateText(const std::string& inKorean) const;
    /// The count with its thousands grouped: "1,500".
    std::string GetLocaleCount(int64_t count) const;

private:
    mutable std::unordered_map<std::string, std::string> englishByKorean;  // made at the first use
};
