/*
 * Walks the shipped tables, action files, templates and scenes and tries to resolve each name or
 * id they hold. The helpers of the fixture look things up only for the side effect: a failed
 * lookup writes to the log, the base fixture collects it, and TearDown turns every entry into a
 * test failure. A test can therefore pass all its own expectations and still fail at its end. The
 * later tests check rules that a lookup cannot show, such as prices, cell counts and whether
 * templates and scenes can really be made.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "actors/events/AnimEvent.h"
#include "data/csv/CsvTable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Sprite.h"
#include "tests/data/GameDataFixture.h"

namespace {

/// Follows every reference in the shipped content. Whatever dangles lands in the log, which has to stay empty.
class ShippedContentTest : public GameDataFixture {
protected:
    // Reports the collected entries before the base class resets the engine, so that nothing
    // logged by the reset itself is counted. One run lists every dangling reference instead of
    // stopping at the first.
    void TearDown() override {
        for (const std::string& error : errors) ADD_FAILURE() << error;
        GameDataFixture::TearDown();
    }

    static const TableManager& Tables() { return LocalPlayer::TableManager(); }

    /// 0 stands for no row.
    template <class Row>
    static void NeedRows(const CsvTable<Row>& inTable, const std::vector<int>& inIDs) {
        // The row is thrown away; indexing the table is what reports a missing id.
        for (const int id : inIDs)
            if (id != GameDefine::InvalidID) inTable[id];
    }
    // Loads a resource by folder and name, leaving the report of a failure to the resource
    // manager. An empty name means that the row refers to nothing. The two parts are simply
    // joined, so a folder has to end with its slash, or be empty when the name is already a full
    // path.
    template <class Kind>
    static void Need(const std::string& inFolder, const std::string& inName) {
        if (!inName.empty()) LocalPlayer::ResourceManager().LoadReource<Kind>(inFolder + inName);
    }
    static void NeedClip(const std::string& inName) { Need<AnimationClip>(ResourceManager::AnimClipFolder, inName); }
    // Sprite::Exists only answers yes or no, so the miss is logged here, at the lowest level that
    // the fixture collects. The text ids go through NeedRows, where 0 is passed over.
    static void NeedLook(const std::string& inSprite, const std::vector<int>& inTextIDs) {
        if (!inSprite.empty() && !Sprite::Exists(inSprite)) Log::Missing("No sprite {}", inSprite);
        NeedRows(Tables().locale, inTextIDs);
    }
};

TEST_F(ShippedContentTest, UnitsAndTheirGearNameWhatExists) {
    for (const TUnit* row : Tables().unitData.GetAllTable()) {
        NeedRows(Tables().locale, {row->unitName});
        NeedRows(Tables().skillData, row->skillIDList);
        NeedRows(Tables().weaponData, {row->weaponID});
        NeedRows(Tables().accData, {row->accID});
        Need<StateGraph>("AI/", row->aiPath);
        for (const auto& clip : {row->idleAnimName, row->runAnimName, row->showUpAnimName}) NeedClip(clip);
    }
    for (const TSkill* row : Tables().skillData.GetAllTable()) {
        NeedLook(row->skillImg, {row->skillName, row->skillDesc});
        NeedClip(row->actionName);
    }
    for (const TWeapon* row : Tables().weaponData.GetAllTable()) {
        NeedLook(row->weaponImg, {row->weaponName});
        NeedRows(Tables().skillData, row->skillIDList);
        Need<ObjectTemplate>("Weapon/", row->weaponPath);
    }
    for (const TAcc* row : Tables().accData.GetAllTable()) {
        NeedRows(Tables().locale, {row->accName});
        // The path in the row is complete, unlike a weapon's, which is relative to its folder.
        Need<ObjectTemplate>("", row->accModelPath);
    }
}

TEST_F(ShippedContentTest, LootAndLobbyRowsNameWhatExists) {
    const TableManager& tables = Tables();
    for (const auto* row : tables.itemData.GetAllTable()) {
        // The image is taken through the function that builds the drop's data, not from the row,
        // so the name checked is the one a drop would carry.
        NeedLook(StaticFunction::ItemIDToDropItemData(row->id).itemImg, {row->itemName});
        if (row->itemType == GameDefine::ItemType::MindStone) {
            // For a seal stone the free-form itemData cell holds the kind of stone, and Max is
            // only the end mark of that enum.
            EXPECT_LT(CsvCell::As<GameDefine::MindStone>(row->itemData), GameDefine::MindStone::Max) << row->id;
        }
    }
    // Help pages are found by the name of their enumerator, so a value added to the enum needs a
    // template of the same name.
    for (int page = 0; page < static_cast<int>(GameDefine::HelpPage::Max); ++page)
        Need<ObjectTemplate>("HelpPage/", EnumName(static_cast<GameDefine::HelpPage>(page)));
    // Drop rows lead to item rows, whose own references are checked above; each test thus needs to
    // follow a link only one step.
    for (const auto* row : tables.dropItemData.GetAllTable()) NeedRows(tables.itemData, {row->itemID});
    for (const auto* row : tables.shopItemData.GetAllTable())
        NeedRows(tables.itemData,
                 {row->ItemID_1, row->ItemID_2, row->ItemID_3, row->ItemID_4, row->ItemID_5, row->ItemID_6});
    for (const auto* row : tables.relicData.GetAllTable()) NeedLook(row->itemImg, {row->itemName});
    for (const auto* row : tables.weaponCube.GetAllTable()) NeedLook(row->cubeImg, {row->cubeName, row->cubeDesc});
    for (const auto* row : tables.heroPassiveData.GetAllTable())
        NeedLook(row->passiveImg, {row->passiveName, row->passiveDesc});
    for (const auto* row : tables.heroGrowthData.GetAllTable())
        NeedLook(row->imgName, {row->growthName, row->growthDescDesc});
    for (const auto* row : tables.worldShop.GetAllTable()) NeedLook(row->itemImg, {row->itemName, row->itemDesc});
    for (const auto* row : tables.weaponCollectionData.GetAllTable()) NeedRows(tables.weaponData, row->needIDs);
    for (const auto* row : tables.skillCollectionData.GetAllTable()) NeedRows(tables.skillData, {row->skillID});
    for (const auto* row : tables.conversationData.GetAllTable())
        NeedRows(tables.unitData, {row->modelID_1, row->modelID_2});
    // An empty cell is no failed lookup and would not reach the log, so it is checked directly.
    for (const auto* row : tables.locale.GetAllTable()) EXPECT_FALSE(row->kr.empty() || row->en.empty()) << row->id;
}

TEST_F(ShippedContentTest, ActionFilesNameWhatExists) {
    for (const std::string& path : Resources::List(ResourceManager::AnimEventFolder, ".txt")) {
        // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('/') + 1);
        // An action file has to share its name with an existing clip.
        NeedClip(name);
        // An event's text does not say here which kind it is, so each one is read as all three
        // kinds in turn.
        for (const std::string& text : LocalPlayer::ResourceManager().LoadAnimEvent(name).events) {
            // Keys of another kind are absent, and leave names that need nothing.
            const auto attack = FromJson<AnimAttackEvent>(text);
            Need<ObjectTemplate>("Collider/", attack.prefab);
            NeedClip(attack.hitAnimName);
            Need<ObjectTemplate>("Effect/", FromJson<AnimEffectEvent>(text).effectName);
            Need<AudioClip>("Sound/", FromJson<AnimSoundEvent>(text).sound);
        }
    }
}

TEST_F(ShippedContentTest, StagesNameTheirSceneAndMusic) {
    const std::vector<std::string> scenes = World::SceneNames();
    // These scenes are listed by hand because no stage row has to mention them.
    for (const char* launch : {"Logo", "IntroTutorial", GameDefine::IntroSceneName, "Title", "World"})
        EXPECT_TRUE(std::ranges::count(scenes, launch)) << "there is no scene " << launch;
    for (const TStage* row : Tables().stageData.GetAllTable()) {
        EXPECT_TRUE(std::ranges::count(scenes, row->mapScene))
            << row->id << " plays in the missing scene " << row->mapScene;
        NeedRows(Tables().locale, {row->title});
        // A stage without a successor, trap or shop holds 0 there, which NeedRows skips.
        NeedRows(Tables().stageData, {row->nextStageID});
        NeedRows(Tables().unitData, {row->trapID});
        NeedRows(Tables().shopItemData, {row->shopID});
        for (const auto& [unitID, count] : row->curseMonsterDic) NeedRows(Tables().unitData, {unitID});
        // Each group pairs unit ids with weights; only the ids refer to another table.
        for (const auto& group : row->monsterRateDatas)
            for (const auto& [unitID, weight] : group) NeedRows(Tables().unitData, {unitID});
        for (const auto* drops : {&row->normalDropItemList, &row->eliteDropItemList, &row->bossDropItemList})
            NeedRows(Tables().dropItemData, *drops);
        Need<AudioClip>("Sound/BGM/", row->bgm);
        NeedLook(row->stageImg, {});
    }
}

TEST_F(ShippedContentTest, EveryCraftLevelBelowTheCapCostsCubesToLeave) {
    // A row's price is what leaving that level costs, so only the cap's row goes unspent.
    for (int level = 1; level < GameDefine::MaxMonsterLevel; ++level) {
        const TMonsterLevelUp* row = Tables().monsterLevelUpData[level];
        // Stops the test at a gap in the levels, since the next line reads through the pointer.
        ASSERT_TRUE(row) << level;
        EXPECT_GT(row->needCube, 0) << level;
    }
}

TEST_F(ShippedContentTest, EachSealStoneGainsWhatTheOtherDoesNot) {
    // Skills of either colour grow by the combat column's attack, which the guard's column must show as it is; so
    // the choice lies in armour and hit points, and each stone has to win one of them at every level.
    const TMindStone none{};
    // The bonuses in the rows are totals, so a level's gain is its row minus the one before. The
    // first row is measured against this row of zeros, which has to outlive the loop because
    // before points to it.
    const TMindStone* before = &none;
    for (const TMindStone* row : Tables().mindStoneData.GetAllTable()) {
        EXPECT_FLOAT_EQ(row->guardAttackPer, row->combatAttackPer) << row->id;
        const float combatArmor = row->combatArmorPer - before->combatArmorPer;
        const float guardArmor = row->guardArmorPer - before->guardArmorPer;
        const float combatHp = row->combatHpPer - before->combatHpPer;
        const float guardHp = row->guardHpPer - before->guardHpPer;
        // Together the two expectations split the measures: if combat gains more armour at a
        // level, guard must gain more hit points there, and the reverse. Equal gains in both fail
        // both lines.
        EXPECT_TRUE(combatArmor > guardArmor || combatHp > guardHp) << "the guard stone beats combat at " << row->id;
        EXPECT_TRUE(guardArmor > combatArmor || guardHp > combatHp) << "the combat stone beats guard at " << row->id;
        before = row;
    }
}

// A cell too many, as a comma within a text makes, or too few, shifts or drops what the row says: every row of every
// shipped table holds one cell for each of its columns.
TEST_F(ShippedContentTest, EveryTableRowHoldsACellForEachColumn) {
    const std::filesystem::path tables = std::filesystem::path(Resources::AssetsFolder()) / "Resources" / "Table";
    int sheets = 0;
    // Reads the files from disk instead of asking the table manager, so that a row is counted cell
    // by cell before any column gives it a meaning.
    for (const auto& file : std::filesystem::recursive_directory_iterator(tables)) {
        if (file.path().extension() != ".csv") continue;
        const std::string text = Files::Read(file.path()).value_or("");
        const CsvSheet sheet(file.path().string(), text);
        ++sheets;
        for (const auto& row : sheet.rows)
            EXPECT_EQ(row.size(), sheet.columns.size())
                << file.path().filename().string() << ": the row " << (row.empty() ? "" : row.front());
    }
    // Guards against a pass with nothing checked, as when the sheets have moved to another folder.
    EXPECT_GT(sheets, 20);
}

/// The templates that others hold as parts; they are made with their holder, whose objects they may refer to.
std::set<std::string> TemplateParts() {
    // The word boundary keeps a longer key that merely ends in "use" from matching. The group
    // takes letters, digits, underscores and slashes, so "use: UI/Slot" yields "UI/Slot", the same
    // form in which the resource list names a template.
    static const std::regex use(R"(\buse: *([A-Za-z0-9_/]+))");
    std::set<std::string> parts;
    const std::string assets = Resources::AssetsFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
        if (file.path().extension() != ".yaml") continue;
        const std::string text = Files::Read(file.path()).value_or("");
        // An iterator built without arguments marks the end of the matches. The text has to stay
        // alive during the loop, as the matches point into it.
        for (auto found = std::sregex_iterator(text.begin(), text.end(), use); found != std::sregex_iterator(); ++found)
            parts.insert((*found)[1]);
    }
    return parts;
}

// Makes each template on its own, apart from those that serve as parts of others. Files under AI/
// are state graphs and are only loaded.
TEST_F(ShippedContentTest, EveryTemplateCanBeMade) {
    const std::set<std::string> parts = TemplateParts();
    for (const std::string& path : Resources::List("", ".yaml")) {
        if (path.starts_with("AI/")) {
            Need<StateGraph>("", path);
            continue;
        }
        if (path == "Layers" || parts.contains(path)) continue;
        const auto* made = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(path);
        // The failed load is already in the log and will fail the test at its end, so the
        // remaining templates can still be tried.
        if (!made) continue;
        made->Instantiate();
        // One frame lets the new objects run their first update, where a missing reference may
        // first be noticed. The launch after it clears them away, so the next template starts in
        // an empty world.
        Engine::Step();
        Launch();
    }
}

TEST_F(ShippedContentTest, EverySceneCanBeMade) {
    for (const std::string& scene : World::SceneNames()) {
        // Starts each scene from a first launch, so nothing carries over from the scene before and
        // the result does not depend on the order of the list.
        Launch();
        World::LoadScene(scene);
        Engine::Step();
        // After a frame the scene must still be the current one, so a scene that fails to load or
        // moves on at once is caught.
        EXPECT_EQ(World::SceneName(), scene);
    }
}

}  // namespace
