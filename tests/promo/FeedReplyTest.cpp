// The promotion feed reply reader: members by name, missing members, wrong types, bad bodies.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "promo/FeedReply.h"

namespace {

// Feeds literal JSON bodies to parseFeedReply and checks what comes back. A usable body gives a
// message and a list of entries in reply order, with absent members read as empty text; an
// unusable one gives a result that tests false. The parameterised cases cover bodies refused as a
// whole, and the last test pins the exact nesting depth at which refusal begins.
TEST(FeedReplyTest, ReadsEntriesByMemberNameInReplyOrderAndIgnoresOtherMembers) {
    auto r = parseFeedReply(R"({"status":200,"message":"Data fetched successfully","data":[
        {"ios_app":"id1","file":"https://x/a.png","package_name":"p.a","name":"Alpha","id":7},
        {"name":"Beta","package_name":"p.b","file":"https://x/b.png","ios_app":"id2"}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "Data fetched successfully");
    ASSERT_EQ(r->data.size(), 2u);
    EXPECT_EQ(r->data[0].name, "Alpha");
    EXPECT_EQ(r->data[0].packageName, "p.a");
    EXPECT_EQ(r->data[0].file, "https://x/a.png");
    EXPECT_EQ(r->data[0].iosApp, "id1");
    EXPECT_EQ(r->data[1].name, "Beta");
    EXPECT_EQ(r->data[1].iosApp, "id2");
}

// Even an empty object counts as an entry, so three items give three entries whatever they lack,
// and a reply with no data member is still usable.
TEST(FeedReplyTest, MissingAndNullMembersReadAsEmpty) {
    auto r = parseFeedReply(R"({"data":[{"name":"Only a name"},{"file":null},{}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "");
    ASSERT_EQ(r->data.size(), 3u);
    EXPECT_EQ(r->data[0].name, "Only a name");
    EXPECT_EQ(r->data[0].packageName, "");
    EXPECT_EQ(r->data[1].file, "");

    auto bare = parseFeedReply(R"({"message":"Data fetched successfully"})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->data.empty());
}

TEST(FeedReplyTest, KeepsTextExactlyIncludingEscapesAndUnicode) {
    auto r = parseFeedReply(R"({"message":"ok","data":[{"name":"Caf\u00e9 \"N\" \u263A"}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->data[0].name, "Caf\xC3\xA9 \"N\" \xE2\x98\xBA");
}

struct Unusable {
    const char* what;
    std::string body;
};

class FeedReplyUnusableTest : public ::testing::TestWithParam<Unusable> {};

TEST_P(FeedReplyUnusableTest, IsNotAUsableReply) {
    EXPECT_FALSE(parseFeedReply(GetParam().body)) << GetParam().what;
}

// One wrongly typed member spoils the whole reply, even when the entries before it are good. The
// deep bodies must be refused without exhausting the stack, also where the nesting sits in a
// member that is otherwise ignored.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedReplyUnusableTest,
    ::testing::Values(
        Unusable{"empty body", ""}, Unusable{"html error page", "<html><body>502</body></html>"},
        Unusable{"truncated", R"({"message":"Data fetched successfully","data":[{"name":"A")"},
        Unusable{"trailing text", R"({"message":"x"} and more)"},
        Unusable{"an array", R"([{"message":"Data fetched successfully"}])"},
        Unusable{"a string", R"("Data fetched successfully")"},
        Unusable{"message a number", R"({"message":1,"data":[]})"},
        Unusable{"data an object", R"({"message":"m","data":{"name":"A"}})"},
        Unusable{"data a string", R"({"message":"m","data":"none"})"},
        Unusable{"entry not an object", R"({"message":"m","data":[{"name":"A"},"B"]})"},
        Unusable{"name a number", R"({"message":"m","data":[{"name":5}]})"},
        Unusable{"file an array", R"({"message":"m","data":[{"file":["u"]}]})"},
        Unusable{"package_name an object", R"({"message":"m","data":[{"package_name":{}}]})"},
        Unusable{"ios_app a bool", R"({"message":"m","data":[{"ios_app":true}]})"},
        Unusable{"absurdly deep", std::string(200000, '[') + std::string(200000, ']')},
        Unusable{"deep inside an entry", R"({"message":"m","data":[{"extra":)" +
                                             std::string(100, '[') + std::string(100, ']') + "}]}"},
        Unusable{"deep and unterminated", "{\"a\":" + std::string(500000, '{')}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "html
        // error page" becomes "html_error_page".
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(FeedReplyTest, AcceptsNestingUpToTheLimitInIgnoredMembers) {
    // Depth 0 is the reply object; an ignored member may nest to just below the limit.
    const int inner = kMaxFeedDepth - 1;
    std::string body = R"({"message":"m","extra":)" + std::string(size_t(inner), '[') +
                       std::string(size_t(inner), ']') + "}";
    EXPECT_TRUE(parseFeedReply(body));
    body = R"({"message":"m","extra":)" + std::string(size_t(inner + 1), '[') +
           std::string(size_t(inner + 1), ']') + "}";
    EXPECT_FALSE(parseFeedReply(body));
}

}  // namespace
