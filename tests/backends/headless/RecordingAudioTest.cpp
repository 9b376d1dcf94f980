// The headless sound record keeps its last commands as a ring, knows what plays however old the
// command that started it, and `print sounds` says how many it let go.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/Recorders.h"

namespace cin {
namespace {

AudioClip clip(const std::string& name) {
    auto c = std::make_shared<ClipData>();
    c->name = name;
    return c;
}

TEST(RecordingAudioTest, KeepsTheLastCommandsAndWhatPlaysSinceLongBefore) {
    RecordingAudio audio;
    audio.play(1, clip("music"), true, 1);
    audio.play(2, clip("ambience"), false, 1);
    audio.pause(2);
    const size_t effects = 3 * RecordingAudio::kKept;
    for (size_t i = 0; i < effects; ++i) audio.playOneShot(3, clip("tap"), 1);
    audio.stop(2);

    EXPECT_EQ(audio.events().size(), RecordingAudio::kKept);
    EXPECT_EQ(audio.recorded(), effects + 4);
    EXPECT_EQ(audio.events().back().what, "stop");
    EXPECT_EQ(audio.events().back().clip, "ambience") << "the clip of a play long let go";
    EXPECT_TRUE(audio.playing(1));
    EXPECT_FALSE(audio.playing(2));
    EXPECT_EQ(audio.loopsPlaying(), 1);
    EXPECT_EQ(audio.oneShots().size(), RecordingAudio::kKept - 1);

    audio.clear();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_EQ(audio.recorded(), 0u);
    EXPECT_FALSE(audio.playing(1));
}

}  // namespace
}  // namespace cin
