/*
 * Works the model tool by its buttons and compares the head's voxels and the table files in the
 * scratch copy before and after. Each test starts from a freshly opened scene and takes its
 * snapshot before the first tap. Edits act on the figure in the scene, and reach a file only
 * through the save window, which asks first when the name is taken.
 */
#include "data/LocalPlayer.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/tools/ToolFixture.h"
#include "voxel/model/BuildManager.h"
#include "voxel/model/DefaultModel.h"
#include "voxel/volume/Volume.h"

namespace {

class ModelToolTest : public ToolFixture {
protected:
    void SetUp() override { OpenScene("ModelTool"); }

    static Tesselo::Volume& Part(GameDefine::EPartsType inPart) {
        // Looked up at each call, so a result is not stale after a load; the enum's value is the
        // index in the list.
        const auto parts = BuildManager::FindParts(*World::FindObject("Figure"));
        return *parts[static_cast<size_t>(inPart)];
    }
    // By value: a snapshot that later taps leave alone.
    static Tesselo::VoxelArray Head() { return *Part(GameDefine::EPartsType::Head).GetCurrentFrame().Voxels; }
    static size_t ActiveCount(const Tesselo::VoxelArray& inVoxels) {
        return std::ranges::count_if(inVoxels, [](const Tesselo::Voxel& inVoxel) { return inVoxel.Active(); });
    }
    // Compares index by index, so both arrays must be of one size. A change of colour counts even
    // where neither voxel is active.
    static std::vector<size_t> Differences(const Tesselo::VoxelArray& inBefore, const Tesselo::VoxelArray& inAfter) {
        std::vector<size_t> changed;
        for (size_t i = 0; i < inBefore.size(); ++i)
            if (inBefore[i].Active() != inAfter[i].Active() || inBefore[i].Color != inAfter[i].Color)
                changed.push_back(i);
        return changed;
    }
    // When a table of that name exists this ends at the question whether to overwrite it, which
    // the caller must answer.
    void SaveAs(const std::string& inName) { Play("tap SaveButton; type " + inName + "; tap SaveWindow/Box/Confirm"); }
    void LoadFrom(const std::string& inName) {
        Play("tap LoadButton; type " + inName + "; tap LoadWindow/Box/Confirm");
    }
};

TEST_F(ModelToolTest, BuildsPaintsAndRemovesOnTheHeadAndLoadsWhatItSaved) {
    const Tesselo::VoxelArray shipped = Head();
    Play("tap BuildView");
    EXPECT_EQ(ActiveCount(Head()), ActiveCount(shipped) + 1) << "a voxel in front of the one tapped";
    Play("tap RemoveButton; tap BuildView; tap BuildView");
    EXPECT_EQ(ActiveCount(Head()), ActiveCount(shipped) - 1) << "the new voxel, then the one behind it";
    Play("tap PaintButton; tap BuildView");
    const std::vector<size_t> changed = Differences(shipped, Head());
    ASSERT_EQ(changed.size(), 2u) << "one voxel gone, the one behind it recoloured";
    // A copy with a name, because the reference below points into it and would outlive a
    // temporary.
    const Tesselo::VoxelArray head = Head();
    // Of the two changed places one is now empty, and either may come first; the one still active
    // is the painted one.
    const Tesselo::Voxel& painted = head[head[changed[0]].Active() ? changed[0] : changed[1]];
    EXPECT_EQ(painted.Color, LocalPlayer::TableManager().colorDic.at(1));

    const Tesselo::VoxelArray edited = Head();
    SaveAs("Bench_1");
    Play("expect Bench_1 파일을 만들었습니다");
    // A missing file reads as empty text and fails the next check instead of throwing.
    const std::string saved = Files::Read(ModelFile("Bench_1")).value_or("");
    EXPECT_TRUE(saved.starts_with("#id,#voxelKey\n#int,#int\n1,")) << saved.substr(0, 40);
    EXPECT_FALSE(saved.ends_with("\n"));

    // Makes the head differ from the saved one first, or the load below would prove nothing.
    Play("tap CreateButton; tap BuildView");
    EXPECT_NE(ActiveCount(Head()), ActiveCount(edited));
    LoadFrom("bench_1");
    EXPECT_TRUE(Differences(edited, Head()).empty()) << "names match whatever their case";
    EXPECT_EQ(Preferences::GetString("BuildModel"), "bench_1");
}

TEST_F(ModelToolTest, AResetChangesOnlyTheCopyUntilItIsApplied) {
    const size_t shipped = ActiveCount(Head());
    const auto copy = []() -> Tesselo::Volume& {
        return *World::FindObject("Target")->GetInChildren<Tesselo::Volume>();
    };
    // The hole is made in the part; the reset then fills the copy with the default head and leaves
    // the part one voxel short.
    Play("tap RemoveButton; tap BuildView; tap ResetButton");
    EXPECT_EQ(ActiveCount(*copy().GetCurrentFrame().Voxels), shipped) << "the default head";
    EXPECT_EQ(ActiveCount(Head()), shipped - 1);

    Play("tap FullButton");
    // Full means that each cell of the array is active, so the count equals its size.
    EXPECT_EQ(ActiveCount(Head()), Head().size()) << "the fill goes to the part";
    EXPECT_EQ(ActiveCount(*copy().GetCurrentFrame().Voxels), shipped);

    Play("tap ApplyButton");
    // The part takes over the copy's voxels, and so drops from full back to the shipped count.
    EXPECT_EQ(ActiveCount(Head()), shipped);
    EXPECT_EQ(copy().GetCurrentFrame().Voxels, Part(GameDefine::EPartsType::Head).GetCurrentFrame().Voxels);
}

TEST_F(ModelToolTest, EveryShippedModelOpensAndSavesUnchanged) {
    for (const auto& [name, table] : LocalPlayer::TableManager().defaultModelData) {
        SCOPED_TRACE(name);
        const auto shipped = Files::Read(ModelFile(name));
        LoadFrom(name);
        SaveAs(name);
        // Each name is taken already, so the save asks; the question must be gone before the next
        // round's taps.
        Play("tap 확인; until gone 확인");
        EXPECT_EQ(Files::Read(ModelFile(name)), shipped);
    }
}

TEST_F(ModelToolTest, RefusesNamesThatAreNotPlainOnLoadAndOnSave) {
    const Tesselo::VoxelArray shipped = Head();
    // Counted beforehand, so that a table written under a refused name would show at the end.
    const size_t tableCount = Files::List(ModelFolder()).size();
    for (const char* name : {"../Unit", "a.b", "머리"}) {
        SCOPED_TRACE(name);
        SaveAs(name);
        // Waits for the message to go as well, so the next refusal is not mistaken for this one
        // still on the screen.
        Play(
            "until shown 이름에는 영문, 숫자, _, - 만 쓸 수 있습니다; until gone 이름에는 영문, 숫자, _, - 만 쓸 수 "
            "있습니다");
        LoadFrom(name);
        Play(
            "until shown 이름에는 영문, 숫자, _, - 만 쓸 수 있습니다; until gone 이름에는 영문, 숫자, _, - 만 쓸 수 "
            "있습니다");
    }
    Play(
        "tap LoadButton; key Backspace; tap LoadWindow/Box/Confirm; expect 이름에는 영문, 숫자, _, - 만 쓸 수 "
        "있습니다");
    EXPECT_TRUE(Differences(shipped, Head()).empty());
    EXPECT_EQ(Files::List(ModelFolder()).size(), tableCount);
}

TEST_F(ModelToolTest, ASaveOverATableOfTheSameNameInAnyCaseAsksFirst) {
    const std::string shipped = Files::Read(ModelFile("hero_1")).value();
    // One voxel less than the shipped table, so that the file tells whether a save took place.
    Play("tap RemoveButton; tap BuildView");
    SaveAs("Hero_1");
    Play("expect 해당 폴더에Hero_1 파일이 존재합니다. 덮어씌울까요?; tap 취소");
    EXPECT_EQ(Files::Read(ModelFile("hero_1")), shipped);

    // The cancelled save wrote nothing, so the whole save is played again, this time to be
    // confirmed.
    SaveAs("Hero_1");
    Play("tap 확인; expect Hero_1 파일을 만들었습니다");
    EXPECT_NE(Files::Read(ModelFile("hero_1")), shipped);
    EXPECT_FALSE(Files::Exists(ModelFile("Hero_1"))) << "it replaces the table rather than lying beside it";
}

TEST_F(ModelToolTest, AFailedSaveSaysSoAndLeavesTheOldTableWhole) {
    const std::string shipped = Files::Read(ModelFile("hero_1")).value();
    std::filesystem::create_directory(ModelFile("hero_1") + ".new");  // where the draft would go
    Play("tap RemoveButton; tap BuildView");
    // The table exists, so this stops at the question; writing starts, and fails, only once that
    // is confirmed.
    SaveAs("hero_1");
    EXPECT_THROW(driver.Run("tap 확인"), std::runtime_error) << "the failure is logged";
    Play("expect hero_1 파일을 만들지 못했습니다");
    EXPECT_EQ(Files::Read(ModelFile("hero_1")), shipped);
}

}  // namespace
