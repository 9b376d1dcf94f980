// The scripted advertising SDK.
#include "support/ScriptedAdSdk.h"

#include <stdexcept>

namespace cin::testing {

// Calls `done` before returning, so initialization completes synchronously.
void ScriptedAdSdk::initialize(std::function<void()> done) {
    ++initializations;
    done();
}

// Both lists grow together, so loads[i] and requests[i] describe the same call.
void ScriptedAdSdk::load(const AdSlot& slot, const AdRequest& request) {
    loads.push_back(slot);
    requests.push_back(request);
}

void ScriptedAdSdk::show(const AdSlot& slot) {
    shows.push_back(slot);
}

// Answering before anything was loaded throws, so a test with its steps out of order fails with a
// clear message instead of reading an empty vector.
const AdSlot& ScriptedAdSdk::newestLoad() const {
    if (loads.empty()) throw std::logic_error("no advert has been loaded");
    return loads.back();
}

const AdSlot& ScriptedAdSdk::newestShow() const {
    if (shows.empty()) throw std::logic_error("no advert has been shown");
    return shows.back();
}

void ScriptedAdSdk::loadSucceeds() {
    newestLoad().events.loaded();
}

void ScriptedAdSdk::loadFails(const std::string& message) {
    newestLoad().events.failedToLoad(message);
}

void ScriptedAdSdk::opens() {
    newestShow().events.opening();
}

void ScriptedAdSdk::failsToShow(const std::string& message) {
    newestShow().events.failedToShow(message);
}

void ScriptedAdSdk::earns(const std::string& type, double amount) {
    newestShow().events.earned({type, amount});
}

void ScriptedAdSdk::closes() {
    newestShow().events.closed();
}

// The reward arrives between opening and closing, with the default type "Reward" and amount 1.
void ScriptedAdSdk::watchedToTheEnd() {
    opens();
    earns();
    closes();
}

}  // namespace cin::testing
