#include "data/services/LocaleManager.h"

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"

namespace {

/// A table cell cannot hold a line break nor a comma, so it writes them \n and \c (as in a count's thousands).
std::string AsMeant(std::string inText) {
    for (const auto& [written, meant] : {std::pair{"\\n", "\n"}, std::pair{"\\c", ","}})
        for (size_t at = inText.find(written); at != std::string::npos; at = inText.find(written, at + 1))
            inText.replace(at, 2, meant);
    return inText;
}

}  // namespace

std::string LocaleManager::GetLocaleString(int id) const {
    const TLocalize* row = LocalPlayer::TableManager().locale.GetTable(id);
    return row ? AsMeant(row->Get()) : std::to_string(id);
}

std::string LocaleManager::TranslateText(const std::string& inKorean) const {
    std::string korean = AsMeant(inKorean);  // a table's cell breaks its line where it says so
    if (LocalPlayer::Account().locale != GameDefine::Locale::EN || korean.empty()) return korean;
    if (englishByKorean.empty())
        for (const TLocalize* row : LocalPlayer::TableManager().locale.GetAllTable())
            englishByKorean[AsMeant(row->kr)] = AsMeant(row->en);
    const auto english = englishByKorean.find(korean);
    return english == englishByKorean.end() ? korean : english->second;
}

std::string LocaleManager::GetLocaleCount(int64_t count) const {
    return Text::WithThousands(count);
}
