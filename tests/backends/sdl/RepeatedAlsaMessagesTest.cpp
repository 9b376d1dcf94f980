// The sound library's log lines: each distinct message once, its repeats counted in one line.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/AlsaMessages.h"
#include "backends/sdl/RepeatFoldingLog.h"

namespace cin {
namespace {

TEST(RepeatFoldingLog, KeepsEachDistinctLineInOrderAndCountsTheRepeats) {
    CapturingLog out(false);
    {
        RepeatFoldingLog log(out);
        for (int probe = 0; probe < 4; ++probe) {
            log.write("cannot find card '0'");
            log.write("Unknown PCM default");
        }
        log.write("Unknown PCM sysdefault");
        log.flush();
        // After a report only the new repeats are counted, and the line is not written again.
        log.write("cannot find card '0'");
        log.write("Unknown PCM shared");
    }
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "cannot find card '0'",
                               "Unknown PCM default",
                               "Unknown PCM sysdefault",
                               "cannot find card '0' (repeated 3 times)",
                               "Unknown PCM default (repeated 3 times)",
                               "Unknown PCM shared",
                               "cannot find card '0' (repeated 1 time)",
                           }));
}

// ALSA's own complaints, as a soundless machine makes them when SDL probes its devices.
TEST(RepeatFoldingLog, AlsaMessagesReachTheLogOnceEachWithTheirCount) {
    CapturingLog out(false);
    routeAlsaMessagesTo(&out);
    for (int probe = 0; probe < 5; ++probe) {
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, "cindralo-no-such-device", SND_PCM_STREAM_PLAYBACK, 0) == 0)
            snd_pcm_close(pcm);
    }
    reportRepeatedAlsaMessages();
    routeAlsaMessagesTo(nullptr);
    ASSERT_EQ(out.lines().size(), 2u);
    EXPECT_NE(out.lines()[0].find("Unknown PCM cindralo-no-such-device"), std::string::npos)
        << out.lines()[0];
    EXPECT_EQ(out.lines()[1], out.lines()[0] + " (repeated 4 times)");
}

}  // namespace
}  // namespace cin
