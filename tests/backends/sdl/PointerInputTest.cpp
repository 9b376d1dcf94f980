// How mouse, touch and key events become the game's input, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/PointerInput.h"

namespace cin {
namespace {

// Hand-built SDL events go through PointerInput::handle(), and take() then closes a frame and
// returns the snapshot that the checks read. The small builders fill in just the event fields
// these tests rely on. Button events that cannot share a frame are held back by the PointerInput,
// so what one take() returns can depend on events handled before an earlier one. Pointer cases
// compare snapshots as short text, while keys, modifiers and wheel are checked directly.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event down(int x, int y) {
    return button(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event up(int x, int y) {
    return button(SDL_MOUSEBUTTONUP, x, y);
}
// With SDL_TOUCH_MOUSEID as `mouse`, the event stands for the mouse motion SDL makes up from a
// touch.
SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 here, unlike
// the pixel positions of the mouse builders.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// One frame as text: "D" down, "H" held, "U" up, then the position.
std::string describe(const InputSnapshot& s) {
    std::string out;
    if (s.pointerDown) out += "D";
    if (s.pointerHeld) out += "H";
    if (s.pointerUp) out += "U";
    // The casts drop any fraction, so expected positions are whole pixels.
    out += "@" + std::to_string(int(s.pointer.x)) + "," + std::to_string(int(s.pointer.y));
    return out;
}

// The two lists pair up by index. An empty event list is still a frame: it shows what was held
// back from the frame before.
struct Case {
    const char* name;
    std::vector<std::vector<SDL_Event>> frames;  // the events that arrive before each frame
    std::vector<std::string> seen;               // what the game sees in each frame
};

// In the third case the second frame gets a release, a press and a move. The release ends that
// frame at 2,2, the press opens the next at 3,3, and the move to 4,4 shows one frame later still.
TEST(PointerInputTest, FramesSeeEachPressAndReleaseWhereItHappened) {
    const std::vector<Case> cases = {
        {"a drag over three frames",
         {{down(10, 20)}, {motion(30, 40)}, {up(50, 60)}},
         {"DH@10,20", "H@30,40", "U@50,60"}},
        {"a click quicker than a frame still shows a press, then a release",
         {{down(10, 20), up(10, 20)}, {}},
         {"DH@10,20", "U@10,20"}},
        {"a press after a release waits for the frame after",
         {{down(1, 1)}, {up(2, 2), down(3, 3), motion(4, 4)}, {}, {}},
         {"DH@1,1", "U@2,2", "DH@3,3", "H@4,4"}},
        {"moves before the press are taken with it, moves after it wait",
         {{motion(5, 5), down(6, 6), motion(7, 7)}, {}},
         {"DH@6,6", "H@7,7"}},
        {"the right button is not the pointer",
         {{button(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT)}},
         {"@0,0"}},
        {"SDL's mouse copies of touches are left out",
         {{button(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           motion(9, 9, SDL_TOUCH_MOUSEID)}},
         {"@0,0"}},
        {"a finger is the pointer, in drawable pixels",
         {{finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
          {finger(SDL_FINGERMOTION, 7, 0.1f, 0.1f)},
          {finger(SDL_FINGERUP, 7, 0.2f, 0.2f)}},
         {"DH@540,480", "H@108,192", "U@216,384"}},
        {"a second finger does not take over",
         {{finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)},
          {finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f), finger(SDL_FINGERUP, 2, 0.9f, 0.9f)},
          {finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}},
         {"DH@540,960", "H@540,960", "U@540,960"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new input for each case, so no held button, finger or waiting event leaks into the
        // next.
        PointerInput in;
        // Equal window and drawable sizes leave mouse positions unscaled, while a finger at 0.5,
        // 0.25 lands at 540, 480.
        in.setSizes(1080, 1920, 1080, 1920);
        std::vector<std::string> seen;
        for (const auto& events : c.frames) {
            for (const SDL_Event& e : events) in.handle(e);
            seen.push_back(describe(in.take()));
        }
        // Comparing whole lists also fails when a case's frame counts differ.
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(PointerInputTest, WindowPositionsAreScaledToDrawablePixelsOnDenseDisplays) {
    PointerInput in;
    // The drawable is twice the window in both directions, so 100,200 becomes 200,400.
    in.setSizes(540, 960, 1080, 1920);
    in.handle(down(100, 200));
    EXPECT_EQ(describe(in.take()), "DH@200,400");
}

TEST(PointerInputTest, LosingFocusWhileHeldEndsTheDrag) {
    PointerInput in;
    in.handle(down(10, 10));
    // Takes the press out first, so that focus is lost during a hold and not in the frame of the
    // press.
    in.take();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    in.handle(lost);
    EXPECT_EQ(describe(in.take()), "U@10,10");
    // The release lasts one frame, and the pointer stays at its last position.
    EXPECT_EQ(describe(in.take()), "@10,10");
}

TEST(PointerInputTest, EventsWaitingForTheNextFrameKeepTheLoopAwake) {
    PointerInput in;
    in.handle(down(1, 1));
    // A lone press fits into the coming frame, so nothing has to wait. The release below cannot
    // join it and stays pending until take() closes that frame.
    EXPECT_FALSE(in.pending());
    in.handle(up(1, 1));
    EXPECT_TRUE(in.pending());
    in.take();
    EXPECT_FALSE(in.pending());
}

TEST(PointerInputTest, KeysAndWheel) {
    PointerInput in;
    EXPECT_TRUE(in.handle(key(SDLK_ESCAPE)));
    EXPECT_TRUE(in.handle(key(SDLK_AC_BACK)));
    // The repeat also adds no key: the list below holds two Escapes, one from Escape and one from
    // the Back key.
    EXPECT_FALSE(in.handle(key(SDLK_ESCAPE, true)));  // a held key's repeats are not presses
    in.handle(key(SDLK_h));
    in.handle(key(SDLK_KP_7));
    in.handle(key(SDLK_KP_8));
    in.handle(key(SDLK_F1));
    in.handle(key(SDLK_SLASH));  // with Shift, "?" on most layouts
    in.handle(key(SDLK_F2));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    in.handle(wheel);
    // A flipped wheel counts with its sign reversed. The three events add up within the frame: 1.5
    // - 1.5 - 1.5 = -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    in.handle(wheel);
    in.handle(wheel);
    InputSnapshot s = in.take();
    EXPECT_EQ(s.keysDown, (std::vector<Key>{Key::Escape, Key::Escape, Key::H, Key::UpLeft, Key::Up,
                                            Key::F1, Key::Slash, Key::Other}));
    EXPECT_FALSE(s.modifiers.shift);
    EXPECT_FLOAT_EQ(s.wheel, -1.5f);
    in.handle(key(SDLK_TAB, false, KMOD_LSHIFT));
    InputSnapshot next = in.take();
    EXPECT_EQ(next.keysDown, std::vector<Key>{Key::Tab});
    EXPECT_TRUE(next.modifiers.shift);
    EXPECT_FALSE(next.modifiers.alt);
    // Nothing was handled since the last take(), so this shows that keys and wheel movement do not
    // carry over into a later frame.
    next = in.take();
    EXPECT_TRUE(next.keysDown.empty());
    EXPECT_EQ(next.wheel, 0);
}

}  // namespace
}  // namespace cin
