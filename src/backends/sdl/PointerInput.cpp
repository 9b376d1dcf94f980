// Input translation: one primary pointer from mouse or touch, the wheel and the keys.
#include "backends/sdl/PointerInput.h"

#include <algorithm>

namespace cin {

namespace {
Key keyOf(SDL_Keycode k) {
    // SDL's letter keycodes are consecutive, and Key's letters must be too: SDLK_c is 2 past
    // SDLK_a and gives the value 2 past Key::A.
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back key
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_UP:
        case SDLK_KP_8:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_KP_2:
            return Key::Down;
        case SDLK_LEFT:
        case SDLK_KP_4:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_KP_6:
            return Key::Right;
        case SDLK_KP_7:
            return Key::UpLeft;
        case SDLK_KP_9:
            return Key::UpRight;
        case SDLK_KP_1:
            return Key::DownLeft;
        case SDLK_KP_3:
            return Key::DownRight;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F1:
            return Key::F1;
        case SDLK_SLASH:
        case SDLK_QUESTION:
        case SDLK_KP_DIVIDE:
            return Key::Slash;
        default:
            return Key::Other;
    }
}

KeyModifiers modifiersOf(Uint16 mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0};
}
}  // namespace

// A window 800 wide with a drawable 1600 wide gives a scale of 2, so a mouse x of 100 becomes 200.
// A window size of zero falls back to a scale of 1 instead of dividing by it.
void PointerInput::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    scaleX_ = windowW > 0 ? float(drawableW) / float(windowW) : 1.0f;
    scaleY_ = windowH > 0 ? float(drawableH) / float(windowH) : 1.0f;
    drawableW_ = std::max(1, drawableW);
    drawableH_ = std::max(1, drawableH);
}

Vec2 PointerInput::fromWindow(int x, int y) const {
    return {float(x) * scaleX_, float(y) * scaleY_};
}

// Picks the events that must keep their order around a press or release. Motion belongs here, or a
// later move would shift the position of an earlier click; so does losing focus, which can end a
// press.
bool PointerInput::isPointerEvent(const SDL_Event& e) const {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            return e.motion.which != SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers; SDL's mouse copies of them would count twice.
            return e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return true;
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        default:
            return false;
    }
}

// After a button change every further pointer event queues, motion included, until take() replays
// it. Wheel steps and keys never queue: they add to the current frame even while pointer events
// wait.
bool PointerInput::handle(const SDL_Event& e) {
    if (isPointerEvent(e)) {
        if (changedThisFrame_) {
            deferred_.push_back(e);
        } else {
            apply(e);
        }
        return true;
    }
    switch (e.type) {
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float steps = e.wheel.preciseY;
            // A flipped wheel reports its steps with the opposite sign, so negating them gives one
            // direction on every system.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            current_.wheel += steps;
            return true;
        }
        case SDL_KEYDOWN:
            // Holding a key down counts as one press; the system's repeats are not input.
            if (e.key.repeat) return false;
            current_.keysDown.push_back(keyOf(e.key.keysym.sym));
            // One set of modifiers serves the whole frame: with several keys in it, the last one's
            // modifiers stand for all.
            current_.modifiers = modifiersOf(e.key.keysym.mod);
            return true;
        default:
            return false;
    }
}

// Runs for pointer events only, and only while the frame has no button change yet. Both helpers
// set changedThisFrame_, which makes handle() queue what follows.
void PointerInput::apply(const SDL_Event& e) {
    auto press = [&](Vec2 at) {
        if (held_) return;
        current_.pointer = at;
        current_.pointerDown = true;
        held_ = true;
        changedThisFrame_ = true;
    };
    // Leaves the pointer where it last was; callers that know the final position set it first.
    // Clearing fingerDown_ lets the mouse move the pointer again.
    auto release = [&]() {
        if (!held_) return;
        current_.pointerUp = true;
        held_ = false;
        fingerDown_ = false;
        changedThisFrame_ = true;
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (!fingerDown_) current_.pointer = fromWindow(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (!held_) press(fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A press begun by a finger ends with that finger or with lost focus, not with a mouse
            // button.
            if (held_ && !fingerDown_) {
                current_.pointer = fromWindow(e.button.x, e.button.y);
                release();
            }
            break;
        case SDL_FINGERDOWN:
            // While anything is held, a second finger is ignored, and its later motion and lift
            // fail the finger id check.
            if (!held_) {
                finger_ = e.tfinger.fingerId;
                press({e.tfinger.x * float(drawableW_), e.tfinger.y * float(drawableH_)});
                fingerDown_ = true;
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                current_.pointer = {e.tfinger.x * float(drawableW_),
                                    e.tfinger.y * float(drawableH_)};
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                current_.pointer = {e.tfinger.x * float(drawableW_),
                                    e.tfinger.y * float(drawableH_)};
                release();
            }
            break;
        // Of the window events only lost focus gets this far, as isPointerEvent() turns the others
        // away.
        case SDL_WINDOWEVENT:
            // The release may never come once another window has the pointer: end the drag.
            release();
            break;
        default:
            break;
    }
}

// With down, up, down queued in one frame, three calls return a press, a release and a press.
// pointerHeld is read before the replay, which may already change held_ for the next frame. The
// pointer position carries over; presses, wheel and keys start empty.
InputSnapshot PointerInput::take() {
    InputSnapshot out = std::move(current_);
    out.pointerHeld = held_;
    current_ = InputSnapshot{};
    current_.pointer = out.pointer;
    // Must be cleared before the replay, or handle() would queue every waiting event again.
    changedThisFrame_ = false;
    std::vector<SDL_Event> waiting;
    // The queue is emptied first because handle() may push onto it during the loop: events after
    // the next button change wait once more, in the same order.
    waiting.swap(deferred_);
    for (const SDL_Event& e : waiting) handle(e);
    return out;
}

}  // namespace cin
