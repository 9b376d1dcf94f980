// Behaviours: the game's classes on screen objects, called by the engine's loop.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/routine.h"

namespace cin {

class Behaviour : public Component {
  public:
    // Once, when the object is created (after its screen has been built).
    virtual void onCreate() {}
    // Once, before the first frame in which the object is active.
    virtual void onStart() {}
    // Every frame while the object is active. (This one, which does nothing, tells the world
    // so: a class without per-frame work is not called again, which a board's 400 tiles save.)
    virtual void onUpdate() { updatesNothing_ = true; }
    // Once, when the object ends: its screen is left, it is destroyed, or the game closes.
    // Only for behaviours that had their creation call. Runs before any object of that frame's
    // removals is deleted, so references still resolve to live state held by the behaviour
    // itself, but it must not create or destroy objects.
    virtual void onDestroy() {}
    // When the pointer enters this object's rectangle (or a child's).
    virtual void onPointerEnter() {}
    // When the display is about to change size, while screen and board positions are still
    // those of the old size (to note what must follow other objects across the resize).
    virtual void beforeScreenResize() {}
    // When the display changes size (a resized window, full screen), for every behaviour that
    // has started, active or not, in creation order and in the same frame: lay out again as
    // if the screen had been opened at the new size, keeping what the player has done.
    virtual void onScreenResize() {}
    // After the layout pass that follows onScreenResize: screen and board positions are now
    // those of the new size (for what follows other objects, like lines over tiles).
    virtual void afterScreenResize() {}

    // Runs `fn` after `seconds` of world time; dropped if the object ends first.
    void invoke(std::function<void()> fn, float seconds);
    // Starts a routine now; it runs until its first wait and resumes on later frames.
    // It is dropped when the object ends.
    void startRoutine(Routine r);

    bool started() const { return started_; }

  private:
    friend class World;
    bool created_ = false;
    bool started_ = false;
    bool updatesNothing_ = false;
};

}  // namespace cin
