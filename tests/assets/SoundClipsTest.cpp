// The synthesised sounds: lengths and levels, silent ends, no offset, a seamless music loop,
// and each effect's character (a rising chime, a low bonk).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/Catalog.h"
#include "assets/Sounds.h"

namespace cin::sound {
namespace {

struct Expect {
    AudioClip (*get)();
    const char* name;
    int channels;
    double minSeconds;
    double maxSeconds;
    double maxPeakDb;
};

const Expect kClips[] = {
    {music, "music", 2, 16, 24, -6},     {found, "found", 1, 0.25, 0.45, -1},
    {wrong, "wrong", 1, 0.15, 0.35, -3}, {levelComplete, "level_complete", 1, 0.9, 1.5, -1},
    {click, "click", 1, 0.02, 0.08, -6},
};

double seconds(const ClipData& c) {
    return static_cast<double>(c.pcm().size()) / c.channels / c.sampleRate;
}

int peak(const ClipData& c) {
    int p = 0;
    for (int16_t s : c.pcm()) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// Sample of channel ch at frame f.
int at(const ClipData& c, size_t f, int ch) {
    return c.pcm()[f * static_cast<size_t>(c.channels) + static_cast<size_t>(ch)];
}

TEST(SoundClips, HaveTheirNamesLengthsAndModestPeaksWithoutClipping) {
    for (const Expect& e : kClips) {
        AudioClip c = e.get();
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name, e.name);
        EXPECT_EQ(c->sampleRate, 44100);
        EXPECT_EQ(c->channels, e.channels);
        EXPECT_EQ(c->pcm().size() % static_cast<size_t>(c->channels), 0u);
        EXPECT_GE(seconds(*c), e.minSeconds);
        EXPECT_LE(seconds(*c), e.maxSeconds);
        int p = peak(*c);
        EXPECT_LT(p, 32767);
        EXPECT_LE(20 * std::log10(p / 32768.0), e.maxPeakDb);
        EXPECT_GT(20 * std::log10(p / 32768.0), -20) << "too quiet to hear";
        EXPECT_EQ(c.get(), e.get().get()) << "not shared";
    }
}

TEST(SoundClips, AreRenderedSampleForSampleTheSameEachTime) {
    for (const auto& r : art::clipCatalog()) {
        SCOPED_TRACE(r.name);
        AudioClip a = r.draw();
        AudioClip b = r.draw();
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->pcm(), b->pcm());
    }
}

// FNV-1a over the samples' bytes, low byte first.
uint64_t fingerprint(const ClipData& c) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t s : c.pcm()) {
        const auto v = static_cast<uint16_t>(s);
        for (unsigned byte : {v & 0xffu, unsigned(v >> 8)}) {
            h ^= byte;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// How the synthesiser makes a sound (in one buffer or in pieces, at which rate) may change;
// what the player hears may not: every clip keeps these exact samples.
TEST(SoundClips, KeepTheirExactSamples) {
    const struct {
        const char* recipe;
        size_t samples;
        uint64_t fingerprint;
    } kExpected[] = {
        {"music", 1881600, 0xf9f4b3eabd99f087ull}, {"found", 15876, 0x3e02ee80c3a61312ull},
        {"wrong", 11466, 0x1f3c394b47051d12ull},   {"levelComplete", 55125, 0xf417b0bbe520fa7cull},
        {"click", 2205, 0x1b7444854c94cb53ull},
    };
    ASSERT_EQ(art::clipCatalog().size(), std::size(kExpected));
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.recipe);
        const auto r = std::find_if(art::clipCatalog().begin(), art::clipCatalog().end(),
                                    [&](const auto& c) { return c.name == e.recipe; });
        ASSERT_NE(r, art::clipCatalog().end());
        // What the game plays (the music's samples made on first request) and a fresh drawing.
        for (const AudioClip& c : {r->shared(), r->draw()}) {
            EXPECT_EQ(c->pcm().size(), e.samples);
            EXPECT_EQ(fingerprint(*c), e.fingerprint);
        }
    }
}

