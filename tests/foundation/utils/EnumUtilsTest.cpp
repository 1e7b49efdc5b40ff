/*
 * Tests name and value lookup for enums that are described by a hand-written member table. Each
 * enum gets a specialisation of EnumTraits, and EnumUtils works from the order and content of that
 * table. The three enums are shaped so that both ways of finding a name are used, along with
 * duplicate and negative values.
 */
#include "foundation/utils/EnumUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace UtilsTest {
// Dim repeats the value of Light and Dark is negative, so position in the table and value do not
// agree.
enum class Shade : int { None = 0, Light = 1, Dark = -1, Dim = 1 };
// Listed as 0, 1, 2: looked up by index.
enum class Step : std::int8_t { First = 0, Second = 1, Third = 2 };
// The same values listed out of order: looked up by the walk.
enum class Swapped : int { A = 0, B = 1 };
} // namespace UtilsTest

// The specialisations stand outside UtilsTest because they belong to a template of another
// namespace, and they must come before the first use of the enum with EnumUtils.
template <>
struct MerrowinLab::EnumTraits<UtilsTest::Step> {
    using E = UtilsTest::Step;
    static constexpr std::array<EnumMember<E>, 3> Members{{{E::First, "First"}, {E::Second, "Second"}, {E::Third, "Third"}}};
};

template <>
struct MerrowinLab::EnumTraits<UtilsTest::Swapped> {
    using E = UtilsTest::Swapped;
    // Index 0 holds the value 1 here, so using the value as an index would give the wrong name.
    static constexpr std::array<EnumMember<E>, 2> Members{{{E::B, "B"}, {E::A, "A"}}};
};

template <>
struct MerrowinLab::EnumTraits<UtilsTest::Shade> {
    using E = UtilsTest::Shade;
    static constexpr std::array<EnumMember<E>, 4> Members{
        {{E::None, "None"}, {E::Light, "Light"}, {E::Dark, "Dark"}, {E::Dim, "Dim"}}};
};

namespace UtilsTest {
namespace {

using MerrowinLab::EnumUtils;
using ::testing::ElementsAre;

TEST(EnumUtils, ValuesAndNamesInMemberOrderAreCached)
{
    const auto& first = EnumUtils::GetEnumValuesAndNames<Shade>();
    EXPECT_THAT(first.Names, ElementsAre("None", "Light", "Dark", "Dim"));
    // Values are widened to 64 bits with their sign and then read as unsigned, which turns -1 into
    // UINT64_MAX.
    EXPECT_THAT(first.Values, ElementsAre(0u, 1u, UINT64_MAX, 1u));
    // The same address on the second call shows that the table is built once and kept.
    EXPECT_EQ(&EnumUtils::GetEnumValuesAndNames<Shade>(), &first);
}

struct ParseCase {
    const char* Name;
    Shade Expected;
};

TEST(EnumUtils, UnsafeParseLongIsExactAndFallsBackToZero)
{
    // Matching is case-sensitive. Unknown names yield the zero value, which looks just like a
    // parsed "None"; TryParse is the call that can tell them apart.
    const ParseCase cases[] = {
        {"Dark", Shade::Dark}, {"Dim", Shade::Dim}, {"dark", Shade::None}, {"", Shade::None}, {"Bright", Shade::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EnumUtils::UnsafeParseLong<Shade>(c.Name), c.Expected);
    }
    EXPECT_FALSE(EnumUtils::TryParse<Shade>("dark").has_value());
}

TEST(EnumUtils, NameOfAValueIsTheFirstMemberWithIt)
{
    EXPECT_EQ(EnumUtils::GetName(Shade::Dim), "Light");
    EXPECT_EQ(EnumUtils::GetName(Shade::Dark), "Dark");
    EXPECT_FALSE(EnumUtils::GetName(static_cast<Shade>(42)).has_value());
}

TEST(EnumUtils, NameOfAValueIsFoundInOrderedAndUnorderedTablesAlike)
{
    EXPECT_EQ(EnumUtils::GetName(Step::First), "First");
    EXPECT_EQ(EnumUtils::GetName(Step::Third), "Third");
    // 3 is one past the last index and -1 lies before the first; both must be refused before the
    // value serves as an index.
    EXPECT_FALSE(EnumUtils::GetName(static_cast<Step>(3)).has_value());
    EXPECT_FALSE(EnumUtils::GetName(static_cast<Step>(-1)).has_value());
    EXPECT_EQ(EnumUtils::GetName(Swapped::A), "A");
    EXPECT_EQ(EnumUtils::GetName(Swapped::B), "B");
    EXPECT_FALSE(EnumUtils::GetName(static_cast<Swapped>(2)).has_value());
}

} // namespace
} // namespace UtilsTest
