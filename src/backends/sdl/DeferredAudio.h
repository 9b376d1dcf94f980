// Sound output that starts after the first frame: what the game asks before then is kept.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio.h"

namespace cin {

// Opening the sound device (and loading SDL_mixer for it) costs tens of milliseconds that the
// first frame need not wait for. Until start() the game's sources are remembered; start()
// plays those still meant to sound on the real output, which takes every call from then on.
// One-shot effects asked for before the start are dropped (nothing has been pressed yet).
class DeferredAudio : public AudioOutput {
  public:
    void start(std::unique_ptr<AudioOutput> output);
    bool started() const { return output_ != nullptr; }

    void play(uint64_t source, const AudioClip& clip, bool loop, float volume) override;
    void pause(uint64_t source) override;
    void stop(uint64_t source) override;
    void playOneShot(uint64_t source, const AudioClip& clip, float volume) override;

  private:
    struct Asked {
        AudioClip clip;
        bool loop = false;
        float volume = 1;
    };

    std::unique_ptr<AudioOutput> output_;
    // Sources playing before the start; a paused or stopped source is forgotten, as it has
    // not sounded yet and its next play starts it from the top anyway.
    std::unordered_map<uint64_t, Asked> asked_;
};

}  // namespace cin
