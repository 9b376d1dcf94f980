// Pointer and key input of the current frame, as the backend reported it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace cin {

class Object;

// The keys the game reads. Escape is also a phone's back key; the keypad's 8, 2, 4 and 6 arrive
// as the arrows and its 7, 9, 1 and 3 as the diagonals.
enum class Key {
    Escape,
    Return,
    Space,
    Tab,
    Up,
    Down,
    Left,
    Right,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
    F11,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    Slash,  // "?" with Shift on most layouts
    Other
};

// The modifier keys held while keys went down in a frame.
struct KeyModifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

// A key's lower-case name as scenarios and logs write it ("escape", "up", "up-left", "f11",
// "h", ...), and the key of a name ("back" is Escape too).
std::string_view keyName(Key k);
std::optional<Key> keyNamed(std::string_view name);

// What a backend hands the engine at the start of each frame.
struct InputSnapshot {
    bool pointerDown = false;   // the primary pointer went down in this frame
    bool pointerHeld = false;   // the primary pointer is down in this frame
    bool pointerUp = false;     // the primary pointer went up in this frame
    Vec2 pointer{};             // screen position in pixels, origin top-left, y down
    float wheel = 0;            // wheel steps this frame, positive = away from the player
    std::vector<Key> keysDown;  // keys that went down in this frame
    KeyModifiers modifiers;     // held while they went down
};

namespace input {
bool pointerDown();
bool pointerHeld();
bool pointerUp();
Vec2 pointerScreen();
// The pointer's position on the board's plane, in world units.
Vec3 pointerWorld();
// Whether the key went down in this frame; false for everyone while an overlay owns the keys.
bool keyDown(Key k);
// The modifiers held while this frame's keys went down.
KeyModifiers modifiers();
// While `owner` lives and is shown, the keys belong to it, as a phone's back key belongs to a
// dialog or an advert on top: keyDown() reads false for the game and ownKeyDown() true for the
// owner. Of several shown owners the one drawn in front wins. Who owns the keys is decided at
// the start of each frame: a popup shown or hidden during a frame takes or leaves them from the
// next one.
void takeKeys(Object* owner);
bool ownKeyDown(const Object* owner, Key k);
// The object that owns the keys in this frame, or nullptr when they are the game's.
Object* keyOwner();
}  // namespace input

}  // namespace cin
