// Sound through SDL2_mixer: a channel per playing source, free channels for one-shot effects.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace cin {

class MixerAudio : public AudioOutput {
  public:
    // Opens the default audio device. Without one the output stays silent and says so once in
    // `log` ("no audio device: <reason>; the game runs silently"); `log` must outlive it.
    explicit MixerAudio(LogSink& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool open() const { return open_; }

    void play(uint64_t source, const AudioClip& clip, bool loop, float volume) override;
    void pause(uint64_t source) override;
    void stop(uint64_t source) override;
    void playOneShot(uint64_t source, const AudioClip& clip, float volume) override;

  private:
    // A clip in the device's format, and the mixer chunk that plays it in place: from a
    // converted copy, or from the clip's own samples when they already are in that format.
    struct Converted {
        std::weak_ptr<const ClipData> clip;
        AudioClip inPlace;  // held while the chunk plays from its samples
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct SourceState {
        int channel = -1;
        const ClipData* clip = nullptr;
        bool paused = false;
    };

    Mix_Chunk* chunk(const AudioClip& clip);
    // The source's own channel, taking one when it is new; one-shots use channels above them.
    int channelFor(uint64_t source);
    void dropUnusedClips();

    LogSink& log_;
    bool open_ = false;
    bool audioInit_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    int reserved_ = 0;  // channels set aside for sources, from channel 0 up
    std::vector<int> freeSourceChannels_;
    std::unordered_map<uint64_t, SourceState> sources_;
    std::unordered_map<const ClipData*, Converted> clips_;
};

}  // namespace cin
