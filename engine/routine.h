#pragma once
// Delayed routines: C++20 coroutines owned by a component and run by the world.
//
//   Routine Bug::Blink() { co_await Wait(0.1f); sprite->SetColor(...); }
//   StartRoutine(Blink());
//
// Only member coroutines: a routine ends (its frame is destroyed) when its owner's object is
// destroyed or deactivated, so `this` is always alive when a routine resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Errors do not cross the frame loop.
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // `co_await Child()` inside a routine runs the child to its end, waits included.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
// The routine the world is running right now; waits record themselves on it.
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, double seconds, bool unscaled);
}  // namespace detail

// Waits the given seconds of scaled game time (stands still while the time scale is 0).
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrentRoutine(h, seconds, false); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrentRoutine(h, seconds, true); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass, even while the time scale is 0.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrentRoutine(h, -1, false); }
    void await_resume() const noexcept {}
};

}  // namespace engine
