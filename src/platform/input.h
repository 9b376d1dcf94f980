// Pointer and key input of the current frame, as the backend reported it.
#pragma once

#include <vector>

#include "platform/types.h"

namespace cin {

class Object;

enum class Key { Escape, Return, Space, Other };

// What a backend hands the engine at the start of each frame.
struct InputSnapshot {
    bool pointerDown = false;   // the primary pointer went down in this frame
    bool pointerHeld = false;   // the primary pointer is down in this frame
    bool pointerUp = false;     // the primary pointer went up in this frame
    Vec2 pointer{};             // screen position in pixels, origin top-left, y down
    float wheel = 0;            // wheel steps this frame, positive = away from the player
    std::vector<Key> keysDown;  // keys that went down in this frame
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
// While `owner` lives, the keys belong to it, as a phone's back key belongs to a dialog or an
// advert on top: keyDown() reads false for the game and ownKeyDown() true for the owner. The
// newest live owner wins.
void takeKeys(Object* owner);
bool ownKeyDown(const Object* owner, Key k);
}  // namespace input

}  // namespace cin
