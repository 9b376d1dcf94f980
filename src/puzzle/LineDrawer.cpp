// Line drawing: selection and hint lines between tile centres, widths by board size, hint colours.
#include "puzzle/LineDrawer.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/PrefKeys.h"

// Draws the selection and hint lines and keeps track of them. Callers put a tile's position in
// nextPoint, then call a start method, and set it again before the end method; dragging follows
// the pointer in between. Each line is created on demand, named from linesMade and added to a
// static list. The newest entry is the one that gets removed or recoloured, so the order of
// creation matters.
cin::Vec3 LineDrawer::nextPoint;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::selectionLines;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::hintLines;
// Copies of the two lists above, renewed each time a line of their kind is created.
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::selectionLinesShown;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::hintLinesShown;

namespace {

cin::Vec3 onBoard(cin::Vec3 p) {
    // Dropping z puts every line in the same plane, whatever the depth of the tile or pointer.
    return {p.x, p.y, 0};
}

// The width for the stored level, or the renderer's own default when the level type is unknown.
void applyWidth(cin::LineRenderer& lr) {
    const int32_t practiceLevel = cin::Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
    const int type = PrefKeys::levelTypeIndex(cin::Preferences::GetString(PrefKeys::kLevelType));
    if (type < 0) return;
    static constexpr float kWidths[5] = {0.45f, 0.37f, 0.32f, 0.25f, 0.19f};
    // Practice level 2 gives 0.54 for any known type; at level 5 a "12x12" board gives 0.32.
    // kWidths follows the order of levelTypeIndex.
    const float w = practiceLevel <= 3 ? 0.54f : kWidths[type];
    lr.startWidth = lr.endWidth = w;
}

void removeNewest(std::vector<cin::Ref<cin::LineRenderer>>& copy,
                  std::vector<cin::Ref<cin::LineRenderer>>& list) {
    if (!copy.empty())
        if (cin::LineRenderer* l = copy.back().get()) cin::scene::destroy(l->object());
    // Only the list shrinks. The copy still ends in the removed line until the next one is
    // created, so recolourNewestLine cannot reach the line before it.
    if (!list.empty()) list.pop_back();
}

}  // namespace

void LineDrawer::onCreate() {
    // A new game screen: the lines of the last board have ended with it.
    selectionLines.clear();
    // The lists are static and outlive the drawer, so they are emptied by hand.
    hintLines.clear();
    selectionLinesShown.clear();
    hintLinesShown.clear();
}

void LineDrawer::onStart() {
    hintColours = {cin::Color{0, 0, 1, 0.7f}, cin::Color{0.5f, 0.5f, 0.5f, 0.7f},
                   cin::Color{0, 1, 0, 0.7f}, cin::Color{1, 0, 0, 0.7f},
                   cin::Color{1, 235 / 255.0f, 4 / 255.0f, 0.7f}};
    colourIndex = 0;
}

void LineDrawer::onUpdate() {
    if (hintMaterial)
        hintMaterial->color =
            cin::Color::lerp(hintMaterial->color, hintColours[size_t(colourIndex)],
                             lerpTime * cin::Time::smoothDelta());
    // Each frame covers the fraction lerpTime of the way left to 20. At 0.5 the values run 10, 15,
    // 17.5, 18.75, 19.375, 19.6875, so the colour changes on the sixth frame. 20 itself is only
    // approached, hence the test against 19.5.
    colourProgress += (20 - colourProgress) * std::clamp(lerpTime, 0.0f, 1.0f);
    if (colourProgress > 19.5f) {
        colourProgress = 0;
        colourIndex = (colourIndex + 1) % int32_t(hintColours.size());
    }
}

void LineDrawer::startSelectionLine() {
    if (!cin::input::pointerDown()) return;
    // A line that was never ended is reused rather than left behind.
    if (!selectionLine) createSelectionLine();
    selectionLine->points = {onBoard(nextPoint), onBoard(nextPoint)};
}

void LineDrawer::endSelectionLine() {
    if (!selectionLine) return;
    selectionLine->points[1] = onBoard(nextPoint);
    // Letting go of the line makes the next press create a new one; the line itself stays in the
    // lists.
    selectionLine = {};
    ++linesMade;
}

void LineDrawer::dragSelectionLine() {
    if (!cin::input::pointerHeld() || !selectionLine) return;
    selectionLine->points[1] = onBoard(cin::input::pointerWorld());
}

// Unlike a selection, a hint is started by code, so the pointer is not checked.
void LineDrawer::startHintLine() {
    if (!hintLine) createHintLine();
    hintLine->points = {onBoard(nextPoint), onBoard(nextPoint)};
}

void LineDrawer::endHintLine() {
    if (!hintLine) return;
    hintLine->points[1] = onBoard(nextPoint);
    hintLine = {};
    ++linesMade;
}

cin::LineRenderer* LineDrawer::makeLine(const cin::Material& m) {
    // GameManager's lineNumber reads this name back when a board is resumed, so the prefix must
    // match there. linesMade rises only when a line ends.
    cin::Object* o = cin::scene::create("Line" + std::to_string(linesMade));
    o->setTag("Line");
    auto* lr = o->add<cin::LineRenderer>();
    lr->capVertices = 50;
    lr->material = m;
    return lr;
}

void LineDrawer::createSelectionLine() {
    selectionLine = makeLine(selectionMaterial);
    sizeSelectionLine();
    selectionLines.emplace_back(selectionLine.get());
    // Copied after the new line is added, so the newest line is last in both.
    selectionLinesShown = selectionLines;
}

void LineDrawer::createHintLine() {
    hintLine = makeLine(hintMaterial);
    sizeHintLine();
    hintLines.emplace_back(hintLine.get());
    hintLinesShown = hintLines;
}

void LineDrawer::sizeSelectionLine() {
    if (selectionLine) applyWidth(*selectionLine);
}

void LineDrawer::sizeHintLine() {
    if (hintLine) applyWidth(*hintLine);
}

void LineDrawer::removeNewestLine() {
    removeNewest(selectionLinesShown, selectionLines);
}

void LineDrawer::removeNewestHintLine() {
    removeNewest(hintLinesShown, hintLines);
}

void LineDrawer::recolourNewestLine(const cin::Material& m) {
    if (!selectionLinesShown.empty())
        if (cin::LineRenderer* l = selectionLinesShown.back().get()) l->material = m;
}

// Removes selection lines only; a hint line on the board stays until its own removal.
void LineDrawer::clearLines() {
    while (!selectionLines.empty()) {
        if (cin::LineRenderer* l = selectionLines.back().get()) cin::scene::destroy(l->object());
        selectionLines.pop_back();
    }
}
