/*
 * Gives each collection row the lowest level among the weapons it needs, and notes which weapon
 * holds it there; a row with a weapon not yet found gets level 0 and no such weapon.
 */
#include "data/records/GamePlayInfo.h"

#include "data/LocalPlayer.h"

void GamePlayInfo::SetCollectionRewardWeaponLevel() {
    const OrderedMap<int, int>& found = LocalPlayer::Account().obtainWeapon;
    const auto rows = LocalPlayer::TableManager().weaponCollectionData.GetAllTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        int level = GameDefine::MaxWeaponCollectionRewardLevel;
        int lowestID = GameDefine::InvalidID;
        for (const int weaponID : rows[i]->needIDs) {
            if (!found.contains(weaponID)) {
                level = 0;
                lowestID = GameDefine::InvalidID;
                break;
            }
            // With a maximum above 3, levels 3, 2 and 2 give 2 and name the first weapon at 2;
            // weapons at or above the maximum name none.
            if (found.at(weaponID) < level) {
                level = found.at(weaponID);
                lowestID = weaponID;
            }
        }
        rewardLowLevelWeaponIDs.at(i) = lowestID;
        weaponCollectionLevel[rows[i]->rewardType] = level;
    }
}
