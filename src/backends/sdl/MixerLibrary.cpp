// SDL_mixer opened when the sound output starts, after the first frame: the functions the game
// calls, each passed on to the library's own.
#include <SDL_mixer.h>

#include "services/SharedLibrary.h"

namespace {

const cin::SharedLibrary& library() {
    static const cin::SharedLibrary lib("libSDL2_mixer-2.0.so.0");
    return lib;
}

template <class Fn>
Fn* real(const char* name) {
    return library().find<Fn>(name);
}

}  // namespace

extern "C" {

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize,
                        const char* device, int allowedChanges) {
    static const auto fn = real<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    if (fn) return fn(frequency, format, channels, chunksize, device, allowedChanges);
    // The sound output logs SDL's error and the game goes on silently.
    SDL_SetError("%s", library().error().c_str());
    return -1;
}

// The sound output calls the rest only once the device is open, so the library is there.

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    static const auto fn = real<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
    return fn ? fn(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int count) {
    static const auto fn = real<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    return fn ? fn(count) : 0;
}

Mix_Chunk* Mix_QuickLoad_RAW(Uint8* memory, Uint32 length) {
    static const auto fn = real<decltype(Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW");
    return fn ? fn(memory, length) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    static const auto fn = real<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    if (fn) fn(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static const auto fn = real<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
    return fn ? fn(channel, chunk, loops) : -1;
}

int Mix_Volume(int channel, int volume) {
    static const auto fn = real<decltype(Mix_Volume)>("Mix_Volume");
    return fn ? fn(channel, volume) : 0;
}

int Mix_HaltChannel(int channel) {
    static const auto fn = real<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    return fn ? fn(channel) : 0;
}

void Mix_Pause(int channel) {
    static const auto fn = real<decltype(Mix_Pause)>("Mix_Pause");
    if (fn) fn(channel);
}

void Mix_Resume(int channel) {
    static const auto fn = real<decltype(Mix_Resume)>("Mix_Resume");
    if (fn) fn(channel);
}

int Mix_Paused(int channel) {
    static const auto fn = real<decltype(Mix_Paused)>("Mix_Paused");
    return fn ? fn(channel) : 0;
}

int Mix_Playing(int channel) {
    static const auto fn = real<decltype(Mix_Playing)>("Mix_Playing");
    return fn ? fn(channel) : 0;
}

Mix_Chunk* Mix_GetChunk(int channel) {
    static const auto fn = real<decltype(Mix_GetChunk)>("Mix_GetChunk");
    return fn ? fn(channel) : nullptr;
}

void Mix_CloseAudio() {
    static const auto fn = real<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    if (fn) fn();
}

}  // extern "C"
