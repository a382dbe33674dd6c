#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveStore.h"
#include "tests/engine/Inline.h"

TEST(Rotation, TurnsAboutZThenXThenYAndComesBackAsAngles) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 90) * Axis::Right, Axis::Forward), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 90, 0) * Axis::Up, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(Euler(20, 200, 310)), {20, 200, 310}), 1e-2f);
}

// Run in one process, every test finds the clocks where a launch finds them, whatever the tests before it played: a
// shake of the camera, seeded by the frame, then plays the same together as alone.
TEST(Clocks, StandAtFrameZeroWhenATestStarts) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::RealNow(), 0);
    RunFrames(3);  // and leaves them on for the next
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST(SaveStore, KeepsTheOldFileWhenItCannotWriteOrCannotReadIt) {
    const LoggedErrors errors;
    const SaveStore store("Store.txt");
    ASSERT_TRUE(store.Save("gold", WriteValue(7)));
    std::filesystem::create_directories(store.Path() + ".new/blocked");
    EXPECT_FALSE(store.Save("gold", WriteValue(8)));
    EXPECT_EQ(ValueAs<int>(store.Load("gold")), 7);

    const SaveStore garbled("Garbled.txt");
    ASSERT_TRUE(Files::Write(garbled.Path(), "{\"gold\":"));
    EXPECT_THROW(garbled.KeyExists("gold"), DataError);
    EXPECT_FALSE(garbled.Save("gold", WriteValue(1)));
    EXPECT_EQ(Files::Read(garbled.Path()), "{\"gold\":");
}

TEST(Preferences, CountAsMissingWhenUnreadable) {
    ASSERT_TRUE(Files::Write(Application::DataFolder() + "/Preferences.json", std::string(5000, '[')));
    EXPECT_EQ(Preferences::GetFloat("Volume", 1), 1);
    Preferences::SetFloat("Volume", 0.25f);
    EXPECT_EQ(Preferences::GetFloat("Volume", 1), 0.25f);
}
