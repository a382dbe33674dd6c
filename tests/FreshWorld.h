#pragma once

#include <optional>

#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/play/driver/ScratchFolder.h"

/// Gives an emptied world (`Engine::Reset`) what a launch of its own would have: an empty data folder, the draws from
/// that seed and the clocks at frame 0. Called before each test, and by a test between two games of its own that must
/// not see each other.
inline void StartAfresh(uint64_t inSeed = 1) {
    static std::optional<ScratchFolder> dataFolder;
    UseFolders({.dataFolder = dataFolder.emplace().path});
    Random::Seed(inSeed);
    ParticleEmitter::Reseed();  // what decorates draws from a stream of its own
    Time::Restart();
    Clock::UseWallClock();
    LocalPlayer::isActionTool = false;  // the action tool sets it for the rest of the process
}
