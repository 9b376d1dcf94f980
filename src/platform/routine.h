// Routines: work that resumes on a later frame (end of frame, a finished request, or time).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cin {

// The result of asynchronous work, set on the main loop. Routines `co_await` it.
template <class T>
class Pending {
  public:
    struct State {
        std::optional<T> value;
    };
    Pending() : state_(std::make_shared<State>()) {}
    bool ready() const { return state_->value.has_value(); }
    const T& value() const { return *state_->value; }
    void set(T v) const { state_->value = std::move(v); }
    std::shared_ptr<State> state() const { return state_; }

    // co_await: suspends until the value is set, then yields it.
    bool await_ready() const noexcept { return ready(); }
    void await_suspend(std::coroutine_handle<> h) const;
    T await_resume() const { return *state_->value; }

  private:
    std::shared_ptr<State> state_;
};

// What a suspended routine is waiting for; the world polls it once per frame.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Time, Condition };
    Kind kind = Kind::None;
    double until = 0;                 // world time, for Kind::Time
    std::function<bool()> condition;  // for Kind::Condition
};

// A coroutine owned by an object's behaviour; dropped (destroyed) when the object ends.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
// Sets the wait of the routine being suspended (its promise lives in the handle).
inline void setWait(std::coroutine_handle<> h, RoutineWait w) {
    Routine::Handle::from_address(h.address()).promise().wait = std::move(w);
}
double worldTime();
}  // namespace detail

template <class T>
void Pending<T>::await_suspend(std::coroutine_handle<> h) const {
    auto st = state_;
    detail::setWait(h, {RoutineWait::Kind::Condition, 0, [st] { return st->value.has_value(); }});
}

// co_await waitForEndOfFrame(): resumes after the current frame has been drawn.
struct waitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::setWait(h, {RoutineWait::Kind::EndOfFrame, 0, {}});
    }
    void await_resume() const noexcept {}
};

// co_await nextFrame(): resumes in the next frame.
struct nextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::setWait(h, {RoutineWait::Kind::NextFrame, 0, {}});
    }
    void await_resume() const noexcept {}
};

// co_await waitForSeconds(s): resumes once s seconds of world time have passed.
struct waitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::setWait(h, {RoutineWait::Kind::Time, detail::worldTime() + seconds, {}});
    }
    void await_resume() const noexcept {}
};

// co_await waitUntil(pred): resumes in the first frame in which pred() is true.
struct waitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::setWait(h, {RoutineWait::Kind::Condition, 0, pred});
    }
    void await_resume() const noexcept {}
};

}  // namespace cin
