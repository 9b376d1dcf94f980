// A feed of two hundred large icons: each is scaled to its card as it is decoded, together they
// keep to the icon budget, and the process's peak memory grows by a bounded amount.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Art.h"
#include "platform/ui.h"
#include "promo/FeedScreenTest.h"
#include "promo/MoreGames.h"

namespace cin::test {
namespace {

constexpr const char* kChild = "CINDRALO_ICON_MEMORY_CHILD";
constexpr int kIcons = 200;
constexpr int kIconSide = 1024;  // 4 MiB each once decoded at full size
// Generous: the budget, the pictures on their way and one full-size decode come to about 50 MB;
// keeping the icons as they came would take over 800 MB.
constexpr long kPeakGrowthKb = 150 * 1024;

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class IconMemoryTest : public FeedScreenTest {};

// Run by the test below in a process of its own, so that the peak measured is this feed's.
TEST_F(IconMemoryTest, FeedOfLargeIconsInAFreshProcess) {
    if (!getenv(kChild)) GTEST_SKIP() << "run in its own process by the test below";
    const std::string icon = pngPicture(kIconSide, kIconSide);
    ASSERT_FALSE(icon.empty());
    server.Get(R"(/icons/\d+\.png)", [icon](const httplib::Request&, httplib::Response& res) {
        res.set_content(icon, "image/png");
    });
    std::vector<FeedEntry> entries;
    for (int i = 0; i < kIcons; ++i)
        entries.push_back({"Game " + std::to_string(i), "p." + std::to_string(i),
                           server.url("/icons/" + std::to_string(i) + ".png"), ""});
    server.Post(kFeedPath,
                [body = feedBody(entries)](const httplib::Request&, httplib::Response& res) {
                    res.set_content(body, "application/json");
                });
    const long before = peakKb();
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());
    ASSERT_EQ(buttonNames().size(), size_t(kIcons)) << "every card shows";

    auto shown = [this] {
        int n = 0;
        for (const std::string& name : buttonNames())
            n += app->find(name)->child(0)->get<Image>()->picture != art::placeholderIcon();
        return n;
    };
    auto* screen = app->find("MoreGames")->get<MoreGames>();
    ASSERT_NE(screen, nullptr);
    Object* firstIcon = app->find("0")->child(0);
    const int fitW = int(std::ceil(firstIcon->rect.size.x));
    const int fitH = int(std::ceil(firstIcon->rect.size.y));
    const size_t perIcon = size_t(fitW) * size_t(fitH) * 4;
    const int affordable = int(std::min<size_t>(kIcons, MoreGames::kIconBudgetBytes / perIcon));
    ASSERT_GT(affordable, 0);
    ASSERT_TRUE(stepUntil([&] { return shown() == affordable; }, std::chrono::seconds(60)))
        << shown() << " of " << affordable << " icons arrived";
    const long growth = peakKb() - before;

#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine and shadows every byte: its peak
    // says nothing of the game's. The budget and the fitted sizes below still hold.
    static_cast<void>(kPeakGrowthKb);
#else
    EXPECT_LT(growth, kPeakGrowthKb) << "peak memory grew by " << growth / 1024 << " MB";
#endif
    EXPECT_LE(screen->iconBytesTaken(), MoreGames::kIconBudgetBytes);
    for (const std::string& name : buttonNames()) {
        const Picture& p = app->find(name)->child(0)->get<Image>()->picture;
        if (p == art::placeholderIcon()) continue;
        EXPECT_LE(p->width, fitW) << name;
        EXPECT_LE(p->height, fitH) << name;
    }
    if (affordable < kIcons) {
        EXPECT_EQ(logLinesStartingWith("MoreGames: " + std::to_string(kIcons - affordable) +
                                       " of 200 icons keep the template picture")
                      .size(),
                  1u);
    }
    std::cout << "peak memory growth " << growth / 1024 << " MB for " << affordable << " icons of "
              << fitW << " x " << fitH << "\n";
}

TEST(IconMemory, TwoHundredLargeIconsKeepToTheBudgetAndEveryCardShows) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string out =
        (std::filesystem::temp_directory_path() / ("cindralo-icons-" + std::to_string(getpid())))
            .string();
    const std::string cmd = std::string(kChild) + "=1 '" + self +
                            "' --gtest_filter=IconMemoryTest.FeedOfLargeIconsInAFreshProcess >'" +
                            out + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
}

}  // namespace
}  // namespace cin::test
