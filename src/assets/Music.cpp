// The background tune: eight calm bars in D major of pad, bass, plucked arpeggio and bells.
#include <algorithm>
#include <cmath>

#include "assets/SoundMakers.h"
#include "assets/Synth.h"

namespace cin::sound::make {

namespace {

constexpr int kBeat = kRate * 60 / 90;  // 90 beats a minute: exactly 29400 frames
constexpr int kBar = 4 * kBeat;
constexpr int kBars = 8;
constexpr int kLoop = kBars * kBar;
constexpr int kTail = 3 * kRate;  // ringing past the loop's end, folded back onto its start
constexpr int kFrames = kLoop + kTail;

struct Chord {
    int bass;      // MIDI note of the bass
    int tones[4];  // pad and arpeggio notes, low to high
};

// Dmaj7 | Bm7 | Gmaj7 | A6 | Dmaj7 | F#m7 | Gmaj7 | Asus4: the last bar leans back to the first.
constexpr Chord kChords[kBars] = {
    {38, {57, 61, 62, 66}}, {35, {54, 57, 59, 62}}, {43, {55, 59, 62, 66}}, {45, {57, 61, 64, 66}},
    {38, {57, 61, 62, 66}}, {42, {54, 57, 61, 64}}, {43, {55, 59, 62, 66}}, {45, {57, 62, 64, 69}},
};

struct Note {
    int bar;
    float beat;
    int midi;
    float beats;
};

// The bell melody, mostly on the D major pentatonic.
constexpr Note kMelody[] = {
    {0, 0, 78, 1.5f}, {0, 1.5f, 76, 0.5f}, {0, 2, 74, 2},       {1, 0, 74, 1},       {1, 1, 76, 1},
    {1, 2, 78, 1},    {1, 3, 81, 1},       {2, 0, 79, 2},       {2, 2, 78, 1},       {2, 3, 74, 1},
    {3, 0, 76, 3},    {4, 0, 78, 1.5f},    {4, 1.5f, 81, 0.5f}, {4, 2, 83, 2},       {5, 0, 81, 1},
    {5, 1, 78, 1},    {5, 2, 73, 2},       {6, 0, 74, 1.5f},    {6, 1.5f, 76, 0.5f}, {6, 2, 78, 1},
    {6, 3, 79, 1},    {7, 0, 76, 2},       {7, 2, 74, 2},
};

constexpr int kArpeggio[8] = {0, 2, 1, 3, 2, 1, 3, 2};

const std::vector<Partial> kPad = {{1, 1.0f}, {1.003f, 0.8f}, {2, 0.18f, 0.8f}, {3, 0.05f, 0.6f}};
const std::vector<Partial> kBass = {{1, 1.0f}, {2, 0.3f, 0.5f}, {3, 0.08f, 0.4f}};
const std::vector<Partial> kBell = {
    {1, 1.0f}, {2, 0.25f, 0.5f}, {3, 0.1f, 0.35f}, {4.1f, 0.04f, 0.2f}};

int beatsToFrames(float beats) {
    return static_cast<int>(beats * static_cast<float>(kBeat));
}

}  // namespace

AudioClip music() {
    // Nothing in the tune is bright, so it is made slowly and brought up to the full rate:
    // pads and bass at a quarter of it, the plucks and bells (which also echo) at half.
    Mix low(kFrames / 4 + 2, 2, kRate / 4);
    Mix lead(kFrames / 2 + 2, 2, kRate / 2);
    art::Rng rng(0x70E5C0DE);
    const float beatSeconds = static_cast<float>(kBeat) / kRate;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        const int start = bar * kBar;
        const int slow = start / 4;
        // Pads swell slowly and overlap into the next bar.
        for (int k = 0; k < 4; ++k) {
            Envelope e{0.7f, 6.0f, 1.2f, beatSeconds * 4 + 1.2f};
            float pan = -0.5f + static_cast<float>(k) / 3.0f;
            tone(low, slow, noteHz(static_cast<float>(c.tones[k])), kPad, e, 0.075f, pan);
        }
        Envelope root{0.015f, 1.2f, 0.3f, beatSeconds * 2.5f};
        tone(low, slow, noteHz(static_cast<float>(c.bass)), kBass, root, 0.3f);
        Envelope lift{0.015f, 0.8f, 0.3f, beatSeconds * 1.5f};
        tone(low, (start + beatsToFrames(2.5f)) / 4, noteHz(static_cast<float>(c.bass + 7)), kBass,
             lift, 0.18f);
        // The arpeggio: eighth notes an octave up, leaning on the beats.
        for (int i = 0; i < 8; ++i) {
            float gain = (i % 2 == 0 ? 0.17f : 0.12f) * rng.range(0.85f, 1.0f);
            float pan = (i % 2 == 0) ? -0.35f : 0.35f;
            int midi = c.tones[kArpeggio[i]] + 12;
            int at = (start + beatsToFrames(0.5f * static_cast<float>(i))) / 2;
            pluck(lead, at, noteHz(static_cast<float>(midi)), 1.2f, gain, pan, 0.35f, rng);
        }
    }
    for (const Note& n : kMelody) {
        int at = n.bar * kBar + beatsToFrames(n.beat);
        float seconds = n.beats * beatSeconds + 1.0f;
        Envelope e{0.006f, 0.55f + 0.1f * n.beats, 0.4f, seconds};
        tone(lead, at / 2, noteHz(static_cast<float>(n.midi)), kBell, e, 0.2f, 0.1f);
    }
    lead.echo(beatsToFrames(0.75f) / 2, beatsToFrames(1.0f) / 2, 0.38f, 0.3f);
    lead.addUpsampled(low, 2);
    low = Mix(0, 2);  // done with: its buffer goes before the clip's is made
    lead.foldInto(kLoop / 2);
    // The full rate is only ever read, a frame at a time, straight into the clip.
    const UpsampledLoop dry(lead, 2);
    // Start the loop at the quietest frame just before the first downbeat, so the very first
    // play begins from near silence; the loop stays seamless because it is only
    // started elsewhere.
    int best = kLoop - 1;
    float quietest = 1e9f;
    for (int f = kLoop - kRate / 40; f < kLoop; ++f) {
        float level = std::fabs(dry.at(f, 0)) + std::fabs(dry.at(f, 1));
        if (level < quietest) {
            quietest = level;
            best = f;
        }
    }
    return dry.toClip("music", 0.42f, best);
}

}  // namespace cin::sound::make
