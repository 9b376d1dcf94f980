// Rewarded adverts: the advertising SDK as the game uses it, and what an SDK implementation
// provides.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace cin {

class World;

// The SDK's gender codes.
enum class Gender { Unknown = 0, Male = 1, Female = 2 };

struct Date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    bool operator==(const Date&) const = default;
};

// The targeting and test parameters handed over with one load.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<Date> birthday;
    std::optional<bool> childDirected;  // absent: not stated
    std::vector<std::pair<std::string, std::string>> extras;

    class Builder;
};

// Puts a request together one parameter at a time.
class AdRequest::Builder {
  public:
    Builder& AddTestDevice(std::string id) {
        r_.testDevices.push_back(std::move(id));
        return *this;
    }
    Builder& AddKeyword(std::string word) {
        r_.keywords.push_back(std::move(word));
        return *this;
    }
    Builder& SetGender(Gender g) {
        r_.gender = g;
        return *this;
    }
    Builder& SetBirthday(Date d) {
        r_.birthday = d;
        return *this;
    }
    Builder& TagForChildDirectedTreatment(bool on) {
        r_.childDirected = on;
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        r_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return r_; }

  private:
    AdRequest r_;
};

struct EventArgs {};

struct AdErrorEventArgs {
    std::string Message;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// --- what an SDK implementation provides

// Where the events of one advert go. An implementation may call them on any thread, also
// before returning; the platform hands each to the main loop.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(std::string message)> failedToShow;
    std::function<void(Reward)> earned;
    std::function<void()> closed;
};

// One rewarded advert as the SDK sees it: a number unique in the run, its unit, its events.
struct AdSlot {
    uint64_t id = 0;
    std::string unitId;
    AdEvents events;
};

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void initialize(std::function<void()> done) = 0;
    // Answers later with `loaded` or `failedToLoad`.
    virtual void load(const AdSlot& slot, const AdRequest& request) = 0;
    // Presents a loaded advert: `opening`, then `earned` when the player has earned the reward,
    // and `closed` when the advert is gone (or `failedToShow`).
    virtual void show(const AdSlot& slot) = 0;
};

// --- what the game uses

namespace ads {
// Starts the SDK; `done` runs on the main loop, inside a frame.
void initialize(std::function<void()> done);
}  // namespace ads

// A rewarded advert of one unit. Its events reach their listeners on the main loop, inside a
// frame, for as long as the advert is owned; an advert dropped by its owner hears nothing more.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
  public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    Event<RewardedAd*, const EventArgs&> OnAdLoaded;
    Event<RewardedAd*, const AdErrorEventArgs&> OnAdFailedToLoad;
    Event<RewardedAd*, const EventArgs&> OnAdOpening;
    Event<RewardedAd*, const AdErrorEventArgs&> OnAdFailedToShow;
    Event<RewardedAd*, const Reward&> OnUserEarnedReward;
    Event<RewardedAd*, const EventArgs&> OnAdClosed;

    void LoadAd(const AdRequest& request);
    // Loaded and not shown yet.
    bool IsLoaded() const { return loaded_; }
    void Show();

    const std::string& adUnitId() const { return slot_.unitId; }

  private:
    RewardedAd() = default;

    World* world_ = nullptr;
    AdSlot slot_;
    bool loaded_ = false;
};

}  // namespace cin
