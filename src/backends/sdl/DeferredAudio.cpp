// The sound calls of the first frames, kept until the sound output starts.
#include "backends/sdl/DeferredAudio.h"

#include <algorithm>
#include <vector>

namespace cin {

void DeferredAudio::start(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    // In the order the sources were made, so a start is the same every run.
    std::vector<std::pair<uint64_t, Asked>> waiting(asked_.begin(), asked_.end());
    asked_.clear();
    std::sort(waiting.begin(), waiting.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [source, a] : waiting) output_->play(source, a.clip, a.loop, a.volume);
}

void DeferredAudio::play(uint64_t source, const AudioClip& clip, bool loop, float volume) {
    if (output_)
        output_->play(source, clip, loop, volume);
    else
        asked_[source] = {clip, loop, volume};
}

void DeferredAudio::pause(uint64_t source) {
    if (output_)
        output_->pause(source);
    else
        asked_.erase(source);
}

void DeferredAudio::stop(uint64_t source) {
    if (output_)
        output_->stop(source);
    else
        asked_.erase(source);
}

void DeferredAudio::playOneShot(uint64_t source, const AudioClip& clip, float volume) {
    if (output_) output_->playOneShot(source, clip, volume);
}

}  // namespace cin
