// The preference keys through which the screens share progress, settings and choices.
#pragma once

#include <string>

namespace PrefKeys {
inline const std::string kPracticeLevels = "PractiseLevels";
inline const std::string kLevelType = "LevelType";
inline const std::string kSound = "Sound";
inline const std::string kTimesLaunched = "timesLaunched";
inline const std::string kToggleOn = "toggleOn";
inline const std::string kBgTemp = "bgTemp";
inline const std::string kSetStatus = "setstatus";
inline const std::string kLockStatus = "lockStatus";
inline const std::string kBtn = "Btn";
inline const std::string kImgKey = "imgKey";

// "lockbutton_" N, "AdLock" N and "lock" N: N in decimal, no leading zeros.
inline std::string lockButtonKey(int n) {
    return "lockbutton_" + std::to_string(n);
}
inline std::string adLockKey(int n) {
    return "AdLock" + std::to_string(n);
}
inline std::string lockKey(int n) {
    return "lock" + std::to_string(n);
}

// The five level types and their level counters.
inline const std::string kLevelTypes[5] = {"8x8", "10x10", "12x12", "15x15", "20x20"};
inline const std::string kLevelCounters[5] = {"L8", "L10", "L12", "L15", "L20"};
// Index of a level type in kLevelTypes, or -1 for any other text.
inline int levelTypeIndex(const std::string& t) {
    for (int i = 0; i < 5; ++i)
        if (kLevelTypes[i] == t) return i;
    return -1;
}
}  // namespace PrefKeys
