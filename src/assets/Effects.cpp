// The short sound effects: found, wrong, level complete and click.
#include "assets/SoundMakers.h"
#include "assets/Synth.h"

namespace cin::sound::make {

namespace {

int at(float seconds) {
    return static_cast<int>(seconds * kRate);
}

// Bell-like partials: a clear fundamental with quickly fading bright overtones.
const std::vector<Partial> kChime = {
    {1, 1.0f}, {2.0f, 0.32f, 0.6f}, {3.01f, 0.12f, 0.4f}, {4.2f, 0.05f, 0.25f}};
// A round, woody tone without sharp edges.
const std::vector<Partial> kSoft = {{1, 1.0f}, {2, 0.22f, 0.7f}, {3, 0.06f, 0.5f}};

}  // namespace

AudioClip found() {
    Mix m(at(0.36f), 1);
    const float notes[] = {88, 95, 100};  // E6, B6, E7: a rising fifth and octave
    for (int i = 0; i < 3; ++i) {
        float start = 0.065f * static_cast<float>(i);
        Envelope e{0.003f, 0.11f + 0.03f * static_cast<float>(i), 0.04f, 0.36f - start};
        tone(m, at(start), noteHz(notes[i]), kChime, e, i == 2 ? 0.45f : 0.8f);
    }
    m.fadeEnds(at(0.002f), at(0.02f));
    return m.toClip("found", 0.7f);
}

AudioClip wrong() {
    Mix m(at(0.26f), 1);
    Envelope first{0.006f, 0.07f, 0.03f, 0.12f};
    tone(m, 0, noteHz(58), kSoft, first, 1.0f, 0, -0.6f);  // A#3 sagging slightly
    Envelope second{0.006f, 0.08f, 0.05f, 0.16f};
    tone(m, at(0.1f), noteHz(55), kSoft, second, 1.0f, 0, -0.8f);  // G3
    m.fadeEnds(at(0.002f), at(0.02f));
    return m.toClip("wrong", 0.5f);
}

AudioClip levelComplete() {
    Mix m(at(1.25f), 1);
    art::Rng rng(0xFA4FA4E);
    // D major arpeggio climbing an octave, then a ringing chord on top.
    const float run[] = {74, 78, 81, 86};
    for (int i = 0; i < 4; ++i) {
        float start = 0.1f * static_cast<float>(i);
        Envelope e{0.004f, 0.22f, 0.06f, 1.25f - start};
        tone(m, at(start), noteHz(run[i]), kChime, e, 0.55f);
        pluck(m, at(start), noteHz(run[i] - 12), 0.5f, 0.35f, 0, 0.5f, rng);
    }
    const float chord[] = {86, 90, 93, 98};
    for (int i = 0; i < 4; ++i) {
        float start = 0.42f + 0.015f * static_cast<float>(i);
        Envelope e{0.006f, 0.35f, 0.25f, 1.25f - start};
        tone(m, at(start), noteHz(chord[i]), kChime, e, i == 3 ? 0.25f : 0.42f, 0, 0, 0.003f);
    }
    Envelope pad{0.12f, 0.8f, 0.4f, 1.15f};
    tone(m, 0, noteHz(62), kSoft, pad, 0.3f);
    tone(m, 0, noteHz(69), kSoft, pad, 0.22f);
    m.fadeEnds(at(0.002f), at(0.08f));
    return m.toClip("level_complete", 0.7f);
}

AudioClip click() {
    Mix m(at(0.05f), 1);
    Envelope e{0.001f, 0.008f, 0.01f, 0.05f};
    tone(m, 0, 1850, {{1, 1.0f}, {1.98f, 0.25f, 0.5f}}, e, 1.0f);
    Envelope body{0.001f, 0.012f, 0.01f, 0.05f};
    tone(m, 0, 620, kSoft, body, 0.4f);
    m.fadeEnds(at(0.0008f), at(0.01f));
    return m.toClip("click", 0.35f);
}

}  // namespace cin::sound::make
