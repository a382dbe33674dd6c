/*
 * Rolls which drops happen and turns item rows into concrete drops with an id, image and name.
 * ItemIDToDropItemData is the centre: for random kinds it calls one of the draw functions below,
 * then looks up the drawn id in that kind's own table. Relic and cube draws read what the current
 * run already holds, so their results change as the run goes on.
 */
#include "data/helpers/DropFunctions.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"

namespace {

// Drop chances are in thousandths: an itemPer of 250 passes on rolls 0 to 249, a quarter of the
// time, and 1000 always passes.
constexpr int CertainDrop = 1000;
constexpr int SpareRelicID = 1;  // given when the run owns every relic

// The column pointers let one function serve tables whose image and name columns are named
// differently.
template <class Row>
void ShowDropAs(GameStruct::DropItemData& ioDrop, const Row* inRow, std::string Row::*inImage, int Row::*inName) {
    // A draw from an empty pool gives an id that may have no row; the drop then keeps its image
    // and name as they were.
    if (!inRow) return;
    ioDrop.itemImg = inRow->*inImage;
    ioDrop.itemName = LocalPlayer::LocaleManager().GetLocaleString(inRow->*inName);
}

const OrderedMap<int, int>& ChestWeights(GameDefine::Grade inChest) {
    const GamePlayInfo& info = LocalPlayer::GamePlayInfo();
    switch (inChest) {
        case GameDefine::Grade::Magic: return info.magicChestRate;
        case GameDefine::Grade::Hero: return info.heroChestRate;
        case GameDefine::Grade::Legend: return info.legendChestRate;
        default: return info.normalChestRate;
    }
}

template <class Row>
int PickID(const std::vector<const Row*>& inRows) {
    return inRows.empty() ? GameDefine::InvalidID : StaticFunction::PickOne(inRows)->id;
}

}  // namespace

std::vector<int> StaticFunction::GetDropItemIDs(const std::vector<int>& dropItemIDs) {
    std::vector<int> dropped;
    for (const int dropID : dropItemIDs) {
        const TDropItem* row = LocalPlayer::TableManager().dropItemData[dropID];
        if (row && Random::Range(0, CertainDrop) < row->itemPer) dropped.push_back(dropID);
    }
    return dropped;
}

GameStruct::DropItemData StaticFunction::ItemIDToDropItemData(int inItemID) {
    using GameDefine::ItemType;
    const TableManager& tables = LocalPlayer::TableManager();
    const TItem* item = tables.itemData[inItemID];
    if (!item) return {.itemType = ItemType::Model, .itemID = inItemID};  // the kind that gives nothing

    GameStruct::DropItemData drop{.itemType = item->itemType, .itemID = inItemID};
    switch (item->itemType) {
        // The drawn id replaces the item's own before the shared code looks it up, and the type
        // becomes Weapon, so the receiver never sees the random kind. A plain Weapon keeps the
        // item's id, which must therefore also be its id in the weapon table. Skills work the same
        // way.
        case ItemType::RandomWeapon: drop.itemID = GetRandomWeapon(item->itemData); [[fallthrough]];
        case ItemType::Weapon:
            drop.itemType = ItemType::Weapon;
            ShowDropAs(drop, tables.weaponData[drop.itemID], &TWeapon::weaponImg, &TWeapon::weaponName);
            break;
        case ItemType::RandomSkill: drop.itemID = GetRandomSkill(); [[fallthrough]];
        case ItemType::Skill:
            drop.itemType = ItemType::Skill;
            ShowDropAs(drop, tables.skillData[drop.itemID], &TSkill::skillImg, &TSkill::skillName);
            break;
        case ItemType::Relic:
            drop.itemID = GetRelicItem();
            ShowDropAs(drop, tables.relicData[drop.itemID], &TRelic::itemImg, &TRelic::itemName);
            break;
        case ItemType::WeaponCube:
            drop.itemID = GetRandomWeaponCubeID();
            ShowDropAs(drop, tables.weaponCube[drop.itemID], &TWeaponCube::cubeImg, &TWeaponCube::cubeName);
            break;
        default: ShowDropAs(drop, item, &TItem::itemImg, &TItem::itemName);
    }
    return drop;
}

int StaticFunction::GetRandomWeapon(const std::string& inGradeType) {
    using GameDefine::Grade;
    // Two draws: the named chest's weights pick a grade, then each weapon of that grade is equally
    // likely. The weight keys are Grade values, and each grade that can be drawn needs an entry in
    // gradeWeaponList, even if its list is empty.
    const auto grade = static_cast<Grade>(GetRateValueToKey(ChestWeights(CsvCell::As<Grade>(inGradeType))));
    return PickID(LocalPlayer::TableManager().gradeWeaponList.at(grade));
}

int StaticFunction::GetRandomSkill() {
    return PickID(LocalPlayer::TableManager().inGameRandomSkill);
}

int StaticFunction::GetRelicItem() {
    auto relics = LocalPlayer::TableManager().relicData.GetAllTable();
    // Erases from a local copy of the row list, so the table itself stays whole.
    std::erase_if(relics, [](const TRelic* inRelic) { return LocalPlayer::Run().relicItems[inRelic->relicType]; });
    return relics.empty() ? SpareRelicID : PickID(relics);
}

int StaticFunction::GetRandomWeaponCubeID() {
    const auto cubes = LocalPlayer::TableManager().weaponCube.GetAllTable();
    // The full list is kept beside the filtered one: once every cube has been found, the draw goes
    // back to all of them and repeats are possible, unlike relics, which fall back to one fixed
    // id.
    auto unfound = cubes;
    std::erase_if(unfound, [](const TWeaponCube* inCube) {
        return std::ranges::count(LocalPlayer::Run().obtainWeaponCube, inCube->id);
    });
    return PickID(unfound.empty() ? cubes : unfound);
}
