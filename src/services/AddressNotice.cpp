// Building and answering the notice for an address the desktop could not open.
#include "services/AddressNotice.h"

#include "assets/Palette.h"
#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "services/AddressBreaks.h"
#include "services/DialogParts.h"

namespace cin {

namespace {
// Shows one dialog with an address that could not be opened and lets the player copy it. open()
// reuses a notice already on screen or builds a new one, and both ways end in show(), which stores
// the full address and displays a shortened, line-broken form. The Copy button reads the stored
// address, not the displayed text.
constexpr float kTextWidth = 780;
constexpr int kAddressSize = 38;
// Mail drafts carry the whole share text; the notice shows their start, Copy takes it all.
constexpr size_t kShownChars = 240;
}  // namespace

AddressNotice* AddressNotice::open(const std::string& url) {
    if (Object* shown = scene::findByName(kName)) {
        if (auto* notice = shown->get<AddressNotice>()) {
            notice->show(url);
            return notice;
        }
    }
    dialog::Window w = dialog::open(kName, {880, 820});
    auto* notice = w.root->add<AddressNotice>();
    input::takeKeys(w.root);
    dialog::text("AddressNoticeTitle", w.card, "Could not open the page", 56, dialog::kInk,
                 {kTextWidth, 90}, {0, 300}, true);
    dialog::text("AddressNoticeText", w.card,
                 "No browser or mail program took this address. Copy it to open it yourself.", 38,
                 dialog::kGrey, {kTextWidth, 130}, {0, 190});
    notice->addressText_ = dialog::text("AddressNoticeAddress", w.card, "", kAddressSize,
                                        dialog::kInk, {kTextWidth, 250}, {0, 10}, true)
                               ->get<Text>();
    Button* copy = dialog::flatButton(
        "AddressNoticeCopy", w.card, "Copy", {360, 120}, {-200, -290}, [notice] { notice->copy(); },
        art::colors::buttonSecondary);
    // Relies on flatButton naming its label after the button plus " caption".
    notice->copyCaption_ = copy->object()->find("AddressNoticeCopy caption")->get<Text>();
    dialog::flatButton("AddressNoticeOk", w.card, "OK", {360, 120}, {200, -290},
                       [notice] { notice->close(); });
    // Comes last because show() writes through the two text references set above.
    notice->show(url);
    return notice;
}

void AddressNotice::show(const std::string& url) {
    url_ = url;
    std::string shown = url.size() > kShownChars ? url.substr(0, kShownChars) + "…" : url;
    // 780 / (38 × 0.8) is 25.6, so lines hold at most 25 characters.
    if (Text* t = addressText_.get())
        t->text = withAddressOnItsOwnLines(shown, charsAcross(kTextWidth, kAddressSize, true));
    // A reused notice may still read "Copied" from the previous address.
    if (Text* t = copyCaption_.get()) t->text = "Copy";
}

void AddressNotice::copy() {
    clipboard::setText(url_);
    if (Text* t = copyCaption_.get()) t->text = "Copied";
}

void AddressNotice::close() {
    scene::destroy(object());
}

void AddressNotice::onUpdate() {
    if (input::ownKeyDown(object(), Key::Escape)) close();
}

}  // namespace cin
