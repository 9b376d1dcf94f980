// The headless recorders of sound, sharing and operating-system requests.
#include "backends/headless/Recorders.h"

#include <utility>

#include "engine/World.h"

namespace cin {

namespace {
// Turns sound, share and quit calls into data that can be read back after the fact. Sound commands
// feed two separate records: an event list cut to its newest kKept entries, and a state per source
// that the cut does not touch, so what is playing stays known after its event is gone. A null clip
// is recorded under an empty name.
std::string nameOf(const AudioClip& c) {
    return c ? c->name : "";
}
}  // namespace

void RecordingAudio::record(Event event) {
    events_.push_back(std::move(event));
    // Also counts events dropped below, so recorded_ minus the list's size is the number dropped,
    // which printSounds relies on.
    ++recorded_;
    if (events_.size() > kKept) events_.pop_front();
}

void RecordingAudio::play(uint64_t s, const AudioClip& c, bool loop, float) {
    sources_[s] = {nameOf(c), true, loop};
    record({s, "play", nameOf(c), loop});
}
void RecordingAudio::pause(uint64_t s) {
    // A source not seen before gets a fresh entry here, so its pause is recorded with an empty
    // clip.
    SourceState& state = sources_[s];
    state.playing = false;
    record({s, "pause", state.clip, false});
}
void RecordingAudio::stop(uint64_t s) {
    SourceState& state = sources_[s];
    state.playing = false;
    record({s, "stop", state.clip, false});
}
void RecordingAudio::playOneShot(uint64_t s, const AudioClip& c, float) {
    // The source's state is left alone, so an effect does not end or replace a loop on the same
    // source.
    record({s, "oneshot", nameOf(c), false});
}

void RecordingAudio::clear() {
    events_.clear();
    recorded_ = 0;
    sources_.clear();
}

std::vector<std::string> RecordingAudio::oneShots() const {
    std::vector<std::string> out;
    for (const Event& e : events_)
        if (e.what == "oneshot") out.push_back(e.clip);
    return out;
}

bool RecordingAudio::playing(uint64_t source) const {
    const auto it = sources_.find(source);
    return it != sources_.end() && it->second.playing;
}

int RecordingAudio::loopsPlaying() const {
    int n = 0;
    for (const auto& [source, state] : sources_) n += state.playing && state.loop ? 1 : 0;
    return n;
}

void RecordingShare::show(const ShareContent& content, std::function<void()> dismissed) {
    shared_.push_back(content);
    dismissed();
}

void RecordingOs::quit(int status) {
    world_.requestQuit(status);
}

}  // namespace cin
