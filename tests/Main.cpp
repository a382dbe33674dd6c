#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "tests/FreshWorld.h"

namespace {

/// Gives each test an empty world, an empty data folder, the same seed and the clocks at frame 0, as a launch of its
/// own would have.
class FreshWorld final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { StartAfresh(); }
    void OnTestEnd(const testing::TestInfo&) override { Engine::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    const int result = RUN_ALL_TESTS();
    Window::Close();
    return result;
}
