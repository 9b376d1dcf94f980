// Building and answering the desktop share sheet.
#include "services/SharePanel.h"

#include <utility>

#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "services/DialogParts.h"
#include "services/MailDraft.h"

namespace cin {

SharePanel* SharePanel::open(const ShareContent& content, std::function<void()> closed) {
    dialog::Window w = dialog::open("ShareSheet", {920, 900});
    auto* panel = w.root->add<SharePanel>();
    input::takeKeys(w.root);
    panel->content_ = content;
    panel->closed_ = std::move(closed);
    dialog::text("ShareTitle", w.card, "Share", 60, dialog::kInk, {820, 90}, {0, 360}, true);
    dialog::text("ShareSubject", w.card, content.subject, 44, dialog::kInk, {820, 70}, {0, 260},
                 true);
    Object* body =
        dialog::text("ShareText", w.card, content.text, 36, dialog::kGrey, {820, 340}, {0, 60});
    body->get<Text>()->align = TextAlign::Left;
    Button* copy = dialog::flatButton("ShareCopy", w.card, "Copy text", {820, 110}, {0, -170},
                                      [panel] { panel->copy(); });
    panel->copyCaption_ = copy->object()->find("ShareCopy caption")->get<Text>();
    dialog::flatButton("ShareEmail", w.card, "Email", {400, 110}, {-210, -320},
                       [panel] { panel->email(); });
    dialog::flatButton("ShareClose", w.card, "Close", {400, 110}, {210, -320},
                       [panel] { panel->close(); });
    return panel;
}

void SharePanel::copy() {
    clipboard::setText(content_.text);
    if (Text* t = copyCaption_.get()) t->text = "Copied";
}

void SharePanel::email() {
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
