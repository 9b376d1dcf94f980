// Libraries opened on first use: a present one hands out its functions, a missing one says
// which library it is and why it could not be opened.
#include <gtest/gtest.h>

#include <cmath>

#include "services/SharedLibrary.h"

namespace cin {
namespace {

TEST(SharedLibraryTest, APresentLibraryHandsOutItsFunctions) {
    const SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.loaded()) << maths.error();
    EXPECT_TRUE(maths.error().empty());
    const auto cosine = maths.find<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_EQ(maths.find<void()>("no_such_function_here"), nullptr);
}

TEST(SharedLibraryTest, AMissingLibrarySaysWhichAndWhy) {
    const SharedLibrary missing("libcindralo-no-such-library.so.7");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.error().rfind("libcindralo-no-such-library.so.7 cannot be loaded: ", 0), 0u)
        << missing.error();
    EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
    EXPECT_EQ(missing.find<void()>("anything"), nullptr);
}

}  // namespace
}  // namespace cin
