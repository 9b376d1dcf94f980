// The desktop share sheet: what it shows, the copied text, the mail draft and its encoding.
#include <gtest/gtest.h>

#include <algorithm>

#include "backends/headless/HeadlessApp.h"
#include "platform/clipboard.h"
#include "platform/scene.h"
#include "platform/share.h"
#include "platform/ui.h"
#include "services/MailDraft.h"
#include "services/ShareSheet.h"

namespace cin {
namespace {

// Shows the share sheet in a headless app and checks what it displays, copies and opens. share()
// builds a request, steps one frame so that the sheet can be inspected, and returns the pending
// answer, which becomes ready in the frame after the sheet is dismissed. The mail draft is checked
// twice: as the whole address the sheet opens, and by calling the encoder directly on single
// texts.
class ShareSheetTest : public ::testing::Test {
  protected:
    ShareSheetTest() {
        HeadlessOptions o;
        o.registerScreens = false;
        app = std::make_unique<HeadlessApp>(std::move(o));
        app->world().addScreen(0, "", [](World&) { scene::create("Game"); });
        app->world().replaceShare(std::make_unique<ShareSheet>());
        app->load(0);
    }
    Pending<ShareDismissed> share(const std::string& subject, const std::string& text) {
        ShareRequest r;
        r.SetSubject(subject).SetText(text);
        auto p = r.Share();
        app->step();
        return p;
    }
    std::string textOf(const std::string& name) { return app->find(name)->get<Text>()->text; }

    std::unique_ptr<HeadlessApp> app;
};

TEST_F(ShareSheetTest, ShowsTheSubjectAndTextAndCopiesTheText) {
    share("Cindralo", "Play it: https://store.example/x");
    EXPECT_EQ(textOf("ShareSubject"), "Cindralo");
    // The address is shown on a line of its own; the copied text is the text as given.
    EXPECT_EQ(textOf("ShareText"), "Play it:\nhttps://store.example/x");
    app->click("ShareCopy");
    EXPECT_EQ(app->world().clipboard().text(), "Play it: https://store.example/x");
    EXPECT_EQ(textOf("ShareCopy caption"), "Copied");
}

TEST_F(ShareSheetTest, TheBackKeyClosesTheSheet) {
    auto dismissed = share("Cindralo", "Play it!");
    ASSERT_NE(app->find("ShareSubject"), nullptr);
    app->key(Key::Escape);
    // The dismissal is delivered in the frame after the key, so `dismissed` needs this step.
    app->step();
    EXPECT_EQ(app->find("ShareSubject"), nullptr);
    EXPECT_TRUE(dismissed.ready());
}

TEST_F(ShareSheetTest, EmailOpensAMailDraftWithSubjectAndBody) {
    share("Cindralo", "Play it!");
    app->click("ShareEmail");
    // A space becomes %20 and not a plus sign, which a mailto address would keep as a literal
    // plus.
    EXPECT_EQ(app->os()->opened(),
              (std::vector<std::string>{"mailto:?subject=Cindralo&body=Play%20it%21"}));
}

TEST_F(ShareSheetTest, TextCannotAddRecipientsOrHeadersToTheDraft) {
    // Both texts hold characters that have a meaning of their own in a mailto address or a mail
    // header, so each must arrive encoded.
    share("Hi&to=x@evil.example", "a&bcc=evil@x.example\r\nCc: z@evil.example?cc=y");
    app->click("ShareEmail");
    ASSERT_EQ(app->os()->opened().size(), 1u);
    const std::string& url = app->os()->opened()[0];
    EXPECT_EQ(url.rfind("mailto:?subject=", 0), 0u);
    // The counts are those of the frame alone: one ? before the fields, one & between subject and
    // body, and one = after each of the two names. A higher count would mean that a character of
    // the text got through unencoded.
    EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1);
    EXPECT_EQ(std::count(url.begin(), url.end(), '='), 2);
    EXPECT_EQ(std::count(url.begin(), url.end(), '?'), 1);
    EXPECT_EQ(url.find_first_of("\r\n @"), std::string::npos);
}

TEST_F(ShareSheetTest, CloseDismissesTheSheetAndTellsTheGameInTheNextFrame) {
    auto dismissed = share("Cindralo", "text");
    app->click("ShareClose");
    // The sheet goes away within the click itself; only the answer to the game waits for the next
    // step.
    EXPECT_EQ(app->find("ShareSheet"), nullptr);
    EXPECT_FALSE(dismissed.ready());
    app->step();
    EXPECT_TRUE(dismissed.ready());
}

struct Encoding {
    std::string in;
    std::string out;
};

class MailEncodingTest : public ::testing::TestWithParam<Encoding> {};

TEST_P(MailEncodingTest, EncodesEverythingButTheUnreservedCharacters) {
    EXPECT_EQ(percentEncodeForMail(GetParam().in), GetParam().out);
}

// Encoding works byte by byte, so the two UTF-8 bytes of the accented letter give %C3%A9. The last
// input states its length of 3, because a plain literal would end at the zero byte and never test
// it.
INSTANTIATE_TEST_SUITE_P(Texts, MailEncodingTest,
                         ::testing::Values(Encoding{"AZaz09-._~", "AZaz09-._~"},
                                           Encoding{"a b", "a%20b"},
                                           Encoding{"&=?#%+", "%26%3D%3F%23%25%2B"},
                                           Encoding{"\r\n", "%0D%0A"},
                                           Encoding{"caf\xC3\xA9", "caf%C3%A9"}, Encoding{"", ""},
                                           Encoding{std::string("a\0b", 3), "a%00b"}));

}  // namespace
}  // namespace cin
