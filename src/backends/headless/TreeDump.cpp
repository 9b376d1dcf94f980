// Tree and store dumps: what a player would see, as data.
#include "backends/headless/TreeDump.h"

#include <climits>

#include "platform/lines.h"
#include "platform/pill.h"
#include "platform/ui.h"

namespace cin {

namespace {
// A brace list of plain numbers becomes a JSON array, while the lists of name and value pairs in
// dumpObject become JSON objects.
nlohmann::json color(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
nlohmann::json vec2(Vec2 v) {
    return {v.x, v.y};
}
const char* alignmentName(Alignment a) {
    // Indexed by the enumerator's value, so the names must stay in the order of Alignment, and a
    // new enumerator needs its entry here.
    static constexpr const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
    return kNames[int(a)];
}
nlohmann::json grid(const GridLayout& g) {
    nlohmann::json j;
    j["cellSize"] = vec2(g.cellSize);
    j["spacing"] = vec2(g.spacing);
    // A flexible grid fits as many columns as its width holds.
    if (g.constraint == GridLayout::Constraint::FixedColumnCount)
        j["columns"] = g.constraintCount;
    else
        j["columns"] = "flexible";
    j["childAlignment"] = alignmentName(g.childAlignment);
    j["padding"] = g.padding;
    return j;
}
}  // namespace

// Walks the subtree depth first. Name, tag, active, size and position are always written; the
// other keys appear only when the object has that component or the value differs from its default,
// so a missing key carries meaning.
nlohmann::json dumpObject(const Object& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.activeSelf();
    j["size"] = vec2(o.rect.size);
    j["position"] = {o.rect.localPosition.x, o.rect.localPosition.y, o.rect.localPosition.z};
    if (o.rect.localScale != Vec3{1, 1, 1})
        j["scale"] = {o.rect.localScale.x, o.rect.localScale.y, o.rect.localScale.z};
    if (o.rect.localEuler.z != 0) j["rotation"] = o.rect.localEuler.z;
    if (auto* img = o.get<Image>()) {
        // An Image without a picture gives "", which differs from an object without an Image,
        // where the key is absent.
        j["picture"] = img->picture ? img->picture->name : "";
        j["color"] = color(img->color);
    }
    if (auto* t = o.get<Text>()) {
        j["text"] = t->text;
        j["textColor"] = color(t->color);
        j["fontSize"] = t->fontSize;
    }
    if (auto* tg = o.get<Toggle>()) j["on"] = tg->isOn();
    if (auto* g = o.get<GridLayout>()) j["grid"] = grid(*g);
    if (auto* sv = o.get<ScrollView>()) {
        // May be null; the content name is then written as "".
        Object* content = sv->content.get();
        j["scroll"] = {{"offset", sv->offset}, {"content", content ? content->name() : ""}};
    }
    if (auto* l = o.get<LineRenderer>()) {
        j["line"] = {{"from", {l->points[0].x, l->points[0].y}},
                     {"to", {l->points[1].x, l->points[1].y}},
                     {"width", l->startWidth},
                     {"material", l->material ? l->material->name : ""}};
        if (l->pattern != 0) j["line"]["pattern"] = l->pattern;
    }
    if (auto* p = o.get<PillShape>())
        j["pill"] = {{"color", color(p->color)}, {"pattern", p->pattern}};
    auto kids = o.children();
    // A leaf gets no "children" key at all, not an empty array.
    if (!kids.empty()) {
        j["children"] = nlohmann::json::array();
        for (Object* c : kids) j["children"].push_back(dumpObject(*c));
    }
    return j;
}

nlohmann::json dumpWorld(const World& w) {
    nlohmann::json j;
    j["screen"] = w.activeScreen();
    // Made an array up front, so a world without live roots dumps [] and not null.
    j["roots"] = nlohmann::json::array();
    for (Object* r : w.roots())
        if (!r->destroyed()) j["roots"].push_back(dumpObject(*r));
    return j;
}

nlohmann::json dumpPreferences(const PreferenceStore& prefs) {
    // Starts as an object so that an empty store dumps {} and not null.
    nlohmann::json j = nlohmann::json::object();
    for (const std::string& k : prefs.keys()) {
        // An integer key answers both fallbacks with its value; a string key answers each.
        int32_t lo = prefs.getInt(k, INT32_MIN), hi = prefs.getInt(k, INT32_MAX);
        // A stored 5 answers 5 twice, and even a stored INT32_MIN answers the same both times. A
        // string key returns the two different fallbacks and is read as a string.
        if (lo == hi)
            j[k] = lo;
        else
            j[k] = prefs.getString(k);
    }
    return j;
}

}  // namespace cin
