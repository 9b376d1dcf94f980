// Line drawing: selection and hint lines between tile centres, widths by board size, hint colours.
#include "puzzle/LineDrawer.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "state/PrefKeys.h"

cin::Vec3 LineDrawer::mPos;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::lineObj;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::lineObj2;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::lines;
std::vector<cin::Ref<cin::LineRenderer>> LineDrawer::lines2;

namespace {

cin::Vec3 onBoard(cin::Vec3 p) {
    return {p.x, p.y, 0};
}

// The width for the stored level, or the renderer's own default when the level type is unknown.
void applyWidth(cin::LineRenderer& lr) {
    const int32_t practise = cin::Preferences::GetInt(PrefKeys::PractiseLevels, 0);
    const int type = PrefKeys::levelTypeIndex(cin::Preferences::GetString(PrefKeys::LevelType));
    if (type < 0) return;
    static constexpr float kWidths[5] = {0.45f, 0.37f, 0.32f, 0.25f, 0.19f};
    const float w = practise <= 3 ? 0.54f : kWidths[type];
    lr.startWidth = lr.endWidth = w;
}

void removeNewest(std::vector<cin::Ref<cin::LineRenderer>>& copy,
                  std::vector<cin::Ref<cin::LineRenderer>>& list) {
    if (!copy.empty())
        if (cin::LineRenderer* l = copy.back().get()) cin::scene::destroy(l->object());
    if (!list.empty()) list.pop_back();
}

}  // namespace

void LineDrawer::onCreate() {
    // A new game screen: the lines of the last board have ended with it.
    lineObj.clear();
    lineObj2.clear();
    lines.clear();
    lines2.clear();
}

void LineDrawer::onStart() {
    colorAry = {cin::Color{0, 0, 1, 0.7f}, cin::Color{0.5f, 0.5f, 0.5f, 0.7f},
                cin::Color{0, 1, 0, 0.7f}, cin::Color{1, 0, 0, 0.7f},
                cin::Color{1, 235 / 255.0f, 4 / 255.0f, 0.7f}};
    indexCOlor = 0;
}

void LineDrawer::onUpdate() {
    if (material2)
        material2->color = cin::Color::lerp(material2->color, colorAry[size_t(indexCOlor)],
                                            lerpTime * cin::Time::smoothDelta());
    t += (20 - t) * std::clamp(lerpTime, 0.0f, 1.0f);
    if (t > 19.5f) {
        t = 0;
        indexCOlor = (indexCOlor + 1) % int32_t(colorAry.size());
    }
}

void LineDrawer::DrawLine() {
    if (!cin::input::pointerDown()) return;
    if (!line) CreateLine();
    line->points = {onBoard(mPos), onBoard(mPos)};
}

void LineDrawer::DrawLine2() {
    if (!line) return;
    line->points[1] = onBoard(mPos);
    line = {};
    ++currLines;
}

void LineDrawer::DrawLine3() {
    if (!cin::input::pointerHeld() || !line) return;
    line->points[1] = onBoard(cin::input::pointerWorld());
}

void LineDrawer::DrawLineHint() {
    if (!line2) CreateLine2();
    line2->points = {onBoard(mPos), onBoard(mPos)};
}

void LineDrawer::DrawLine4() {
    if (!line2) return;
    line2->points[1] = onBoard(mPos);
    line2 = {};
    ++currLines;
}

cin::LineRenderer* LineDrawer::makeLine(const cin::Material& m) {
    cin::Object* o = cin::scene::create("Line" + std::to_string(currLines));
    o->setTag("Line");
    auto* lr = o->add<cin::LineRenderer>();
    lr->capVertices = 50;
    lr->material = m;
    return lr;
}

void LineDrawer::CreateLine() {
    line = makeLine(material);
    SetLineWidth();
    lineObj.emplace_back(line.get());
    lines = lineObj;
}

void LineDrawer::CreateLine2() {
    line2 = makeLine(material2);
    SetLineWidth2();
    lineObj2.emplace_back(line2.get());
    lines2 = lineObj2;
}

void LineDrawer::SetLineWidth() {
    if (line) applyWidth(*line);
}

void LineDrawer::SetLineWidth2() {
    if (line2) applyWidth(*line2);
}

void LineDrawer::removeNewestLine() {
    removeNewest(lines, lineObj);
}

void LineDrawer::removeNewestHintLine() {
    removeNewest(lines2, lineObj2);
}

void LineDrawer::recolourNewestLine(const cin::Material& m) {
    if (!lines.empty())
        if (cin::LineRenderer* l = lines.back().get()) l->material = m;
}

void LineDrawer::clearLines() {
    while (!lineObj.empty()) {
        if (cin::LineRenderer* l = lineObj.back().get()) cin::scene::destroy(l->object());
        lineObj.pop_back();
    }
}
