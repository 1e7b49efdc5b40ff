// The small static helpers: grid sizes, clamped counters, analytics flags and texts.
#include "plugins/BoolExtensions.h"
#include "plugins/GSizeExtensions.h"
#include "plugins/IntExtension.h"
#include "plugins/StringExtensions.h"

#include <gtest/gtest.h>

namespace {

using PVA::Core::Models::GSize;
using PVA::Network::GSizeExtensions;
using PVA::Network::StringExtensions;

TEST(SmallValueHelpersTest, SizesAndCounters)
{
    const GSize size{2.0f, 1.0f};
    // The subtraction goes below zero, 1 - 3 giving -2, so a caller that needs a drawable size has
    // to check the result itself.
    EXPECT_EQ(GSizeExtensions::DecreaseHeight(size, 3.0f), GSize(2.0f, -2.0f)) << "not clamped";
    EXPECT_EQ(GSizeExtensions::ScaleWidth(size, 1.5f), GSize(3.0f, 1.0f));
    EXPECT_EQ(GSizeExtensions::Decrement(size), GSize(1.0f, 0.0f));
    // Width must be strictly greater than height, so the 1 by 1 square below does not count as
    // horizontal.
    EXPECT_TRUE(GSizeExtensions::IsHorizontalLaying(size));
    EXPECT_FALSE(GSizeExtensions::IsHorizontalLaying({1.0f, 1.0f}));
    EXPECT_FALSE(GSizeExtensions::IsHorizontalLaying({1.0f, 2.0f}));
    EXPECT_EQ(PVA::Network::IntExtension::DecrementClamped(0), 0);
    EXPECT_EQ(PVA::Network::IntExtension::DecrementClamped(5), 4);
    EXPECT_EQ(PVA::Network::BoolExtensions::ToString01(false), "0");
}

TEST(SmallValueHelpersTest, Texts)
{
    EXPECT_EQ(StringExtensions::AddSpacesToCamelCase("WorkingWithControl"), "Working With Control");
    // The second capital gets a space even directly after another capital, while the leading one
    // gets none.
    EXPECT_EQ(StringExtensions::AddSpacesToCamelCase("ABc"), "A Bc");
    EXPECT_EQ(StringExtensions::AddSpacesToCamelCase("lower"), "lower");
    // The space and the two UTF-8 bytes of ü are escaped, while the separators /, ? and = stay as
    // they are.
    EXPECT_EQ(StringExtensions::ToUri("a b/ü?x=1"), "a%20b/%C3%BC?x=1");
    const std::string seventy(70, 'x');
    EXPECT_EQ(StringExtensions::TrimTo70Characters(seventy), seventy);
    EXPECT_EQ(StringExtensions::TrimTo70Characters(seventy + "y"), seventy);
    // The last character is four bytes but counts as two units, so 69 + 2 = 71 exceeds 70 and only
    // the 69 remain.
    EXPECT_EQ(StringExtensions::TrimTo70Characters(std::string(69, 'x') + "\xF0\x9F\x98\x80"), std::string(69, 'x'))
        << "a pair that does not fit is dropped whole";
    EXPECT_EQ(StringExtensions::ToLowerFirst("Value"), "value");
    EXPECT_EQ(StringExtensions::ToLowerFirst(""), "");
    EXPECT_EQ(StringExtensions::Trim("  a b \t"), "a b");
}

} // namespace
