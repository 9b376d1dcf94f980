// The catalogue of every generated picture and sound.
#include "assets/Catalog.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "assets/Art.h"
#include "assets/Makers.h"
#include "assets/SoundMakers.h"
#include "assets/Sounds.h"

namespace cin::art {

namespace {

// Each row pairs a label, the shared getter and the maker of the same picture. All the functions
// have the same type, so the compiler accepts a row whose two names differ; keep them in step when
// adding one. Pictures that take an argument follow in loops: 31 rows here, then 3 + 20 + 16 + 12,
// make 82.
std::vector<PictureRecipe> buildPictures() {
    std::vector<PictureRecipe> v = {
        {"roundedRect", art::roundedRect, make::roundedRect},
        {"roundedRectOutline", art::roundedRectOutline, make::roundedRectOutline},
        {"circle", art::circle, make::circle},
        {"softShadow", art::softShadow, make::softShadow},
        {"tile", art::tile, make::tile},
        {"tileShadow", art::tileShadow, make::tileShadow},
        {"panel", art::panel, make::panel},
        {"boardFrame", art::boardFrame, make::boardFrame},
        {"backgroundGradient", art::backgroundGradient, make::backgroundGradient},
        {"logoBadge", art::logoBadge, make::logoBadge},
        {"lockIcon", art::lockIcon, make::lockIcon},
        {"checkMark", art::checkMark, make::checkMark},
        {"checkMarkEmpty", art::checkMarkEmpty, make::checkMarkEmpty},
        {"playIcon", art::playIcon, make::playIcon},
        {"starIcon", art::starIcon, make::starIcon},
        {"shareIcon", art::shareIcon, make::shareIcon},
        {"homeIcon", art::homeIcon, make::homeIcon},
        {"backIcon", art::backIcon, make::backIcon},
        {"shopIcon", art::shopIcon, make::shopIcon},
        {"hintIcon", art::hintIcon, make::hintIcon},
        {"soundOnIcon", art::soundOnIcon, make::soundOnIcon},
        {"soundOffIcon", art::soundOffIcon, make::soundOffIcon},
        {"settingsIcon", art::settingsIcon, make::settingsIcon},
        {"questionIcon", art::questionIcon, make::questionIcon},
        {"clearIcon", art::clearIcon, make::clearIcon},
        {"closeIcon", art::closeIcon, make::closeIcon},
        {"nextIcon", art::nextIcon, make::nextIcon},
        {"socialIcon", art::socialIcon, make::socialIcon},
        {"trophyIcon", art::trophyIcon, make::trophyIcon},
        {"adIcon", art::adIcon, make::adIcon},
        {"placeholderIcon", art::placeholderIcon, make::placeholderIcon},
    };
    // Buttons can't sit in the table above: a function pointer drops the default argument, so each
    // shape is bound by a lambda.
    const std::pair<const char*, ButtonShape> buttons[] = {
        {"button(Pill)", ButtonShape::Pill},
        {"button(Rounded)", ButtonShape::Rounded},
        {"button(Round)", ButtonShape::Round}};
    for (const auto& [label, shape] : buttons) {
        // The shape is copied into both lambdas because they outlive the local array that the loop
        // refers to.
        v.push_back(
            {label, [s = shape] { return button(s); }, [s = shape] { return make::button(s); }});
    }
    // Numbering starts at 1 and includes the last, matching the range the getter accepts; n is
    // captured by value so each recipe keeps its own number.
    for (int n = 1; n <= kWallpapers20; ++n) {
        v.push_back({"wallpaper20(" + std::to_string(n) + ")", [n] { return wallpaper20(n); },
                     [n] { return make::wallpaper20(n); }});
    }
    for (int n = 1; n <= kWallpapers16; ++n) {
        v.push_back({"wallpaper16(" + std::to_string(n) + ")", [n] { return wallpaper16(n); },
                     [n] { return make::wallpaper16(n); }});
    }
    for (int n = 1; n <= kGameIcons; ++n) {
        v.push_back({"gameIcon(" + std::to_string(n) + ")", [n] { return gameIcon(n); },
                     [n] { return make::gameIcon(n); }});
    }
    return v;
}

}  // namespace

// Built on the first call, and only once even if threads race for it. The list never changes
// afterwards, so references to its elements stay valid.
const std::vector<PictureRecipe>& pictureCatalog() {
    static const std::vector<PictureRecipe> kPictures = buildPictures();
    return kPictures;
}

// Order matters here: prepareAll hands out jobs in list order and relies on the music being first.
const std::vector<ClipRecipe>& clipCatalog() {
    static const std::vector<ClipRecipe> kClips = {
        {"music", sound::music, sound::make::music},
        {"found", sound::found, sound::make::found},
        {"wrong", sound::wrong, sound::make::wrong},
        {"levelComplete", sound::levelComplete, sound::make::levelComplete},
        {"click", sound::click, sound::make::click},
    };
    return kClips;
}

void prepareAll(unsigned threads) {
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1;
    // 16 processors give 8. A count passed by the caller is used as it is.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // The music takes longest, so it starts first.
    std::vector<std::function<void()>> jobs;
    // The capture refers to the catalogue element itself, not to the loop variable, so it is still
    // valid when a helper runs the job.
    for (const auto& r : clipCatalog()) jobs.emplace_back([&r] { r.shared(); });
    for (const auto& r : pictureCatalog()) jobs.emplace_back([&r] { r.shared(); });
    // Hands out job numbers. Each increment yields a different index, so no job runs twice and a
    // thread stuck on a long job doesn't hold up the rest.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each thread stops at its first index past the end, so the counter finishes above
        // jobs.size(). The job list is complete before any helper starts and needs no lock.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the caller works too: threads = 4 starts 3 helpers, and 1
    // starts none.
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // The helpers use jobs and next by reference, so they must end before these locals go away.
    for (auto& h : helpers) h.join();
}

}  // namespace cin::art
