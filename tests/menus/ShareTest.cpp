// The share control: the subject and the invitation text, which ends with the store address.
#include <gtest/gtest.h>

#include "menus/MenuTestApp.h"
#include "menus/ShareInvitation.h"
#include "settings.h"

namespace cin {
namespace {

struct RecordingShare : ShareService {
    std::vector<ShareContent> shown;
    uint64_t frame = 0;
    void show(const ShareContent& c, std::function<void()> dismissed) override {
        shown.push_back(c);
        frame = World::current()->frameCount();
        dismissed();
    }
};

TEST(ShareInvitationTest, ShareButtonSharesTheSubjectAndTextEndingWithTheStoreAddress) {
    auto app = menutest::makeApp();
    auto s = std::make_unique<RecordingShare>();
    RecordingShare* share = s.get();
    app->world().replaceShare(std::move(s));
    app->load(1);
    ASSERT_TRUE(app->click("ShareButton"));
    const uint64_t clicked = app->world().frameCount();
    app->step();
    ASSERT_EQ(share->shown.size(), 1u);
    EXPECT_EQ(share->frame, clicked);  // after that frame was drawn, not a frame later
    EXPECT_EQ(share->shown[0].subject, "Cindralo");
    const std::string text = share->shown[0].text;
    const std::string end = std::string("please visit to ") + settings::kStoreUrl;
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_EQ(text, std::string(ShareInvitation::kText) + settings::kStoreUrl);
    EXPECT_EQ(text.find("  "), std::string::npos);
}

}  // namespace
}  // namespace cin
