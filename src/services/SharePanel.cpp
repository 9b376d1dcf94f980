// Building and answering the desktop share sheet.
#include "services/SharePanel.h"

#include <utility>

#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "services/AddressBreaks.h"
#include "services/DialogParts.h"
#include "services/MailDraft.h"

namespace cin {

SharePanel* SharePanel::open(const ShareContent& content, std::function<void()> closed) {
    dialog::Window w = dialog::open("ShareSheet", {920, 900});
    auto* panel = w.root->add<SharePanel>();
    input::takeKeys(w.root);
    // The panel keeps its own copy because copy() and email() run from button presses, after the
    // caller's reference may have gone.
    panel->content_ = content;
    panel->closed_ = std::move(closed);
    dialog::text("ShareTitle", w.card, "Share", 60, dialog::kInk, {820, 90}, {0, 360}, true);
    dialog::text("ShareSubject", w.card, content.subject, 44, dialog::kInk, {820, 70}, {0, 260},
                 true);
    // The address gets lines of its own, broken between its parts; the words wrap at spaces.
    constexpr float kBodyWidth = 820;
    constexpr int kBodySize = 36;
    // Only the displayed text gets the extra line breaks; content_.text stays as given for the
    // clipboard and the mail draft. The width and size passed to charsAcross() are the ones the
    // text is drawn with, so change them together.
    Object* body =
        dialog::text("ShareText", w.card,
                     withAddressOnItsOwnLines(content.text, charsAcross(kBodyWidth, kBodySize)),
                     kBodySize, dialog::kInk, {kBodyWidth, 340}, {0, 60});
    body->get<Text>()->align = TextAlign::Left;
    Button* copy = dialog::flatButton(
        "ShareCopy", w.card, "Copy text", {820, 110}, {0, -170}, [panel] { panel->copy(); },
        art::colors::buttonSecondary);
    // Looks the caption up by its object name, so renaming the button means changing this string
    // too.
    panel->copyCaption_ = copy->object()->find("ShareCopy caption")->get<Text>();
    // Email and Close are 400 wide with centres 420 apart, which leaves a gap of 20 and spans 820,
    // the width of the copy button.
    dialog::flatButton(
        "ShareEmail", w.card, "Email", {400, 110}, {-210, -320}, [panel] { panel->email(); },
        art::colors::buttonAccent);
    dialog::flatButton("ShareClose", w.card, "Close", {400, 110}, {210, -320},
                       [panel] { panel->close(); });
    return panel;
}

void SharePanel::copy() {
    clipboard::setText(content_.text);
    if (Text* t = copyCaption_.get()) t->text = "Copied";
}

void SharePanel::email() {
    // The sheet stays open afterwards, so the player can still copy the text; closed_ waits for
    // close().
    os::openUrl(mailDraftAddress(content_.subject, content_.text));
}

void SharePanel::close() {
    scene::destroy(object());
    if (auto closed = std::exchange(closed_, {})) closed();
}

void SharePanel::onUpdate() {
    if (input::ownKeyDown(object(), Key::Escape)) close();
}

}  // namespace cin