TEST(SoundClips, CarryNoConstantOffset) {
    for (const Expect& e : kClips) {
        AudioClip c = e.get();
        for (int ch = 0; ch < c->channels; ++ch) {
            double sum = 0;
            size_t frames = c->pcm().size() / static_cast<size_t>(c->channels);
            for (size_t f = 0; f < frames; ++f) sum += at(*c, f, ch);
            EXPECT_LT(std::fabs(sum / static_cast<double>(frames)), 0.002 * peak(*c)) << e.name;
        }
    }
}

TEST(SoundEffects, RiseFromSilenceAndFadeBackToIt) {
    for (const Expect& e : kClips) {
        if (e.get == music) continue;
        AudioClip c = e.get();
        SCOPED_TRACE(e.name);
        const size_t frames = c->pcm().size();
        EXPECT_LE(std::abs(c->pcm().front()), 16);
        EXPECT_LE(std::abs(c->pcm().back()), 16);
        // No click: the first and last half millisecond stay well under the peak.
        const size_t edge = 22;
        int startMax = 0;
        int endMax = 0;
        for (size_t i = 0; i < edge; ++i) {
            startMax = std::max(startMax, std::abs(static_cast<int>(c->pcm()[i])));
            endMax = std::max(endMax, std::abs(static_cast<int>(c->pcm()[frames - 1 - i])));
        }
        EXPECT_LT(startMax, peak(*c) / 4);
        EXPECT_LT(endMax, peak(*c) / 10);
    }
}

// Rough pitch of a stretch of a mono clip, from how often it crosses zero.
double pitch(const ClipData& c, double from, double to) {
    size_t a = static_cast<size_t>(from * c.sampleRate);
    size_t b = std::min(c.pcm().size(), static_cast<size_t>(to * c.sampleRate));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (c.pcm()[i - 1] < 0) != (c.pcm()[i] < 0);
    return crossings / 2.0 / (static_cast<double>(b - a) / c.sampleRate);
}

TEST(SoundEffects, TheFoundChimeRisesAndTheWrongBonkStaysLow) {
    AudioClip f = found();
    EXPECT_GT(pitch(*f, 0.15, 0.3), pitch(*f, 0.005, 0.06) * 1.3);
    EXPECT_GT(pitch(*f, 0.005, 0.06), 900);
    AudioClip w = wrong();
    EXPECT_LT(pitch(*w, 0.01, 0.2), 400);
    EXPECT_GT(pitch(*w, 0.01, 0.2), 120);
}

TEST(SoundMusic, LoopsWithoutASeam) {
    AudioClip m = music();
    const size_t frames = m->pcm().size() / 2;
    for (int ch = 0; ch < 2; ++ch) {
        SCOPED_TRACE(ch);
        double meanStep = 0;
        for (size_t f = 1; f < frames; ++f) meanStep += std::abs(at(*m, f, ch) - at(*m, f - 1, ch));
        meanStep /= static_cast<double>(frames - 1);
        // Going round from the last frame to the first is a step like any other.
        EXPECT_LE(std::abs(at(*m, frames - 1, ch) - at(*m, 0, ch)), 4 * meanStep + 8);
        // No fade out or in at the ends: each end is about as loud as the same moment of the
        // tune's first half (the loop is two four-bar halves).
        auto rms = [&](size_t from, size_t n) {
            double s = 0;
            for (size_t f = from; f < from + n; ++f)
                s += static_cast<double>(at(*m, f, ch)) * at(*m, f, ch);
            return std::sqrt(s / static_cast<double>(n));
        };
        const size_t window = 4410;
        const size_t half = frames / 2;
        for (double ratio : {rms(frames - window, window) / rms(half - window, window),
                             rms(0, window) / rms(half, window)}) {
            EXPECT_GT(ratio, 0.5);
            EXPECT_LT(ratio, 2.0);
        }
        EXPECT_LT(std::abs(at(*m, 0, ch)), peak(*m) / 20) << "the first play starts with a click";
    }
}

TEST(SoundMusic, IsCalmRatherThanLoud) {
    AudioClip m = music();
    double s = 0;
    for (int16_t v : m->pcm()) s += static_cast<double>(v) * v;
    double rmsDb = 20 * std::log10(std::sqrt(s / static_cast<double>(m->pcm().size())) / 32768.0);
    EXPECT_LT(rmsDb, -16);
    EXPECT_GT(rmsDb, -32);
}

}  // namespace
}  // namespace cin::sound
