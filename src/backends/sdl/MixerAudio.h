// Sound through SDL2_mixer: a channel per playing source, free channels for one-shot effects.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace cin {

class MixerAudio : public AudioOutput {
  public:
    // A clip whose samples are deferred starts once they are made on a thread of its own, so
    // neither the start nor a frame waits for the music. Opens the default audio device. Without
    // one the output stays silent and says so once in `log` ("no audio device: <reason>; the game
    // runs silently"); `log` must outlive it.
    explicit MixerAudio(LogSink& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool open() const { return open_; }
    // Waits until every clip being made is made and the plays that waited for it have started.
    void finishMaking();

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
    // A source's play asked for while its clip's samples are still being made.
    struct WaitingPlay {
        AudioClip clip;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };
    struct SourceState {
        int channel = -1;
        const ClipData* clip = nullptr;
        bool paused = false;
    };

    void playNow(uint64_t source, const AudioClip& clip, bool loop, float volume);
    // Makes a deferred clip's samples on a thread, then plays what waited for them.
    void makeInBackground(const AudioClip& clip);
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
    std::unordered_map<uint64_t, WaitingPlay> waiting_;
    std::unordered_set<const ClipData*> making_;
    // Held by every call and by the makers when they finish: the mixer is told in one order.
    std::mutex mutex_;
#ifndef __EMSCRIPTEN__
    std::vector<std::jthread> makers_;  // joined first when the output ends
#endif
};

}  // namespace cin
