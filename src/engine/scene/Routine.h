#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// What a routine can `co_await`, besides another Routine. Every wait lasts until the next frame at least, but for
// EndOfFrame.
struct Seconds {
    float length;  // scaled
};
struct RealSeconds {
    float length;
};
struct NextFrame {};
struct EndOfFrame {};

/// When a suspended routine goes on.
struct RoutineWait {
    enum class Kind { Scaled, Real, EndOfFrame };

    Kind kind = Kind::Real;
    double until = 0;
    long frame = 0;                    // in which the wait began
    std::coroutine_handle<> resumeAt;  // the innermost routine

    void Begin(Seconds inWait);
    void Begin(RealSeconds inWait);
    void Begin(NextFrame) { Begin(RealSeconds{0}); }
    void Begin(EndOfFrame) { kind = Kind::EndOfFrame; }
    bool IsOver() const;
};

/// A resumable function. It does nothing until Component::StartRoutine starts it or another routine awaits it.
/// Take parameters by value and hold scene things as Ref: a reference or raw pointer may dangle after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait* wait = nullptr;  // of the outermost routine
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle inSelf) noexcept { return inSelf.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Routine&& await_transform(Routine&& inInner) { return std::move(inInner); }
        template <class Wait>
        std::suspend_always await_transform(Wait inWait) {
            wait->Begin(inWait);
            wait->resumeAt = Handle::from_promise(*this);
            return {};
        }
    };

    Routine(Routine&& inOther) noexcept : handle(std::exchange(inOther.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Awaiting a routine runs it inside the waiting one, and stops it with that one.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle inCaller) {
        handle.promise().wait = inCaller.promise().wait;
        handle.promise().caller = inCaller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle inHandle) : handle(inHandle) {}

    Handle handle;
};
