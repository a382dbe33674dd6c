/*
 * Checks how voxel keys become the parts of a body, how the parts are saved to a custom file and
 * read back, and how accessories pass between a pool and the body's sockets. BuildManager works in
 * table rows, so RowsOf and KeysOf translate to and from plain integers for the expectations. Each
 * test starts with a new body and no custom file.
 */
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "tests/voxel/VolumeFixture.h"
#include "voxel/model/AccManager.h"
#include "voxel/model/BuildManager.h"
#include "voxel/model/DefaultModel.h"
#include "voxel/model/KeyListFormat.h"

namespace {

class BodyModelTest : public VolumeFixture {
protected:
    void SetUp() override {
        VolumeFixture::SetUp();
        LocalPlayer::Instance().InitData();
        // A file left by an earlier test would otherwise be loaded where the default hero is
        // expected.
        Files::Delete(CustomFile());
        body = ObjectTemplate::Load("Character/DefaultModel")->Instantiate().Get<DefaultModel>();
    }

    static std::string CustomFile() { return Application::DataFolder() + "/CustomParts.txt"; }
    // Keeps the order of the keys, which matters when two of them name the same place. The key is
    // set before AfterParse is called on the row.
    static std::vector<TVoxel> RowsOf(const std::vector<int>& inKeys) {
        std::vector<TVoxel> rows(inKeys.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].voxelKey = inKeys[i];
            rows[i].AfterParse();
        }
        return rows;
    }
    static std::vector<int> KeysOf(const std::vector<TVoxel>& inRows) {
        std::vector<int> keys;
        for (const TVoxel& row : inRows) keys.push_back(row.voxelKey);
        return keys;
    }
    Tesselo::Volume& Head() const { return *body->parts[1]; }

    BuildManager builder;
    Ref<DefaultModel> body;
};

TEST_F(BodyModelTest, APartTakesTheLastRowOfEachPlaceAndLeavesItsOldArrayAlone) {
    // Read 3'100'005 as colour 3, part 1, place 5. It follows 2'100'005 for the same place and so
    // wins, while place 99'999 lies outside the part and adds nothing: one voxel is left, with six
    // quads.
    builder.MakeParts(RowsOf({2'100'005, 3'100'005, 2'199'999}), Head());
    const auto firstArray = Head().GetCurrentFrame().Voxels;
    EXPECT_EQ(firstArray->at(5).Color, LocalPlayer::TableManager().colorDic.at(3));
    EXPECT_EQ(QuadCount(Head()), 6u);

    // No rows means an empty part. The frame gets another array instead of having the old one
    // cleared, so a holder of the old array still finds voxel 5 active.
    builder.MakeParts({}, Head());
    EXPECT_EQ(QuadCount(Head()), 0u);
    EXPECT_TRUE(firstArray->at(5).Active());
}

TEST_F(BodyModelTest, TheCustomFileHoldsTheActiveVoxelsOfShownParts) {
    builder.MakeParts(RowsOf({2'100'009, 3'100'005, 3'100'007}), Head());
    builder.MakeParts(RowsOf({4'000'001}), *body->parts[0]);
    builder.MakeParts(RowsOf({4'200'001}), *body->parts[2]);
    // Place 7 is hidden as a voxel and part 2 as an object, so neither 3'100'007 nor 4'200'001 may
    // reach the file. The rest comes back by part and then by place, which puts 5 before 9
    // although 9 was given first.
    Head().GetCurrentFrame().SetVoxelStateAtArrayPosition({7, 0, 0}, Tesselo::VoxelState::Hidden);
    body->parts[2]->Object().Hide();

    ASSERT_TRUE(builder.SaveCustomParts(body->Object()));
    EXPECT_EQ(KeysOf(builder.LoadCustomParts()), (std::vector{4'000'001, 3'100'005, 2'100'009}));
}

