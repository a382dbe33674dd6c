/*
 * Runs queued jobs on two threads that live until the program ends. Queue and the workers share
 * one list, one count and one condition variable, all guarded by one mutex that is released while
 * a job runs.
 */
#include "engine/core/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class Workers {
public:
    static Workers& Instance() {
        static Workers workers;
        return workers;
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so that no worker can miss it between its check and its sleep.
            // Running jobs are finished; waiting ones are dropped.
            isClosing = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    bool Queue(std::function<void()> inJob) {
        std::lock_guard lock(mutex);
        if (jobs.size() >= MostWaitingJobs) return false;
        // Threads start with the first two accepted jobs, and a new one blocks on the mutex until
        // this call returns.
        if (threads.size() < ThreadCount) threads.emplace_back([this] { Work(); });
        jobs.push_back(std::move(inJob));
        ++unfinished;
        // Workers and WaitUntilIdle sleep on the same condition, so waking just one could wake the
        // wrong one.
        changed.notify_all();
        return true;
    }

    // Counts running jobs as well as waiting ones, so a job that called this would wait for
    // itself.
    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return unfinished == 0; });
    }

private:
    static constexpr size_t ThreadCount = 2;
    static constexpr size_t MostWaitingJobs = 256;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
            if (isClosing) return;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();

            lock.unlock();
            job();
            // Frees what the job holds outside the lock and before it counts as finished.
            job = nullptr;
            lock.lock();

            --unfinished;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    int unfinished = 0;
    bool isClosing = false;
};

}  // namespace

bool WorkerPool::Queue(std::function<void()> inJob) {
    return Workers::Instance().Queue(std::move(inJob));
}

void WorkerPool::WaitUntilIdle() {
    Workers::Instance().WaitUntilIdle();
}
