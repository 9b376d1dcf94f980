// Line drawing: selection and hint lines between tile centres, widths by board size, hint colours.
#include "puzzle/LineDrawer.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "puzzle/RejectedTrace.h"

namespace {

// Dropping z keeps the points of selection and hint lines in the plane z = 0, whatever depth a
// tile or the pointer reports.
cin::Vec3 onBoard(cin::Vec3 p) {
    return {p.x, p.y, 0};
}

// The object is reached through the copy but the entry is dropped from the list, so both must end
// with the same line when this is called.
void removeNewest(std::vector<cin::Ref<cin::LineRenderer>>& copy,
                  std::vector<cin::Ref<cin::LineRenderer>>& list) {
    if (!copy.empty())
        if (cin::LineRenderer* l = copy.back().get()) cin::scene::destroy(l->object());
    if (!list.empty()) list.pop_back();
}

}  // namespace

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
    // Each frame closes a fixed share of the gap to 20, so this counts frames, not seconds. At 0.1
    // it goes 2, 3.8, 5.42 and passes 19.5 after about 36 frames. The sum nears 20 without
    // reaching it, hence the lower threshold. The clamp stops a large lerpTime from overshooting.
    colourProgress += (20 - colourProgress) * std::clamp(lerpTime, 0.0f, 1.0f);
    if (colourProgress > 19.5f) {
        colourProgress = 0;
        colourIndex = (colourIndex + 1) % int32_t(hintColours.size());
    }
}

void LineDrawer::startSelectionLine(cin::Vec3 at) {
    // A line still in progress is moved to the new start, so a second press adds no second line.
    if (!selectionLine) createSelectionLine();
    selectionLine->points = {onBoard(at), onBoard(at)};
}

void LineDrawer::endSelectionLine(cin::Vec3 at) {
    if (!selectionLine) return;
    selectionLine->points[1] = onBoard(at);
    // Only the reference is cleared: the line stays on the board and in the lists, and the next
    // start makes a new one.
    selectionLine = {};
    ++linesMade;
}

void LineDrawer::dragSelectionLine() {
    if (!cin::input::pointerHeld() || !selectionLine) return;
    selectionLine->points[1] = onBoard(cin::input::pointerWorld());
}

void LineDrawer::drawHintLine(cin::Vec3 from, cin::Vec3 to) {
    if (!hintLine) createHintLine();
    hintLine->points = {onBoard(from), onBoard(to)};
    hintLine = {};
    ++linesMade;
}

cin::LineRenderer* LineDrawer::makeLine(const cin::Material& m) {
    // The number rises only when a line is finished, and selection and hint lines share it: a
    // selection, a hint and a selection become Line0, Line1 and Line2. A cancelled line's number
    // is used again.
    cin::Object* o = cin::scene::create("Line" + std::to_string(linesMade));
    o->setTag("Line");
    auto* lr = o->add<cin::LineRenderer>();
    lr->capVertices = 50;
    lr->material = m;
    return lr;
}

void LineDrawer::applyWidth(cin::LineRenderer& lr) const {
    if (lineWidth) lr.startWidth = lr.endWidth = *lineWidth;
}

void LineDrawer::createSelectionLine() {
    selectionLine = makeLine(selectionMaterial);
    applyWidth(*selectionLine);
    selectionLines.emplace_back(selectionLine.get());
    // Refreshing the copy puts the new line last in it, where recolouring, patterns and
    // newestLineName find it even after endSelectionLine has cleared selectionLine.
    selectionLinesShown = selectionLines;
}

void LineDrawer::createHintLine() {
    hintLine = makeLine(hintMaterial);
    applyWidth(*hintLine);
    hintLines.emplace_back(hintLine.get());
    hintLinesShown = hintLines;
}

void LineDrawer::removeNewestLine() {
    // The trace is made from the line itself, so it must come before the line is destroyed.
    if (!selectionLinesShown.empty())
        if (cin::LineRenderer* l = selectionLinesShown.back().get()) RejectedTrace::leave(*l);
    removeNewest(selectionLinesShown, selectionLines);
}

void LineDrawer::cancelLine() {
    if (!selectionLine) return;
    cin::LineRenderer* l = selectionLine.get();
    // The entry is matched by its line, not its position, and leaves both lists before the object
    // is destroyed.
    std::erase_if(selectionLines,
                  [l](const cin::Ref<cin::LineRenderer>& r) { return r.get() == l; });
    selectionLinesShown = selectionLines;
    cin::scene::destroy(l->object());
    selectionLine = {};
}

void LineDrawer::removeNewestHintLine() {
    removeNewest(hintLinesShown, hintLines);
}

void LineDrawer::recolourNewestLine(const cin::Material& m) {
    if (!selectionLinesShown.empty())
        if (cin::LineRenderer* l = selectionLinesShown.back().get()) l->material = m;
}

void LineDrawer::patternNewestLine(int pattern) {
    if (!selectionLinesShown.empty())
        if (cin::LineRenderer* l = selectionLinesShown.back().get()) l->pattern = pattern;
}

std::string LineDrawer::newestLineName() const {
    if (!selectionLinesShown.empty())
        if (const cin::LineRenderer* l = selectionLinesShown.back().get())
            return l->object()->name();
    return {};
}

void LineDrawer::removeLine(const std::string& name) {
    std::erase_if(selectionLines, [&name](const cin::Ref<cin::LineRenderer>& r) {
        cin::LineRenderer* l = r.get();
        // Entries whose line has already gone have no name to compare and stay in the list.
        if (!l || l->object()->name() != name) return false;
        cin::scene::destroy(l->object());
        return true;
    });
    selectionLinesShown = selectionLines;
}

void LineDrawer::clearLines() {
    while (!selectionLines.empty()) {
        if (cin::LineRenderer* l = selectionLines.back().get()) cin::scene::destroy(l->object());
        // The entry is popped even when its line has gone, so the loop ends.
        selectionLines.pop_back();
    }
}
