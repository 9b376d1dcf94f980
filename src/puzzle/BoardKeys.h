// Keyboard play on the board: a cursor moved by the arrows, Space or Return to anchor and to
// end a straight selection, Escape to drop the anchor, H for a hint.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/behaviour.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/ref.h"
#include "platform/types.h"

class GameManager;
class KeyboardFocus;

class BoardKeys : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> gm;
    cin::Picture mark;  // the cursor's and the anchor's outline
    cin::Color cursorColor{1, 1, 1, 1};
    cin::Color anchorColor{1, 1, 1, 1};

    static constexpr const char* kCursorName = "BoardCursor";
    static constexpr const char* kAnchorName = "SelectionAnchor";

    void onStart() override;
    void onUpdate() override;

    int32_t cursor() const { return cursor_; }
    bool anchored() const { return anchored_; }

  private:
    bool down(cin::Key k) const;
    void move(int32_t dr, int32_t dc);
    void anchor();
    void finish();
    void drop();
    void place(cin::Object* markObject, int32_t tile);
    cin::Object* makeMark(const char* name, cin::Color color);

    cin::ObjectRef cursorMark_;
    cin::ObjectRef anchorMark_;  // owns the keys while shown, so Escape drops the anchor only
    cin::Ref<KeyboardFocus> focus_;
    int32_t cursor_ = 0;
    int32_t anchor_ = 0;
    bool anchored_ = false;
    // An arrow that would have left the straight line: the next arrow may combine with it
    // into a diagonal step (Right then Down).
    std::optional<cin::Vec2> pending_;
};