TEST_F(BodyModelTest, AMissingOrDamagedCustomFileGivesTheDefaultHero) {
    const std::vector<int> hero = KeysOf(BuildManager::DefaultHeroRows());
    EXPECT_EQ(KeysOf(builder.LoadCustomParts()), hero);

    // The first key names part 7 and the second is negative; both are dropped without giving up
    // the rest of the file.
    ASSERT_TRUE(Files::Write(CustomFile(), KeyListFormat::Write(std::vector{2'700'001, -100'001, 2'100'001})));
    EXPECT_EQ(KeysOf(builder.LoadCustomParts()), std::vector{2'100'001}) << "keys of no part are skipped";

    ASSERT_TRUE(Files::Write(CustomFile(), "not a model"));
    // The damaged file must leave its path while the number of files stays the same, which shows a
    // rename and not a deletion.
    const size_t fileCount = Files::List(Application::DataFolder()).size();
    EXPECT_EQ(KeysOf(builder.LoadCustomParts()), hero);
    EXPECT_FALSE(Files::Exists(CustomFile()));
    EXPECT_EQ(Files::List(Application::DataFolder()).size(), fileCount) << "it is kept under another name";
}

TEST_F(BodyModelTest, EveryShippedModelSurvivesLoadingAndSavingUnchanged) {
    for (const auto& [name, table] : LocalPlayer::TableManager().defaultModelData) {
        // The same body takes one model after another, so voxels left over from the previous model
        // would show up as extra keys.
        ASSERT_TRUE(builder.LoadModelInto(name, BuildManager::FindParts(body->Object())));
        ASSERT_TRUE(builder.SaveCustomParts(body->Object()));
        std::vector<int> shipped;
        for (const TVoxel* row : table.GetAllTable()) shipped.push_back(row->voxelKey);
        std::vector<int> saved = KeysOf(builder.LoadCustomParts());
        // Saving writes in part and place order, which need not be the order of the shipped table,
        // so only the contents are compared.
        std::ranges::sort(shipped);
        std::ranges::sort(saved);
        EXPECT_TRUE(saved == shipped) << name;
    }
}

TEST_F(BodyModelTest, AModelNameCannotSteerThePath) {
    // Empty names and names with a slash, dot or space give no path. An accepted name is put in
    // lower case, as Hero_1 shows.
    for (const char* name : {"", "../Unit", "a/b", "a.b", "a b"})
        EXPECT_FALSE(BuildManager::ModelTablePath(name)) << name;
    EXPECT_TRUE(BuildManager::ModelTablePath("Hero_1").value().ends_with("/Table/Model/hero_1.csv"));
}

TEST_F(BodyModelTest, AccessoriesGoBackToThePoolAndComeOutInThatOrder) {
    const TAcc& row = *LocalPlayer::TableManager().accData.GetAllTable().front();
    const SceneObject& socket = *body->Object().Find(std::string("Acc") + EnumName(row.accType));
    AccManager& pool = AccManager::Instance();
    AccData record(row.id);
    record.SetPos({10, 0, -5});
    // Putting on the same accessory twice must leave one object in the socket. Its position is a
    // tenth of the recorded one: 10 becomes 1 and -5 becomes -0.5.
    body->ChangeAcc(record);
    body->ChangeAcc(record);
    ASSERT_EQ(socket.Children().size(), 1u);
    SceneObject* worn = socket.Children()[0];
    EXPECT_EQ(worn->LocalPosition(), Vec3(1, 0, -0.5f));

    // Taken while the first object is still worn, so the pool has to hand out a different one. A
    // double return would queue worn, spare, worn, and the third load at the end would give the
    // worn object again.
    SceneObject* spare = pool.LoadAcc(row.accModelPath);
    pool.DeactiveAccObject();
    body->ReleaseAllAcc();  // its socket is stale, and must not return the object a second time
    EXPECT_FALSE(worn->IsActive());
    EXPECT_EQ(pool.LoadAcc(row.accModelPath), worn);
    EXPECT_EQ(pool.LoadAcc(row.accModelPath), spare);
    EXPECT_NE(pool.LoadAcc(row.accModelPath), worn);
}

}  // namespace
