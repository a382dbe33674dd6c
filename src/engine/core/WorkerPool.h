#pragma once

#include <functional>

/// Background threads. A job must own all that it touches, and may not use the scene or the log.
namespace WorkerPool {

/// False when the pool refuses; the job has not run then.
[[nodiscard]] bool Queue(std::function<void()> inJob);
void WaitUntilIdle();

}  // namespace WorkerPool
