#include "data/services/LocaleManager.h"

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"

std::string LocaleManager::GetLocaleString(int id) const {
    const TLocalize* row = LocalPlayer::TableManager().locale.GetTable(id);
    return row ? row->Get() : std::to_string(id);
}

std::string LocaleManager::GetLocaleCount(int64_t count) const {
    return Text::WithThousands(count);
}
