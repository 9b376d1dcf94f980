// Sound through the mixer: sources that play, pause, resume and stop; one-shots on top; and a
// game that goes on silently without an audio device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "backends/sdl/MixerAudio.h"

namespace cin {
namespace {

std::shared_ptr<ClipData> tone(const char* name, int seconds, int channels = 1, int rate = 22050) {
    auto c = std::make_shared<ClipData>();
    c->name = name;
    c->sampleRate = rate;
    c->channels = channels;
    c->samples.resize(size_t(rate) * size_t(seconds) * size_t(channels));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t((i % 100) * 300 - 15000);
    return c;
}

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The mixer marks a pause with SDL's tick count, so a pause in the very first
        // millisecond after SDL starts would not count.
        SDL_InitSubSystem(SDL_INIT_TIMER);
        SDL_Delay(2);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SDL_QuitSubSystem(SDL_INIT_TIMER);
    }
    CapturingLog log{false};
};

TEST_F(MixerAudioTest, SourcePlaysPausesResumesAndStops) {
    MixerAudio audio(log);
    ASSERT_TRUE(audio.open()) << (log.lines().empty() ? "" : log.lines()[0]);
    auto music = tone("music", 3, 2, 44100);
    audio.play(1, music, true, 0.5f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.pause(1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.play(1, music, true, 0.5f);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stop(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MixerAudioTest, OneShotsPlayOverTheMusicWithoutTakingItsChannel) {
    MixerAudio audio(log);
    ASSERT_TRUE(audio.open());
    auto music = tone("music", 3);
    auto found = tone("found", 1);
    audio.play(1, music, true, 1);
    audio.playOneShot(1, found, 1);
    audio.playOneShot(2, found, 1);
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.pause(1);
    EXPECT_EQ(Mix_Paused(-1), 1);  // the effects carry on
    audio.play(1, music, true, 1);
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(MixerAudioTest, AnotherClipOnTheSameSourceReplacesTheFirst) {
    MixerAudio audio(log);
    ASSERT_TRUE(audio.open());
    auto first = tone("first", 2), second = tone("second", 2);
    audio.play(1, first, true, 1);
    audio.play(1, second, false, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, ClipsThatCannotPlayAreSkipped) {
    MixerAudio audio(log);
    ASSERT_TRUE(audio.open());
    auto empty = std::make_shared<ClipData>();
    auto odd = tone("odd", 1);
    odd->channels = 0;
    audio.play(1, empty, true, 1);
    audio.playOneShot(1, odd, 1);
    audio.playOneShot(1, nullptr, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A long clip whose samples are made only when asked for; the making waits for `go`.
AudioClip deferredTone(const std::shared_future<void>& go) {
    auto c = std::make_shared<ClipData>();
    c->name = "music";
    c->channels = 2;
    c->deferred = std::make_shared<DeferredSamples>([go] {
        go.wait();
        return tone("music", 2, 2, 44100)->samples;
    });
    return c;
}

// The music's samples are made after the start, off the main thread; what the player did with
// the music meanwhile (nothing, paused it, switched sound off) decides whether it then sounds.
TEST_F(MixerAudioTest, ADeferredClipStartsOnceMadeUnlessPausedOrStoppedMeanwhile) {
    enum class Meanwhile { Nothing, Pause, Stop, PauseThenPlay };
    const struct {
        Meanwhile meanwhile;
        int playingAfter;
    } kCases[] = {
        {Meanwhile::Nothing, 1},
        {Meanwhile::Pause, 0},
        {Meanwhile::Stop, 0},
        {Meanwhile::PauseThenPlay, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.meanwhile));
        MixerAudio audio(log);
        ASSERT_TRUE(audio.open());
        std::promise<void> go;
        AudioClip music = deferredTone(go.get_future().share());
        audio.play(1, music, true, 1);
        audio.playOneShot(2, music, 1);  // an effect that is not made yet is dropped
        EXPECT_EQ(Mix_Playing(-1), 0) << "the call waited for the samples";
        if (c.meanwhile == Meanwhile::Pause || c.meanwhile == Meanwhile::PauseThenPlay)
            audio.pause(1);
        if (c.meanwhile == Meanwhile::PauseThenPlay) audio.play(1, music, true, 1);
        if (c.meanwhile == Meanwhile::Stop) audio.stop(1);
        go.set_value();
        audio.finishMaking();
        EXPECT_EQ(Mix_Playing(-1), c.playingAfter);
        // Once made, the clip plays at once like any other.
        audio.play(1, music, true, 1);
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_EQ(Mix_Paused(-1), 0);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MixerAudioTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudio audio(log);
    EXPECT_FALSE(audio.open());
    auto music = tone("music", 1);
    audio.play(1, music, true, 1);
    audio.playOneShot(1, music, 1);
    audio.pause(1);
    audio.stop(1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("no audio device: ", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("; the game runs silently"), std::string::npos);
}

}  // namespace
}  // namespace cin
