/*
 * Counts frames and derives game time from them. BeginFrame moves the clocks on once a frame: Now
 * adds up scaled frame lengths, while RealNow follows from the frame count and ignores the scale.
 * NowTicks reads the system clock unless SetVirtual has tied it to the frame count.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace {

constexpr int64_t SecondsBefore1970 = 62'135'596'800;
constexpr int64_t FramesPerSecond = 60;

float timeScale = 1;
float frameDelta = Time::FrameSeconds;
double scaledNow = 0;
int64_t frameCount = 0;
int64_t frameSerial = 0;
std::optional<int64_t> virtualTicksAtFrameZero;

int64_t FrameTicks() {
    // Multiplies first because a frame is not a whole number of ticks; frame 60 gives exactly
    // 10,000,000.
    return frameCount * Clock::TicksPerSecond / FramesPerSecond;
}

}  // namespace

float Time::Delta() {
    return frameDelta;
}

double Time::Now() {
    return scaledNow;
}

double Time::RealNow() {
    return double(frameCount) / FramesPerSecond;
}

int64_t Time::FrameCount() {
    return frameCount;
}

int64_t Time::FrameSerial() {
    return frameSerial;
}

float Time::Scale() {
    return timeScale;
}

void Time::SetScale(float inScale) {
    // A negative scale becomes 0, which holds Now still.
    timeScale = std::max(inScale, 0.0f);
}

void Time::BeginFrame() {
    ++frameCount;
    ++frameSerial;
    frameDelta = FrameSeconds * timeScale;
    scaledNow += frameDelta;
}

void Time::Restart() {
    timeScale = 1;
    frameDelta = FrameSeconds;
    scaledNow = 0;
    frameCount = 0;
    ++frameSerial;
}

int64_t Clock::NowTicks() {
    if (virtualTicksAtFrameZero) return *virtualTicksAtFrameZero + FrameTicks();

    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system clock counts from 1970 in UTC; tm_gmtoff adds the local offset in seconds.
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           (SecondsBefore1970 + local.tm_gmtoff) * TicksPerSecond;
}

void Clock::SetVirtual(int64_t inTicks) {
    // Stores what the clock would have read at frame 0. Set at frame 120, that is inTicks less
    // 20,000,000, so NowTicks gives inTicks now and one second more at frame 180.
    virtualTicksAtFrameZero = inTicks - FrameTicks();
}

void Clock::UseWallClock() {
    virtualTicksAtFrameZero.reset();
}
