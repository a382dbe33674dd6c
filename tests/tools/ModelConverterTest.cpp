/*
 * Runs the converter's scene on four small tables in the old key layout and checks the files it
 * writes, then checks the key conversion by itself. The scene is opened first and the tables are
 * planted in memory afterwards, so the converter reads the planted rows while its output lands in
 * the scratch copy.
 */
#include "data/LocalPlayer.h"
#include "engine/core/Files.h"
#include "tests/tools/ToolFixture.h"
#include "tools/model/ChangeVoxelKeyToNew.h"

namespace {

constexpr const char* Names[] = {"hero_1", "skeleton", "zombie_1", "Wolf_1"};

/// Old keys: part 2, colour 3, position 123; part 0, colour 0, position 512; and a key that is new already.
constexpr const char* OldLayoutTable = "#id,#voxelKey\n#int,#int\n7,200300123\n9,512\n12,1100005";
// Ids are counted anew from 1, whatever they were. Key 200300123 is part 2, colour 3, position
// 123, and becomes 3 million + 200 thousand + 123.
constexpr const char* ConvertedTable = "#id,#voxelKey\n#int,#int\n1,3200123\n2,512\n3,11000005";

class ModelConverterTest : public ToolFixture {
protected:
    void SetUp() override {
        OpenScene("ModelConverter");
        auto& models = const_cast<TableManager&>(LocalPlayer::TableManager()).defaultModelData;
        for (const char* name : Names) {
            models.insert_or_assign(name, CsvTable<TVoxel>(name, OldLayoutTable));
            models.at(name).AfterParse();
        }
    }
};

TEST_F(ModelConverterTest, RewritesTheFourTablesInTheNewLayoutAfterAsking) {
    Play("expect 확인; tap 확인");
    for (const char* name : Names) EXPECT_EQ(Files::Read(ModelFile(name)), ConvertedTable) << name;
}

TEST_F(ModelConverterTest, ChangesNothingWhenCancelled) {
    // The planted table is in memory only, so the file still holds the shipped rows and a write
    // would show.
    const auto shipped = Files::Read(ModelFile("hero_1"));
    Play("tap 취소; wait 0.5");
    EXPECT_EQ(Files::Read(ModelFile("hero_1")), shipped);
}

TEST_F(ModelConverterTest, SkipsATableThatNoUnitUses) {
    const_cast<TableManager&>(LocalPlayer::TableManager()).defaultModelData.erase("Wolf_1");
    const auto shipped = Files::Read(ModelFile("Wolf_1"));
    EXPECT_THROW(driver.Run("tap 확인"), std::runtime_error) << "it is logged";
    EXPECT_EQ(Files::Read(ModelFile("Wolf_1")), shipped);
    EXPECT_EQ(Files::Read(ModelFile("zombie_1")), ConvertedTable);
}

// The third key, 1100005, could pass for a new one of colour 1 and part 1; read as old it is
// colour 11, part 0, and becomes 11000005.
TEST(ModelConverterKeys, ReadEveryKeyAsOld) {
    const struct {
        int old, converted;
    } cases[] = {{2 * 100'000'000 + 3 * 100'000 + 123, 3 * 1'000'000 + 2 * 100'000 + 123},
                 {512, 512},
                 {1 * 1'000'000 + 1 * 100'000 + 5, 11 * 1'000'000 + 5}};
    for (const auto& [old, converted] : cases) EXPECT_EQ(ChangeVoxelKeyToNew::ConvertKey(old), converted) << old;
}

}  // namespace
