// The user-interface model: image and text controls, buttons, toggles, layout and scaling.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/picture.h"
#include "platform/ref.h"
#include "platform/types.h"

namespace cin {

// A root of a screen that holds controls; drawn in ascending `sortOrder`, world-space
// objects (lines) at order 0. The camera canvas defines the board's world plane.
class Canvas : public Component {
  public:
    int sortOrder = 0;
    bool camera = false;
    float scaleFactor = 1;  // pixels per layout unit, set by the layout pass
};

// Scales a canvas with the screen size: one layout unit is `scaleFactor()` pixels.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;  // 0 = follow width, 1 = follow height
    // Fits the whole reference resolution on the screen, whatever its shape: the narrower
    // side decides (matchWidthOrHeight is then not used).
    bool fitInside = false;
    // Scale factor for a screen of w by h pixels.
    float scaleFactorFor(float w, float h) const;
};

class Image : public Component {
  public:
    Picture picture;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
  public:
    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 32;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool raycastTarget = false;
};

// Base of the controls a press can select.
class Selectable : public Component {
  public:
    bool interactable = true;
};

class Button : public Selectable {
  public:
    Event<> onClick;
};

class ToggleGroup;

// A switch. Setting it tells its listeners, as a player's switch would; a group it belongs
// to switches its other members off first.
class Toggle : public Selectable {
  public:
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    Ref<ToggleGroup> group;
    // Shown while on, hidden while off (a check mark), when set.
    ObjectRef graphic;
    Event<bool> onValueChanged;

  private:
    bool on_ = false;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
};

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children in sibling order, rows from the top, each row from the left.
class GridLayout : public Component {
  public:
    enum class Constraint { Flexible, FixedColumnCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    Alignment childAlignment = Alignment::UpperLeft;
    float padding = 0;
    // Grows the object's height to fit all rows (for scroll view content).
    bool fitHeight = false;
};

// Lays out the active children in one column from the top (menus, lists).
class VerticalLayout : public Component {
  public:
    float spacing = 0;
    float padding = 0;
    bool fitHeight = false;
};

// Clips its children to its rectangle.
class Mask : public Component {};

// A viewport whose `content` is dragged or wheeled vertically when taller than it.
class ScrollView : public Component {
  public:
    ObjectRef content;
    float wheelStep = 60;  // layout units per wheel step
    float offset = 0;      // how far the content is scrolled up, in layout units
};

namespace ui {
// The currently selected control's object (the control last pressed), or nullptr.
Object* selected();
void setSelected(Object* o);
// The control a press at this screen point would select, or nullptr.
Object* controlAt(Vec2 screenPx);
// Presses a control as a click does: it becomes the selected control, then a button tells its
// listeners and a toggle switches (unless its group keeps it on).
void press(Object* control);
}  // namespace ui

}  // namespace cin
