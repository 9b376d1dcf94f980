// Quiet stand-ins for services a backend did not plug in: silence, no network, a logging opener.
#pragma once

#include <functional>
#include <random>

#include "platform/audio.h"
#include "platform/calendar.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/web.h"

namespace cin {

class SilentAudio : public AudioOutput {
  public:
    void play(uint64_t, const AudioClip&, bool, float) override {}
    void pause(uint64_t) override {}
    void stop(uint64_t) override {}
    void playOneShot(uint64_t, const AudioClip&, float) override {}
};

// No network at all: every request fails at the network level.
class OfflineWeb : public WebService {
  public:
    void postForm(const std::string&, const FormFields&,
                  std::function<void(WebReply)> done) override;
    void getPicture(const std::string&, std::function<void(PictureReply)> done) override;
    bool networkReachable() override { return false; }
};

// The 64-bit Mersenne Twister behind Random::Range; seeded, so a run is repeatable. The
// generator's output is fixed by the C++ standard and the step from it to a range is the game's
// own, so a seed draws the same boards with every standard library (the desktop's and the
// browser's).
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed) : gen_(seed) {}
    int32_t range(int32_t a, int32_t b) override;
    void reseed(uint64_t seed) { gen_.seed(seed); }

  private:
    std::mt19937_64 gen_;
};

// The date on the computer's clock in its local time zone.
class LocalCalendar : public CalendarService {
  public:
    int32_t today() override;
};

}  // namespace cin
