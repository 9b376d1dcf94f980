// The headless recorders of sound, sharing and operating-system requests.
#include "backends/headless/Recorders.h"

#include <map>

#include "engine/World.h"

namespace cin {

namespace {
// A null clip is recorded under an empty name instead of being dereferenced.
std::string nameOf(const AudioClip& c) {
    return c ? c->name : "";
}
}  // namespace

void RecordingAudio::play(uint64_t s, const AudioClip& c, bool loop, float) {
    events_.push_back({s, "play", nameOf(c), loop});
}
void RecordingAudio::pause(uint64_t s) {
    // A pause carries no clip of its own, so its name is looked up in the events recorded so far.
    events_.push_back({s, "pause", clipOf(s), false});
}
void RecordingAudio::stop(uint64_t s) {
    events_.push_back({s, "stop", clipOf(s), false});
}

// Searches from the newest event back, so a source that played A and then B gives B. One-shots are
// skipped, and a source with no recorded play gives an empty name.
std::string RecordingAudio::clipOf(uint64_t source) const {
    for (auto e = events_.rbegin(); e != events_.rend(); ++e)
        if (e->source == source && e->what == "play") return e->clip;
    return "";
}
void RecordingAudio::playOneShot(uint64_t s, const AudioClip& c, float) {
    events_.push_back({s, "oneshot", nameOf(c), false});
}

std::vector<std::string> RecordingAudio::oneShots() const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.what == "oneshot") out.push_back(e.clip);
    return out;
}

// Replays the events in order, so the source's last play, pause or stop decides; one-shots change
// nothing.
bool RecordingAudio::playing(uint64_t source) const {
    bool on = false;
    for (auto& e : events_)
        if (e.source == source) {
            if (e.what == "play") on = true;
            if (e.what == "pause" || e.what == "stop") on = false;
        }
    return on;
}

int RecordingAudio::loopsPlaying() const {
    std::map<uint64_t, bool> state;
    for (auto& e : events_) {
        // A later play replaces the source's state, so a non-looping clip started over a loop
        // takes that source out of the count.
        if (e.what == "play") state[e.source] = e.loop;
        if (e.what == "pause" || e.what == "stop") state[e.source] = false;
    }
    int n = 0;
    for (auto& [s, on] : state) n += on ? 1 : 0;
    return n;
}

void RecordingShare::show(const ShareContent& content, std::function<void()> dismissed) {
    shared_.push_back(content);
    // The callback runs before show returns, with the content already recorded, and must not be
    // empty.
    dismissed();
}

void RecordingOs::quit(int status) {
    world_.requestQuit(status);
}

}  // namespace cin
