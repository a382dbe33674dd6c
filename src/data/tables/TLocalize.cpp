/*
 * Picks English for an English account and Korean for every other locale.
 */
#include "data/tables/TLocalize.h"

#include "data/LocalPlayer.h"

const std::string& TLocalize::Get() const {
    return LocalPlayer::Account().locale == GameDefine::Locale::EN ? en : kr;
}
