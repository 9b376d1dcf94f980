// A small synthesiser for the game's sounds: a float mix buffer, voices and a delay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "assets/Rng.h"
#include "platform/audio.h"

namespace cin::sound {

inline constexpr int kRate = 44100;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float noteHz(float midi);

struct Gains {
    float left = 1;
    float right = 1;
};

// Interleaved float samples being mixed: `frames` frames of `channels` channels at `rate`
// (kRate, or a fraction of it for soft voices that are cheaper to make slowly).
class Mix {
  public:
    Mix(int frames, int channels, int rate = kRate);

    int frames() const { return frames_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    // Left and right gains for a pan from -1 (left) to 1 (right), constant power.
    static Gains panGains(float pan);
    // Adds v at frame f with the given gains (mono uses the mean). Outside frames: ignored.
    void add(int f, float v, Gains g) {
        if (f < 0 || f >= frames_) return;
        if (channels_ == 1) {
            data_[static_cast<size_t>(f)] += v * (g.left + g.right) * 0.5f;
        } else {
            data_[static_cast<size_t>(f) * 2] += v * g.left;
            data_[static_cast<size_t>(f) * 2 + 1] += v * g.right;
        }
    }
    float at(int f, int ch) const { return data_[index(f, ch)]; }
    float& at(int f, int ch) { return data_[index(f, ch)]; }
    // Adds `slow` (same channels, this rate / factor) brought up to this rate by linear steps;
    // a `loop` runs from its last frame back into its first.
    void addUpsampled(const Mix& slow, int factor, bool loop = false);

    // Echoes: each channel repeats after its own delay, fed back by `feedback`, mixed at `wet`.
    void echo(int delayLeft, int delayRight, float feedback, float wet);
    // Folds everything from frame `length` on back onto the start, so a loop of that length
    // carries its ringing tails round, then drops the extra frames.
    void foldInto(int length);
    // Fades in over the first `in` and out over the last `out` frames (raised cosine).
    void fadeEnds(int in, int out);
    float peak() const;

    // 16-bit clip whose loudest sample sits at `peakLevel` of full scale, read round from
    // `firstFrame` (so a loop can start anywhere in it).
    AudioClip toClip(std::string name, float peakLevel, int firstFrame = 0) const;

  private:
    size_t index(int f, int ch) const {
        return static_cast<size_t>(f) * static_cast<size_t>(channels_) + static_cast<size_t>(ch);
    }

    int frames_;
    int channels_;
    int rate_;
    std::vector<float> data_;
};

// `slow` brought up `factor` times in rate as a loop, read frame by frame: the same samples as
// addUpsampled(slow, factor, true) into an empty mix of factor times its frames, without
// holding that mix (the music's full-rate mix alone would be 7.5 MB of floats).
class UpsampledLoop {
  public:
    UpsampledLoop(const Mix& slow, int factor) : slow_(slow), factor_(factor) {}

    int frames() const { return slow_.frames() * factor_; }
    int channels() const { return slow_.channels(); }
    float at(int f, int ch) const {
        const int i = f / factor_;
        const int j = f % factor_;
        const int next = i + 1 < slow_.frames() ? i + 1 : 0;
        const float a = slow_.at(i, ch);
        const float d = (slow_.at(next, ch) - a) * (1.0f / static_cast<float>(factor_));
        return a + d * static_cast<float>(j);
    }
    float peak() const;
    // As Mix::toClip, at the full rate.
    AudioClip toClip(std::string name, float peakLevel, int firstFrame = 0) const;

  private:
    const Mix& slow_;
    int factor_;
};

// A cheap sine for phase in turns (any real value).
float sine(float turns);

// Envelope shape shared by the voices: a smooth attack of `attack` seconds, then an
// exponential fall with time constant `decay`, and a smooth release over the last
// `release` seconds of `length`.
struct Envelope {
    float attack = 0.005f;
    float decay = 1.0f;
    float release = 0.05f;
    float length = 1.0f;
};

// One partial of a voice: a multiple of the note's frequency, a level and how fast it fades
// relative to the envelope's decay.
struct Partial {
    float ratio;
    float level;
    float decayScale = 1;
};

// Adds a note of up to four additive sine partials starting at frame `start` (of the mix's
// rate); `glide` bends the pitch by that many semitones over the note, `vibrato` wobbles it
// by that fraction.
void tone(Mix& mix, int start, float hz, const std::vector<Partial>& partials, const Envelope& env,
          float gain, float pan = 0, float glide = 0, float vibrato = 0);

// A plucked string (Karplus-Strong, tuned by an all-pass) starting at frame `start`, ringing
// for `seconds`; `brightness` (0 to 1) is how bright the pluck's burst is.
void pluck(Mix& mix, int start, float hz, float seconds, float gain, float pan, float brightness,
           art::Rng& rng);

}  // namespace cin::sound
