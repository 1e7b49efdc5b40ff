/*
 * Fixes the behaviour of the small value types: sizes, ranges, font fitting options, number texts,
 * attribute values, dynamic values and orientations. The cases call these types directly, with no
 * control tree around them, and pin down results that other code may compare or print, such as
 * ordering, hashes, exact texts and what a clone keeps.
 */
#include "model/enums/ApplicationOrientationExtensions.h"
#include "model/enums/Orientation.h"
#include "model/enums/ShapeType.h"
#include "model/values/ActionAttributeValue.h"
#include "model/values/BestFitOptions.h"
#include "model/values/EmptyAttributeValue.h"
#include "foundation/utils/NumberText.h"

#include <gtest/gtest.h>

using namespace PVA::Core::Models;
using PVA::Core::Services::ShapeType;
using PVA::Core::States::ApplicationOrientation;

TEST(GSizeTest, OrdersBySumAndTruncatesWidth)
{
    // Sizes are ordered by width plus height: 3 + 1 = 4 is less than 2 + 3 = 5. The third check
    // compares 3 with 3, so neither size is less although they are not equal.
    EXPECT_TRUE(GSize(3, 1) < GSize(2, 3));
    EXPECT_TRUE(GSize(3, 1) > GSize(1, 2));
    EXPECT_FALSE(GSize(1, 2) < GSize(2, 1));
    // The conversion uses the width alone and cuts towards zero, so 2.9 gives 2 and -2.9 gives -2,
    // not -3.
    EXPECT_EQ(static_cast<int>(GSize(2.9f, 7)), 2);
    EXPECT_EQ(static_cast<int>(GSize(-2.9f, 7)), -2);
    EXPECT_EQ(GSize(3, 4) / 2.0f, GSize(1.5f, 2));
    EXPECT_EQ(GSize(3, 4) * GSize(2, 3), GSize(6, 12));
    EXPECT_EQ(GSize(3, 4) + engine::Vector2(1, 1), GSize(4, 5));
    EXPECT_EQ(GSize(2.5f, 3).ToString(), "Width: 2.5, Height: 3");
    // 0.0 and -0.0 compare equal as floats, so their hashes have to be equal too, although their
    // bits differ.
    EXPECT_EQ(GSize(0.0f, 1).GetHashCode(), GSize(-0.0f, 1).GetHashCode());
}

TEST(RangeTest, TextIsMinThenMax)
{
    // Range::Default is 0 to 1, whereas a range built without arguments is 0 to 0. The two are not
    // interchangeable.
    EXPECT_EQ(Range::Default.ToString(), "[0, 1]");
    EXPECT_EQ(Range(0, 100).ToString(), "[0, 100]");
    EXPECT_EQ(Range(), Range(0, 0));
}

TEST(BestFitOptionsTest, EqualByContent)
{
    EXPECT_EQ(BestFitOptions(true, Range(1, 2)), BestFitOptions(true, Range(1, 2)));
    EXPECT_NE(BestFitOptions(true, Range(1, 2)), BestFitOptions(false, Range(1, 2)));
    EXPECT_NE(BestFitOptions(true, Range(1, 2)), BestFitOptions(true, Range(1, 3)));
}

TEST(NumberTextTest, InvariantShortestForms)
{
    // The exponent form is not chosen by size alone: 1e7 becomes "1E+07", yet the larger 12345678
    // is written out in full. Among small values the switch lies between 0.0001 and 0.00001.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},   {1.0f, "1"},         {12.5f, "12.5"},      {-2.5f, "-2.5"},  {0.1f, "0.1"},
        {1e7f, "1E+07"}, {12345678.0f, "12345678"}, {1e-5f, "1E-05"}, {0.0001f, "0.0001"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText::Format(value), text) << value;
    }
}

TEST(AttributeValueTest, EmptyIsANewHolderEveryTime)
{
    const auto a = AttributeValue::Empty();
    const auto b = AttributeValue::Empty();
    // Compares pointers: holders can be changed, so sharing one empty holder would let a change in
    // one place appear in another.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsEmptyKind());
    EXPECT_TRUE(b->IsEmptyKind());
    EXPECT_TRUE(a->Clone()->IsEmptyKind());
    EXPECT_EQ(a->ToString(), "Null");
}

TEST(AttributeValueTest, DefaultValueEmptiesTextsOnly)
{
    // A text falls back to the empty text, but the number 5 returns itself rather than 0. An empty
    // value stays without a value.
    EXPECT_EQ(AttributeValue(DynamicValue("abc")).GetDefaultValue(), DynamicValue(std::string()));
    EXPECT_EQ(AttributeValue(DynamicValue(5)).GetDefaultValue(), DynamicValue(5));
    EXPECT_FALSE(EmptyAttributeValue().GetDefaultValue().HasValue());
}

TEST(AttributeValueTest, ActionCloneKeepsActionTypeAndValue)
{
    const ActionAttributeValue action(ActionType::LongTap, DynamicValue("cmd"));
    const auto clone = action.Clone();
    // Clone hands back a pointer to the base type. The cast shows that the copy is still an action
    // value and has not been reduced to its base part.
    const auto* cloned = dynamic_cast<const ActionAttributeValue*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->ActionType, ActionType::LongTap);
    EXPECT_EQ(cloned->Value, DynamicValue("cmd"));
}

TEST(DynamicValueTest, TextsAndKindNames)
{
    EXPECT_EQ(DynamicValue(true).ToString(), "True");
    EXPECT_EQ(DynamicValue(Orientation::Horizontal).ToString(), "Horizontal");
    EXPECT_EQ(DynamicValue(Orientation::Horizontal).TypeName(), "Orientation");
    EXPECT_EQ(DynamicValue(1.5f).TypeName(), "Single");
    EXPECT_TRUE(DynamicValue(Orientation::Vertical).Is<Orientation>());
    // The value remembers which enum it came from, so asking for another enum type fails instead
    // of reading the same number as a ShapeType.
    EXPECT_FALSE(DynamicValue(Orientation::Vertical).Is<ShapeType>());
}

TEST(ApplicationOrientationTest, OppositeIsPortraitExceptForPortrait)
{
    EXPECT_EQ(ApplicationOrientationExtensions::Opposite(ApplicationOrientation::P), ApplicationOrientation::L);
    EXPECT_EQ(ApplicationOrientationExtensions::Opposite(ApplicationOrientation::L), ApplicationOrientation::P);
    // None and Any have no counterpart and fall back to portrait, so applying Opposite twice does
    // not lead back to them.
    EXPECT_EQ(ApplicationOrientationExtensions::Opposite(ApplicationOrientation::None), ApplicationOrientation::P);
    EXPECT_EQ(ApplicationOrientationExtensions::Opposite(ApplicationOrientation::Any), ApplicationOrientation::P);
}
