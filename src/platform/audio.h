// Audio: clips, the audio source control, and the output that a backend provides.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace cin {

// Samples made the first time a sound device needs them: for a long clip (the music) that
// every run holds but only a run with sound plays. Safe from any thread.
class DeferredSamples {
  public:
    explicit DeferredSamples(std::function<std::vector<int16_t>()> make) : make_(std::move(make)) {}
    const std::vector<int16_t>& get() {
        std::call_once(once_, [this] {
            samples_ = make_();
            make_ = {};
            made_ = true;
        });
        return samples_;
    }
    bool made() const { return made_; }

  private:
    std::once_flag once_;
    std::atomic<bool> made_{false};
    std::function<std::vector<int16_t>()> make_;
    std::vector<int16_t> samples_;
};

struct ClipData {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;              // 1 = mono, 2 = interleaved stereo
    std::vector<int16_t> samples;  // signed 16-bit PCM; empty for a deferred clip
    // Set when the samples are made on first play instead of being held in `samples`.
    std::shared_ptr<DeferredSamples> deferred;

    // The samples, made now if they are deferred and not made yet.
    const std::vector<int16_t>& pcm() const { return deferred ? deferred->get() : samples; }
};
using AudioClip = std::shared_ptr<const ClipData>;

// Where sound goes: the SDL mixer on the desktop, a recorder when headless.
// A source id names one audio source for as long as it lives.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Start (or resume) the source's clip; loops when asked.
    virtual void play(uint64_t source, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void pause(uint64_t source) = 0;
    virtual void stop(uint64_t source) = 0;
    // Plays the clip once on top of whatever the source plays; never interrupts it.
    virtual void playOneShot(uint64_t source, const AudioClip& clip, float volume) = 0;
};

// A sound source on an object: one clip that plays or pauses, plus one-shot effects.
class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;
    float volume = 1.0f;

    void play();
    void pause();
    void stop();
    bool isPlaying() const { return playing_; }
    uint64_t id() const { return id_; }
    void playOneShot(const AudioClip& clip);

  private:
    uint64_t id_;
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace cin
