// What the headless backend records instead of playing sound or opening addresses.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/os.h"
#include "platform/share.h"

namespace cin {

class World;

// The audio commands, as lines: "play <clip> loop", "pause", "oneshot <clip>", "stop". The last
// kKept are kept, as the log keeps its last lines, so that a run of thousands of boards does not
// grow without bound; what is playing is known however old the command that started it.
class RecordingAudio : public AudioOutput {
  public:
    static constexpr size_t kKept = 10000;

    void play(uint64_t source, const AudioClip& clip, bool loop, float volume) override;
    void pause(uint64_t source) override;
    void stop(uint64_t source) override;
    void playOneShot(uint64_t source, const AudioClip& clip, float volume) override;

    struct Event {
        uint64_t source;
        std::string what;  // "play", "pause", "stop", "oneshot"
        std::string clip;  // for a pause or stop, the clip the source last played
        bool loop;
    };
    // The last commands, oldest first.
    const std::deque<Event>& events() const { return events_; }
    // Commands recorded since the start or the last clear(), the ones let go included.
    size_t recorded() const { return recorded_; }
    // One-shot effects among the kept commands, by clip name.
    std::vector<std::string> oneShots() const;
    // Whether the source's clip is playing now (started and not paused or stopped).
    bool playing(uint64_t source) const;
    // Sources playing a looping clip now.
    int loopsPlaying() const;
    void clear();

  private:
    struct SourceState {
        std::string clip;  // the clip the source last played
        bool playing = false;
        bool loop = false;
    };
    void record(Event event);

    std::deque<Event> events_;
    size_t recorded_ = 0;
    std::map<uint64_t, SourceState> sources_;
};

// Records opened addresses and quit requests; a quit ends the headless run.
class RecordingOs : public OsService {
  public:
    explicit RecordingOs(World& w) : world_(w) {}
    void openUrl(const std::string& url) override { opened_.push_back(url); }
    void quit(int status) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    World& world_;
    std::vector<std::string> opened_;
};

// Records what was handed to the share sheet; the sheet is dismissed at once.
class RecordingShare : public ShareService {
  public:
    void show(const ShareContent& content, std::function<void()> dismissed) override;
    const std::vector<ShareContent>& shared() const { return shared_; }

  private:
    std::vector<ShareContent> shared_;
};

}  // namespace cin
