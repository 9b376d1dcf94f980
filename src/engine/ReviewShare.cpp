// The review client, share request and clipboard, forwarded to the running world.
#include "engine/World.h"
#include "platform/clipboard.h"
#include "platform/review.h"
#include "platform/share.h"

namespace cin {

// Every answer of a service is handed to the main loop before the game sees it.

ReviewManager::ReviewManager() : world_(World::current()) {}

Pending<ReviewInfoResult> ReviewManager::RequestReviewFlow() {
    Pending<ReviewInfoResult> p;
    World* world = world_;
    auto st = p.state();
    // NoReviewService answers inside this very call. Posting the answer still delays it to a later
    // frame, so callers see the same order with every service.
    world->review().requestReviewInfo([world, st](ReviewInfoResult r) {
        world->post([st, r = std::move(r)]() mutable { st->value = std::move(r); });
    });
    return p;
}

Pending<ReviewFlowResult> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    Pending<ReviewFlowResult> p;
    World* world = world_;
    auto st = p.state();
    world->review().launchReviewFlow(
        info, [world, st] { world->post([st] { st->value = ReviewFlowResult{}; }); });
    return p;
}

// The world is remembered here, so Share() and its answer stay with it even if another becomes
// current. The request must not outlive that world.
ShareRequest::ShareRequest() : world_(World::current()) {}

ShareRequest& ShareRequest::SetSubject(std::string subject) {
    // The setters replace earlier text and return the request itself, so calls can be chained up
    // to Share().
    content_.subject = std::move(subject);
    return *this;
}

ShareRequest& ShareRequest::SetText(std::string text) {
    content_.text = std::move(text);
    return *this;
}

Pending<ShareDismissed> ShareRequest::Share() {
    Pending<ShareDismissed> p;
    World* world = world_;
    auto st = p.state();
    world->share().show(content_,
                        [world, st] { world->post([st] { st->value = ShareDismissed{}; }); });
    return p;
}

void clipboard::setText(const std::string& text) {
    // Unlike the requests above, the clipboard is reached directly, through whichever world is
    // current at the call.
    World::current()->clipboard().setText(text);
}

std::string clipboard::text() {
    return World::current()->clipboard().text();
}

}  // namespace cin
