// A long address in a dialog breaks between its parts, and each of its lines fits the dialog's
// text box in the game's font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/sdl/FontChoice.h"
#include "services/AddressBreaks.h"

namespace cin {
namespace {

struct Case {
    std::string address;
    size_t maxChars;
    std::vector<std::string> lines;
};

TEST(AddressBreaks, CutsAfterSlashesAndBeforeQueryPartsNeverInAWord) {
    const std::vector<Case> cases = {
        {"https://store.example.com/apps/details?id=games.cindralo.numbersearch",
         40,
         {"https://store.example.com/apps/details", "?id=games.cindralo.numbersearch"}},
        {"https://store.example.com/apps/details?id=games.cindralo.numbersearch",
         24,
         {"https://store.example.", "com/apps/details?id=", "games.cindralo.", "numbersearch"}},
        // The scheme's slashes stay with the host, even where a cut would fit sooner.
        {"https://averyveryverylonghostname.example",
         12,
         {"https://aver", "yveryverylon", "ghostname.", "example"}},
        {"mailto:?subject=Cindralo&body=Hello", 20, {"mailto:?subject=", "Cindralo&body=Hello"}},
        {"https://short.example/x", 40, {"https://short.example/x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressLines(c.address, c.maxChars), c.lines) << c.address;
}

TEST(AddressBreaks, TheTrailingAddressGetsLinesOfItsOwn) {
    EXPECT_EQ(withAddressOnItsOwnLines("please visit to https://a.example/b", 40),
              "please visit to\nhttps://a.example/b");
    EXPECT_EQ(withAddressOnItsOwnLines("no address here", 5), "no address here");
    EXPECT_EQ(withAddressOnItsOwnLines("https://a.example/bb/cc", 12),
              "https://a.\nexample/bb/\ncc");
}

// Each line measured in the regular and bold faces at the sizes the dialogs use fits its box.
TEST(AddressBreaks, EveryLineFitsItsBoxInTheGameFont) {
    std::string error;
    auto fonts = locateFonts(fontSearchDirs(), error);
    ASSERT_TRUE(fonts) << error;
    ASSERT_EQ(TTF_Init(), 0);
    const std::string address =
        "https://store.example.com/apps/details?id=games.cindralo.numbersearch.wwwwmmmm";
    struct Box {
        const std::string* file;
        float width;
        int size;
        bool bold;
    };
    for (const Box& box :
         {Box{&fonts->regular, 820, 36, false}, Box{&fonts->bold, 780, 38, true}}) {
        TTF_Font* font = TTF_OpenFont(box.file->c_str(), box.size);
        ASSERT_NE(font, nullptr);
        for (const auto& line : addressLines(address, charsAcross(box.width, box.size, box.bold))) {
            int w = 0;
            TTF_SizeUTF8(font, line.c_str(), &w, nullptr);
            EXPECT_LE(w, box.width) << line;
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace cin
