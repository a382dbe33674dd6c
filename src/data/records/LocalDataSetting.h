#pragma once

#include <cstdint>
#include <string>

/// Builds the default account and hero, puts the saved account in its place, and is the one way to save it.
class LocalDataSetting {
public:
    static constexpr const char* AccountDataName = "Account";  // the save file's name without ".txt"
    static inline int64_t localCharacterIDx = 1;               // the next UnitData index

    /// Needs the tables. LocalPlayer::LocalData() is not available until this has returned.
    LocalDataSetting();

    void SaveAccountData();
    /// Where the account is kept; deleting it erases the account.
    static std::string AccountFile();

    bool isAccountLost = false;  // the saved account could not be read, and the player has to be told

private:
    void SetDefaultData();
    void LoadAccountData();

    bool isSaveBlocked = false;  // an unreadable save is still in place and must not be written over
};
