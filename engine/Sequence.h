#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Awaitables of a timed sequence.
struct Wait {
    float seconds;  // game time; stands still at time scale 0
};
struct WaitRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct FixedStep {};   // after the next physics step
struct EndOfFrame {};  // end of this frame, before destroys and scene loads
// Checked once a frame, from the next frame on. GCC 12 destroys temporaries inside a co_await expression
// twice, so a predicate that captures anything with a destructor (a shared_ptr, a string) must be a named
// variable: `engine::Until ready{[p] { return *p > 0; }}; co_await ready;`.
struct Until {
    std::function<bool()> predicate;
};

// Names one started sequence, to stop it by.
struct SequenceHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedStep, EndOfFrame, Until, Child };

// A timed sequence: a C++20 coroutine owned by the component that starts it.
class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind kind = WaitKind::None;
        float seconds = 0;
        std::function<bool()> predicate;
        Handle child;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait w) { return set(WaitKind::Seconds, w.seconds); }
        std::suspend_always await_transform(WaitRealtime w) { return set(WaitKind::Realtime, w.seconds); }
        std::suspend_always await_transform(NextFrame) { return set(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(FixedStep) { return set(WaitKind::FixedStep, 0); }
        std::suspend_always await_transform(EndOfFrame) { return set(WaitKind::EndOfFrame, 0); }
        std::suspend_always await_transform(const Until& u) {
            predicate = u.predicate;
            return set(WaitKind::Until, 0);
        }
        // Awaiting another sequence runs it at once, inside this one, and resumes here when it ends.
        std::suspend_always await_transform(Sequence&& s) {
            child = s.release();
            return set(WaitKind::Child, 0);
        }
        std::suspend_always await_transform(Sequence& s) { return await_transform(std::move(s)); }

      private:
        std::suspend_always set(WaitKind k, float s) {
            kind = k;
            seconds = s;
            return {};
        }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

}  // namespace engine
