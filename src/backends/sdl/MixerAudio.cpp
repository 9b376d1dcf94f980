// The mixer output: clips converted once to the device format and played in place.
#include "backends/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/sdl/AlsaMessages.h"

namespace cin {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kOneShotChannels = 16;  // always left free for effects

int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(LogSink& log) : log_(log) {
    routeAlsaMessagesTo(&log_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportRepeatedAlsaMessages();
        log_.write(std::string("no audio device: ") + SDL_GetError() + "; the game runs silently");
        return;
    }
    audioInit_ = true;
    const bool opened = Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr,
                                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                                SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
    // The probing of the devices is over: what it said again and again, counted.
    reportRepeatedAlsaMessages();
    if (!opened) {
        log_.write(std::string("no audio device: ") + Mix_GetError() + "; the game runs silently");
        // Kept running, the audio subsystem's device-watching thread would wake the game ten
        // times a second for as long as it runs silently.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
        return;
    }
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format_, &channels);
    channels_ = channels;
    Mix_AllocateChannels(kFirstChannels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    finishMaking();
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : clips_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
    }
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The log may end after this; later messages (SDL_Quit closing ALSA) are dropped.
    routeAlsaMessagesTo(nullptr);
}

Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    if (!open_ || !clip || clip->pcm().empty() || clip->sampleRate <= 0 || clip->channels < 1 ||
        clip->channels > 8)
        return nullptr;
    if (auto it = clips_.find(clip.get()); it != clips_.end()) {
        const auto& held = it->second.clip;
        if (!held.expired() && !held.owner_before(clip) && !clip.owner_before(held))
            return it->second.chunk;
        // A freed clip's address came back for a new clip.
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        clips_.erase(it);
    }
    dropUnusedClips();
    Converted c;
    c.clip = clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format_,
                          Uint8(channels_), frequency_) < 0) {
        log_.write("cannot convert sound '" + clip->name + "': " + SDL_GetError());
        return nullptr;
    }
    const std::vector<int16_t>& samples = clip->pcm();
    const size_t bytes = samples.size() * sizeof(int16_t);
    if (!cvt.needed) {
        // The mixer only reads the samples; they stay alive as long as the entry holds the clip.
        c.inPlace = clip;
        c.chunk = Mix_QuickLoad_RAW(
            const_cast<Uint8*>(reinterpret_cast<const Uint8*>(samples.data())), Uint32(bytes));
    } else {
        cvt.len = int(bytes);
        c.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(c.pcm.data(), samples.data(), bytes);
        cvt.buf = c.pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            log_.write("cannot convert sound '" + clip->name + "': " + SDL_GetError());
            return nullptr;
        }
        c.pcm.resize(size_t(cvt.len_cvt));
        c.pcm.shrink_to_fit();
        c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    }
    if (!c.chunk) {
        log_.write("cannot load sound '" + clip->name + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* out = c.chunk;
    clips_[clip.get()] = std::move(c);
    return out;
}

void MixerAudio::dropUnusedClips() {
    const int channels = Mix_AllocateChannels(-1);
    for (auto it = clips_.begin(); it != clips_.end();) {
        bool sounding = false;
        for (int ch = 0; ch < channels && !sounding; ++ch)
            sounding = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        // A clip nobody else holds may still be finishing an effect: it goes once it is silent.
        const Converted& c = it->second;
        const bool unused = c.inPlace ? c.inPlace.use_count() == 1 : c.clip.expired();
        if (unused && !sounding) {
            Mix_FreeChunk(it->second.chunk);
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
}

int MixerAudio::channelFor(uint64_t source) {
    SourceState& s = sources_[source];
    if (s.channel >= 0) return s.channel;
    if (!freeSourceChannels_.empty()) {
        s.channel = freeSourceChannels_.back();
        freeSourceChannels_.pop_back();
        return s.channel;
    }
    s.channel = reserved_++;
    if (Mix_AllocateChannels(-1) < reserved_ + kOneShotChannels)
        Mix_AllocateChannels(reserved_ + kOneShotChannels);
    return s.channel;
}

void MixerAudio::play(uint64_t source, const AudioClip& clip, bool loop, float volume) {
    std::lock_guard lock(mutex_);
    if (!open_) return;
#ifdef __EMSCRIPTEN__
    // A page has one thread: a clip is made where it is first played.
    if (clip && clip->deferred) clip->deferred->get();
#else
    if (clip && clip->deferred && !clip->deferred->made()) {
        waiting_[source] = {clip, loop, volume, false};
        makeInBackground(clip);
        return;
    }
#endif
    waiting_.erase(source);
    playNow(source, clip, loop, volume);
}

void MixerAudio::finishMaking() {
#ifndef __EMSCRIPTEN__
    std::vector<std::jthread> makers;
    {
        std::lock_guard lock(mutex_);
        makers.swap(makers_);
    }
    makers.clear();  // joins them; each takes the lock once more to start what waited
#endif
}

#ifndef __EMSCRIPTEN__
void MixerAudio::makeInBackground(const AudioClip& clip) {
    if (!making_.insert(clip.get()).second) return;
    makers_.emplace_back([this, clip] {
        clip->deferred->get();
        std::lock_guard lock(mutex_);
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->second.clip != clip) {
                ++it;
                continue;
            }
            const WaitingPlay w = it->second;
            const uint64_t source = it->first;
            it = waiting_.erase(it);
            if (w.paused) {
                // Paused before it ever sounded: a later play starts it from the top.
                continue;
            }
            playNow(source, w.clip, w.loop, w.volume);
        }
    });
}
#endif

void MixerAudio::playNow(uint64_t source, const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    const int ch = channelFor(source);
    SourceState& s = sources_[source];
    Mix_Volume(ch, mixVolume(volume));
    if (s.clip == clip.get() && s.paused) {
        Mix_Resume(ch);
        s.paused = false;
        return;
    }
    // Music asked to play while it plays keeps going; anything else starts from the top.
    if (s.clip == clip.get() && loop && Mix_Playing(ch)) return;
    Mix_PlayChannel(ch, c, loop ? -1 : 0);
    s.clip = clip.get();
    s.paused = false;
}

void MixerAudio::pause(uint64_t source) {
    std::lock_guard lock(mutex_);
    if (auto w = waiting_.find(source); w != waiting_.end()) w->second.paused = true;
    auto it = sources_.find(source);
    if (!open_ || it == sources_.end()) return;
    Mix_Pause(it->second.channel);
    it->second.paused = true;
}

void MixerAudio::stop(uint64_t source) {
    std::lock_guard lock(mutex_);
    waiting_.erase(source);
    auto it = sources_.find(source);
    if (!open_ || it == sources_.end()) return;
    Mix_HaltChannel(it->second.channel);
    freeSourceChannels_.push_back(it->second.channel);
    sources_.erase(it);
}

void MixerAudio::playOneShot(uint64_t, const AudioClip& clip, float volume) {
    std::lock_guard lock(mutex_);
    // An effect is short and made ahead; one whose samples are not made yet would come late.
    if (clip && clip->deferred && !clip->deferred->made()) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // The volume is set before the effect starts, so not one sample plays at another's volume.
    // Every free channel busy: this effect is dropped rather than cutting another short.
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = reserved_; ch < channels; ++ch)
        if (!Mix_Playing(ch)) {
            Mix_Volume(ch, mixVolume(volume));
            Mix_PlayChannel(ch, c, 0);
            return;
        }
}

}  // namespace cin
