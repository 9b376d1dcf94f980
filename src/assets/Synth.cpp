// The synthesiser's mix buffer, oscillator, voices and echo.
#include "assets/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cin::sound {

namespace {

// Sums voices as floats into a Mix, whose samples lie interleaved by channel, then shapes the sum
// in place and turns it into a 16-bit clip. Notes are added on top of whatever is already there.
// The echo repeats only what was added before it, and foldInto wraps the tail past the loop's end
// onto its start, so both belong after the voices, with the echo first if its tail is to wrap too.
// Loudness is settled last, when toClip scales by the measured peak.
constexpr int kTable = 4096;

const std::array<float, kTable + 1>& sineTable() {
    static const std::array<float, kTable + 1> table = [] {
        std::array<float, kTable + 1> t{};
        for (int i = 0; i <= kTable; ++i) {
            t[static_cast<size_t>(i)] = static_cast<float>(
                std::sin(2 * std::numbers::pi * static_cast<double>(i) / kTable));
        }
        return t;
    }();
    return table;
}

float smooth(float t) {
    return t <= 0 ? 0 : (t >= 1 ? 1 : t * t * (3 - 2 * t));
}

}  // namespace

float noteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12);
}

float sine(float turns) {
    const auto& t = sineTable();
    float u = (turns - std::floor(turns)) * kTable;
    int i = static_cast<int>(u);
    float f = u - static_cast<float>(i);
    return t[static_cast<size_t>(i)] +
           (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * f;
}

Mix::Mix(int frames, int channels, int rate)
    : frames_(frames),
      channels_(channels),
      rate_(rate),
      data_(static_cast<size_t>(frames * channels), 0) {}

Gains Mix::panGains(float pan) {
    // The gains are the cosine and sine of one angle, so their squares sum to 2 at every pan from
    // -1 to 1: the centre gives 1 and 1, pan -1 gives 1.414 and 0.
    float a = (pan + 1) * 0.125f;  // a quarter turn across the field
    return {sine(a + 0.25f) * 1.41421356f, sine(a) * 1.41421356f};
}

void Mix::addUpsampled(const Mix& slow, int factor, bool loop) {
    const float step = 1.0f / static_cast<float>(factor);
    const int ch = channels_;
    // Without a loop the last slow frame has no successor to slide towards, so it starts no
    // segment. Both mixes must have the same channel count, as one stride serves both.
    const int segments = std::min(frames_ / factor, loop ? slow.frames_ : slow.frames_ - 1);
    float* out = data_.data();
    const float* in = slow.data_.data();
    for (int i = 0; i < segments; ++i) {
        // A loop's last frame leads back into its first.
        const int next = i + 1 < slow.frames_ ? i + 1 : 0;
        for (int c = 0; c < ch; ++c) {
            const float a = in[i * ch + c];
            const float d = (in[next * ch + c] - a) * step;
            float* o = out + static_cast<ptrdiff_t>(i * factor * ch + c);
            for (int j = 0; j < factor; ++j) {
                o[static_cast<ptrdiff_t>(j) * ch] += a + d * static_cast<float>(j);
            }
        }
    }
}

void Mix::echo(int delayLeft, int delayRight, float feedback, float wet) {
    // Worked in place: only the last `longest` frames of the dry signal and of the echoes are
    // needed again, so they are kept in a ring rather than in a second mix-sized buffer.
    const int longest = std::max({delayLeft, delayRight, 0}) + 1;
    // The ring has one slot more than the longer delay: delays of 3 and 5 give 6 slots, so storing
    // frame f does not overwrite frame f - 5, which is still to be read.
    const auto ringSize = static_cast<size_t>(longest) * static_cast<size_t>(channels_);
    std::vector<float> dryRing(ringSize, 0);
    std::vector<float> lineRing(ringSize, 0);
    auto slot = [&](int f, int ch) {
        return static_cast<size_t>(f % longest) * static_cast<size_t>(channels_) +
               static_cast<size_t>(ch);
    };
    for (int f = 0; f < frames_; ++f) {
        for (int ch = 0; ch < channels_; ++ch) {
            dryRing[slot(f, ch)] = at(f, ch);
            // Cleared so that a zero delay does not read the echo left here `longest` frames ago.
            lineRing[slot(f, ch)] = 0;
        }
        for (int ch = 0; ch < channels_; ++ch) {
            int d = (ch == 0) ? delayLeft : delayRight;
            // Stereo echoes cross over, so they bounce between the sides.
            int src = channels_ == 2 ? 1 - ch : ch;
            // With delays 100 and 150 and feedback 0.5, a click on the left at frame 0 returns on
            // the left at 100, on the right at 250 at half strength and on the left at 350 at a
            // quarter, all times `wet`.
            float in =
                f >= d ? dryRing[slot(f - d, ch)] + lineRing[slot(f - d, src)] * feedback : 0;
            lineRing[slot(f, ch)] = in;
        }
        for (int ch = 0; ch < channels_; ++ch) at(f, ch) += lineRing[slot(f, ch)] * wet;
    }
}

void Mix::foldInto(int length) {
    // The remainder lets a tail longer than the loop wrap more than once: with length 100, frame
    // 250 lands on 50. The length must be above zero.
    for (int f = length; f < frames_; ++f) {
        for (int ch = 0; ch < channels_; ++ch) at((f - length) % length, ch) += at(f, ch);
    }
    frames_ = length;
    data_.resize(index(length, 0));
    data_.shrink_to_fit();
}

void Mix::fadeEnds(int in, int out) {
    for (int f = 0; f < frames_; ++f) {
        float g = 1;
        // A raised cosine: f = 0 gives 0 and half of `in` gives 0.5. An `in` of 0 never reaches
        // the division.
        if (f < in)
            g *= 0.5f - 0.5f * sine(0.25f + static_cast<float>(f) / static_cast<float>(2 * in));
        int left = frames_ - 1 - f;
        if (left < out)
            g *= 0.5f - 0.5f * sine(0.25f + static_cast<float>(left) / static_cast<float>(2 * out));
        for (int ch = 0; ch < channels_; ++ch) at(f, ch) *= g;
    }
}

float Mix::peak() const {
    float p = 0;
    for (float v : data_) p = std::max(p, std::fabs(v));
    return p;
}

namespace {

// The 16-bit clip of `frames` frames read through `sampleAt(frame, channel)`, scaled so that
// `peak` lands at `peakLevel` of full scale, and read round from `firstFrame`.
template <class SampleAt>
AudioClip quantisedClip(std::string name, int rate, int channels, int frames, float peak,
                        float peakLevel, int firstFrame, SampleAt sampleAt) {
    auto clip = std::make_shared<ClipData>();
    clip->name = std::move(name);
    clip->sampleRate = rate;
    clip->channels = channels;
    float scale = peak > 0 ? peakLevel * 32767.0f / peak : 0;
    clip->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    size_t i = 0;
    for (int n = 0; n < frames; ++n) {
        // Wraps once at most, so firstFrame must lie in 0 to `frames`: with 100 frames and
        // firstFrame 30, n = 70 reads frame 0.
        const int from = n + firstFrame < frames ? n + firstFrame : n + firstFrame - frames;
        for (int ch = 0; ch < channels; ++ch) {
            float s = sampleAt(from, ch) * scale;
            s += s < 0 ? -0.5f : 0.5f;  // round half away from zero
            // Rounding can lift a full-scale peak to 32767.5, so the limit comes after it.
            clip->samples[i++] = static_cast<int16_t>(std::min(std::max(s, -32767.0f), 32767.0f));
        }
    }
    return clip;
}

}  // namespace

AudioClip Mix::toClip(std::string name, float peakLevel, int firstFrame) const {
    return quantisedClip(std::move(name), rate_, channels_, frames_, peak(), peakLevel, firstFrame,
                         [this](int f, int ch) { return at(f, ch); });
}

float UpsampledLoop::peak() const {
    float p = 0;
    for (int f = 0; f < frames(); ++f)
        for (int ch = 0; ch < channels(); ++ch) p = std::max(p, std::fabs(at(f, ch)));
    return p;
}

// Nothing is expanded into a full-size float buffer: at() is run over the whole loop twice, once
// for the peak and once for the samples.
AudioClip UpsampledLoop::toClip(std::string name, float peakLevel, int firstFrame) const {
    return quantisedClip(std::move(name), slow_.rate() * factor_, channels(), frames(), peak(),
                         peakLevel, firstFrame, [this](int f, int ch) { return at(f, ch); });
}

void tone(Mix& mix, int start, float hz, const std::vector<Partial>& partials, const Envelope& env,
          float gain, float pan, float glide, float vibrato) {
    // Each partial is a decaying phasor turned a little every sample: four multiplies and two
    // adds instead of a sine. Pitch changes (glide, vibrato) re-aim the phasors every block.
    constexpr int kMax = 4;
    constexpr int kBlock = 64;
    const float rate = static_cast<float>(mix.rate());
    const int n = static_cast<int>(env.length * rate);
    const int attack = std::max(1, static_cast<int>(env.attack * rate));
    const int release = std::max(1, static_cast<int>(env.release * rate));
    const Gains g = Mix::panGains(pan);
    const size_t count = std::min<size_t>(partials.size(), kMax);
    float re[kMax] = {1, 1, 1, 1};
    float im[kMax] = {0, 0, 0, 0};
    float level[kMax] = {0, 0, 0, 0};
    float fall[kMax] = {1, 1, 1, 1};
    float cw[kMax] = {1, 1, 1, 1};
    float sw[kMax] = {0, 0, 0, 0};
    for (size_t k = 0; k < count; ++k) {
        level[k] = partials[k].level * gain;
        fall[k] = std::exp(-1.0f / (env.decay * partials[k].decayScale * rate));
    }
    auto aim = [&](float t) {
        // The glide is in semitones, reached at the note's end, so 12 ends an octave up; vibrato
        // is a fraction of the pitch, swung 5.2 times a second.
        float bend = glide == 0 ? 1.0f : std::pow(2.0f, glide * t / env.length / 12);
        float wobble = vibrato == 0 ? 1.0f : 1 + vibrato * sine(t * 5.2f);
        for (size_t k = 0; k < count; ++k) {
            float w = 2 * std::numbers::pi_v<float> * hz * bend * wobble * partials[k].ratio / rate;
            cw[k] = std::cos(w) * fall[k];
            sw[k] = std::sin(w) * fall[k];
        }
    };
    const bool steady = glide == 0 && vibrato == 0;
    aim(0);
    // Only the frames that land inside the mix are made.
    const int last = std::min(n, mix.frames() - start);
    for (int b = 0; b < last; b += kBlock) {
        if (!steady && b > 0) aim(static_cast<float>(b) / rate);
        const int end = std::min(last, b + kBlock);
        for (int i = b; i < end; ++i) {
            float v = 0;
            // Unused slots have level 0, so the loop can run over all four; partials past the
            // fourth are ignored.
            for (int k = 0; k < kMax; ++k) {
                float r2 = re[k] * cw[k] - im[k] * sw[k];
                float i2 = im[k] * cw[k] + re[k] * sw[k];
                re[k] = r2;
                im[k] = i2;
                v += i2 * level[k];
            }
            if (i < attack) v *= smooth(static_cast<float>(i) / static_cast<float>(attack));
            // Counted from the note's own end, n, so a note cut off by the end of the mix gets no
            // extra fade there.
            if (n - i < release)
                v *= smooth(static_cast<float>(n - i) / static_cast<float>(release));
            mix.add(start + i, v, g);
        }
    }
}

void pluck(Mix& mix, int start, float hz, float seconds, float gain, float pan, float brightness,
           art::Rng& rng) {
    // The loop delays by its length, half a sample in the averaging filter and a fraction in
    // the all-pass, which together make the exact period.
    const float period = static_cast<float>(mix.rate()) / hz;
    const int length = std::max(2, static_cast<int>(period - 0.6f));
    // At a rate of 44100 and 441 Hz the period is 100: length 99, frac 0.5, coef 0.333. Taking off
    // 0.6 before truncating keeps frac between 0.1 and 1.1, so coef stays under 1 and the all-pass
    // stable, unless the minimum length of 2 steps in.
    const float frac = period - 0.5f - static_cast<float>(length);
    const float coef = (1 - frac) / (1 + frac);
    std::vector<float> ring(static_cast<size_t>(length));
    // A soft, zero-mean burst: filtered noise makes a gentle pluck rather than a harsh one.
    float last = 0;
    double sum = 0;
    for (float& v : ring) {
        // One draw per ring slot, so a note's pitch decides how far it moves an Rng shared with
        // later notes.
        float noise = rng.range(-1, 1);
        last += (noise - last) * brightness;
        v = last;
        sum += v;
    }
    float mean = static_cast<float>(sum / length);
    // A constant offset would pass the averaging filter almost unchanged and linger under the
    // note.
    for (float& v : ring) v -= mean;
    const int n = static_cast<int>(seconds * static_cast<float>(mix.rate()));
    const int release = std::min(n / 4, mix.rate() / 20);
    const float damping = 0.996f;
    const Gains g = Mix::panGains(pan);
    size_t idx = 0;
    const size_t size = ring.size();
    float prev = 0;
    float apIn = 0;
    float apOut = 0;
    for (int i = 0; i < n; ++i) {
        float out = ring[idx];
        // The average wears down high harmonics faster than low ones, so the tone mellows as it
        // rings; damping takes a further 0.4% on each trip round the ring.
        float avg = (out + prev) * 0.5f * damping;
        prev = out;
        float ap = coef * avg + apIn - coef * apOut;
        apIn = avg;
        apOut = ap;
        ring[idx] = ap;
        idx = idx + 1 == size ? 0 : idx + 1;
        float shape = gain;
        if (i < 40) shape *= smooth(static_cast<float>(i) / 40.0f);
        if (n - i < release)
            shape *= smooth(static_cast<float>(n - i) / static_cast<float>(release));
        mix.add(start + i, out * shape, g);
    }
}

}  // namespace cin::sound
