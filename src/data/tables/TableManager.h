#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/csv/CsvTable.h"
#include "data/tables/TAcc.h"
#include "data/tables/TColor.h"
#include "data/tables/TConversation.h"
#include "data/tables/TDropItem.h"
#include "data/tables/THeroExp.h"
#include "data/tables/THeroGrowth.h"
#include "data/tables/THeroGrowthLevelUp.h"
#include "data/tables/TItem.h"
#include "data/tables/TLocalize.h"
#include "data/tables/TMindStone.h"
#include "data/tables/TMonsterLevelUp.h"
#include "data/tables/TPassive.h"
#include "data/tables/TPassiveLevelUp.h"
#include "data/tables/TRelic.h"
#include "data/tables/TShopItem.h"
#include "data/tables/TSkill.h"
#include "data/tables/TSkillCollection.h"
#include "data/tables/TStage.h"
#include "data/tables/TStoryBook.h"
#include "data/tables/TTheaterEvent.h"
#include "data/tables/TUnit.h"
#include "data/tables/TUnitCollection.h"
#include "data/tables/TVoxel.h"
#include "data/tables/TWeapon.h"
#include "data/tables/TWeaponCollection.h"
#include "data/tables/TWeaponCube.h"
#include "data/tables/TWorldShop.h"

/// Every game table and the indexes derived from them. Loaded once, read-only afterwards.
class TableManager {
public:
    static constexpr const char* TablePath = "Table/";
    static constexpr int Invalid_TableID = 0;

    /// Loads everything and derives the indexes; throws DataError at the first fault.
    void Load();

    /// The first palette id with this colour, or 0 with a warning.
    int GetColorToKey(Color32 color) const;

    CsvTable<TColor> colorTable;
    CsvTable<TUnit> unitData;
    CsvTable<TSkill> skillData;
    CsvTable<TWeapon> weaponData;
    CsvTable<TStage> stageData;
    CsvTable<TDropItem> dropItemData;
    CsvTable<TItem> itemData;
    CsvTable<TShopItem> shopItemData;
    CsvTable<TMonsterLevelUp> monsterLevelUpData;
    CsvTable<TTheaterEvent> theaterEventData;
    CsvTable<TConversation> conversationData;
    CsvTable<TMindStone> mindStoneData;
    CsvTable<TPassiveLevelUp> heroPassiveLevelUpData;
    CsvTable<TPassive> heroPassiveData;
    CsvTable<THeroExp> heroExpData;
    CsvTable<TWeaponCollection> weaponCollectionData;
    CsvTable<TSkillCollection> skillCollectionData;
    CsvTable<TUnitCollection> unitCollection;
    CsvTable<TStoryBook> storyBookData;
    CsvTable<TRelic> relicData;
    CsvTable<TAcc> accData;
    CsvTable<THeroGrowth> heroGrowthData;
    CsvTable<THeroGrowthLevelUp> heroGrowthLevelUp;
    CsvTable<TWorldShop> worldShop;
    CsvTable<TWeaponCube> weaponCube;
    CsvTable<TLocalize> locale;

    // Indexes; read them with at()
    std::map<std::string, CsvTable<TVoxel>> defaultModelData;  // by model path, as the unit rows spell it
    OrderedMap<int, Color32> colorDic;
    std::vector<const TSkill*> inGameRandomSkill;  // the skills that can drop
    OrderedMap<GameDefine::PassiveType, const TPassive*> passiveData;
    OrderedMap<GameDefine::GrowthType, const THeroGrowth*> growthData;
    OrderedMap<GameDefine::WeaponCube, float> weaponCubeValue;
    std::map<int, std::vector<const TConversation*>> conversationList;         // by group
    std::map<GameDefine::Grade, std::vector<const TWeapon*>> gradeWeaponList;  // the weapons that can drop

private:
    void SetColorKey();
    void AfterParse();

    std::map<uint32_t, int> ColorToKey;  // packed RGBA to palette id
};
