#include "data/services/LocaleManager.h"

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"

namespace {

/// A table cell cannot hold a line break, so it is written \n.
std::string WithLineBreaks(std::string inText) {
    for (size_t at = inText.find("\\n"); at != std::string::npos; at = inText.find("\\n", at + 1))
        inText.replace(at, 2, "\n");
    return inText;
}

}  // namespace

std::string LocaleManager::GetLocaleString(int id) const {
    const TLocalize* row = LocalPlayer::TableManager().locale.GetTable(id);
    return row ? WithLineBreaks(row->Get()) : std::to_string(id);
}

std::string LocaleManager::TranslateText(const std::string& inKorean) const {
    std::string korean = WithLineBreaks(inKorean);  // a table's cell breaks its line where it says so
    if (LocalPlayer::Account().locale != GameDefine::Locale::EN || korean.empty()) return korean;
    if (englishByKorean.empty())
        for (const TLocalize* row : LocalPlayer::TableManager().locale.GetAllTable())
            englishByKorean[WithLineBreaks(row->kr)] = WithLineBreaks(row->en);
    const auto english = englishByKorean.find(korean);
    return english == englishByKorean.end() ? korean : english->second;
}

std::string LocaleManager::GetLocaleCount(int64_t count) const {
    return Text::WithThousands(count);
}
