/*
 * Fills every table from its file, then builds the lookups over them. Load reads the fixed tables
 * first, then one model table per distinct path in the unit rows, and ends with the colour maps
 * and the derived indexes. Most of the indexes hold pointers to rows rather than copies, so the
 * tables have to stay in place for as long as the indexes are used.
 */
#include "data/tables/TableManager.h"

#include <algorithm>
#include <bit>

#include "data/csv/PackedCell.h"

namespace {

// Skills with a lower id stay out of inGameRandomSkill.
constexpr int FirstHeroSkillID = 10000;
// Left out of gradeWeaponList only; weaponData still holds them.
constexpr int UndroppedWeaponIDs[] = {1, 109, 209, 309, 409, 509, 609};

template <class T>
void LoadTable(CsvTable<T>& outTable, const std::string& inName) {
    outTable = CsvTable<T>(TableManager::TablePath + inName);
}

}  // namespace

void TableManager::Load() {
    LoadTable(colorTable, "ColorCsv/Color");
    LoadTable(unitData, "Unit");
    LoadTable(skillData, "Skill");
    LoadTable(weaponData, "Weapon");
    LoadTable(stageData, "Stage");
    LoadTable(dropItemData, "DropItem");
    LoadTable(itemData, "Item");
    LoadTable(shopItemData, "ShopItem");
    LoadTable(monsterLevelUpData, "MonsterLevelUp");
    LoadTable(theaterEventData, "Theater");
    LoadTable(conversationData, "Conversation");
    LoadTable(mindStoneData, "MindStone");
    LoadTable(heroPassiveLevelUpData, "PassiveLevelUp");
    LoadTable(heroPassiveData, "Passive");
    LoadTable(heroExpData, "HeroExp");
    LoadTable(weaponCollectionData, "WeaponCollection");
    LoadTable(skillCollectionData, "SkillCollection");
    LoadTable(unitCollection, "UnitCollection");
    LoadTable(storyBookData, "StoryBook");
    LoadTable(relicData, "Relic");
    LoadTable(accData, "Acc");
    LoadTable(heroGrowthData, "HeroGrowth");
    LoadTable(heroGrowthLevelUp, "HeroGrowthLevelUp");
    LoadTable(worldShop, "WorldShop");
    LoadTable(weaponCube, "WeaponCube");
    LoadTable(locale, "Localize");
    // Needs unitData loaded, since its rows name the models. Units that share a model path share
    // one table, read once.
    for (const TUnit* unit : unitData.GetAllTable())
        if (!defaultModelData.contains(unit->modelPath))
            LoadTable(defaultModelData[unit->modelPath], "Model/" + unit->modelPath);

    SetColorKey();
    AfterParse();
}

// The match is exact over all four bytes, so a colour that differs only in alpha is not found.
int TableManager::GetColorToKey(Color32 color) const {
    const auto found = ColorToKey.find(std::bit_cast<uint32_t>(color));
    if (found != ColorToKey.end()) return found->second;
    Log::Warning("컬러를 키로 변경이 불가능 합니다 RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
    return Invalid_TableID;
}

void TableManager::SetColorKey() {
    for (const TColor* row : colorTable.GetAllTable()) {
        colorDic[row->id] = row->GetColor();
        // emplace keeps the first entry: if rows 3 and 8 have the same colour, the colour leads to
        // 3, while colorDic still knows both ids.
        ColorToKey.emplace(std::bit_cast<uint32_t>(row->GetColor()), row->id);
    }
}

// The tables finish their own rows first, and the indexes below are built from the result.
void TableManager::AfterParse() {
    for (auto& [path, model] : defaultModelData) model.AfterParse();
    stageData.AfterParse();
    unitData.AfterParse();
    weaponData.AfterParse();
    weaponCollectionData.AfterParse();
    worldShop.AfterParse();
    heroPassiveData.AfterParse();
    heroGrowthData.AfterParse();

    for (const TPassive* row : heroPassiveData.GetAllTable())
        PackedCell::AddOnce(passiveData, row->passiveType, row, "Table/Passive : passiveType");
    for (const THeroGrowth* row : heroGrowthData.GetAllTable())
        PackedCell::AddOnce(growthData, row->growthType, row, "Table/HeroGrowth : growthType");
    for (const TWeaponCube* row : weaponCube.GetAllTable())
        PackedCell::AddOnce(weaponCubeValue, row->cubeType, row->value, "Table/WeaponCube : cubeType");
    // Both conditions must hold: a coloured skill with id 9999 stays out, and so does skill 10000
    // without a colour.
    for (const TSkill* row : skillData.GetAllTable())
        if (row->skillColor != GameDefine::SkillColor::None && row->id >= FirstHeroSkillID)
            inGameRandomSkill.push_back(row);
    for (const TConversation* row : conversationData.GetAllTable()) conversationList[row->groupID].push_back(row);

    // Gives each grade a list, even an empty one, so that at() does not throw for a grade without
    // weapons.
    for (const auto& grade : EnumEntries<GameDefine::Grade>()) gradeWeaponList.try_emplace(grade.value);
    for (const TWeapon* row : weaponData.GetAllTable())
        if (!std::ranges::count(UndroppedWeaponIDs, row->id)) gradeWeaponList[row->grade].push_back(row);
}
