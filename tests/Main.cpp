#include <gtest/gtest.h>

#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/play/driver/ScratchFolder.h"

namespace {

/// Gives each test an empty world, an empty data folder, the same seed and the clocks at frame 0, as a launch of its
/// own would have.
class FreshWorld final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        UseFolders({.dataFolder = dataFolder.emplace().path});
        Random::Seed(1);
        ParticleEmitter::Reseed();  // what decorates draws from a stream of its own
        Time::Restart();
        Clock::UseWallClock();
        LocalPlayer::isActionTool = false;  // the action tool sets it for the rest of the process
    }
    void OnTestEnd(const testing::TestInfo&) override { Engine::Reset(); }

    std::optional<ScratchFolder> dataFolder;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    const int result = RUN_ALL_TESTS();
    Window::Close();
    return result;
}
