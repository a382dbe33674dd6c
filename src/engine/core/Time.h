#pragma once

#include <cstdint>

/// Game time. Every frame is 1/60 s of real time, whatever the display does.
namespace Time {

inline constexpr float FrameSeconds = 1.0f / 60;
inline constexpr float FixedStep = 0.02f;

/// This frame's length in scaled seconds.
float Delta();
double Now();
double RealNow();
int64_t FrameCount();
/// Differs from one frame to the next over the whole process, restarts of the clocks included: the key of what is
/// worked out once a frame and kept for it.
int64_t FrameSerial();

float Scale();
/// Counts from the next frame on.
void SetScale(float inScale);

void BeginFrame();
/// Back to frame 0, at scale 1, as at launch.
void Restart();

}  // namespace Time

/// The local wall clock, in ticks of 100 ns since 0001-01-01.
namespace Clock {

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;

int64_t NowTicks();
/// From now on the clock reads this value and advances with the frames.
void SetVirtual(int64_t inTicks);
/// From now on the clock reads the wall clock again, as at start.
void UseWallClock();

}  // namespace Clock
