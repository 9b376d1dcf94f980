// Audio: clips, the audio source control, and the output that a backend provides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace cin {

struct ClipData {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;              // 1 = mono, 2 = interleaved stereo
    std::vector<int16_t> samples;  // signed 16-bit PCM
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
