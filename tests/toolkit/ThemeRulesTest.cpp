#include "ThemeFixture.h"

#include <limits>

namespace ThemeTests {
namespace {

using PVA::GUI::InteractableComponentColorSettings;
using PVA::GUI::ThemeRules;
using State = PVA::GUI::InteractableComponentStateType;

class ThemeRulesTest : public ThemeFixture {};

TEST_F(ThemeRulesTest, FontSizesTruncateAfterDensityThenTextScale)
{
    struct Case {
        float density, scale;
        int size, expected;
    };
    for (const Case c : {Case{2.625f, 1.15f, 14, 42}, Case{2.0f, 1.3f, 16, 41}, Case{3.5f, 2.0f, 0, 0}, Case{1.0f, 1.0f, 14, 14}}) {
        SetMetrics(c.density, c.scale);
        EXPECT_EQ(ThemeRules::Font(c.size), c.expected) << c.density << " x " << c.size << " x " << c.scale;
    }
}

TEST_F(ThemeRulesTest, MarginsTruncateAndPaddingsRoundUp)
{
    SetMetrics(2.75f);
    EXPECT_EQ(ThemeRules::Margin({3, 3, 3, 3}).left, 8.0f);
    EXPECT_EQ(ThemeRules::Padding({3, 3, 3, 3}).left, 9.0f);
    SetMetrics(0.75f);
    EXPECT_EQ(ThemeRules::Margin({1, 1, 1, 1}).top, 0.0f);
    EXPECT_EQ(ThemeRules::Padding({1, 1, 1, 1}).top, 1.0f);
    SetMetrics(1.5f);
    const engine::RectOffset margin = ThemeRules::Margin(12.5f, 3, 5, 0);
    EXPECT_EQ(margin, (engine::RectOffset{18, 4, 7, 0}));
    EXPECT_EQ(ThemeRules::Padding({5, 5, 5, 5}).bottom, 8.0f);
}

TEST_F(ThemeRulesTest, CornerRulesClampOrNot)
{
    SetMetrics(2.0f);
    EXPECT_EQ(ThemeRules::Corner(0.0f), 3.0f);
    EXPECT_EQ(ThemeRules::Corner(1.5f), 1.0f);
    EXPECT_EQ(ThemeRules::Corner(1.0f), 2.0f);
    EXPECT_EQ(ThemeRules::Corner(1.25f), 1.5f);
    EXPECT_EQ(ThemeRules::InverseCorner(3.0f), 1.5f);
    SetMetrics(0.5f);
    EXPECT_EQ(ThemeRules::InverseCorner(3.0f), 6.0f);
    SetMetrics(1.0f);
    EXPECT_EQ(ThemeRules::ScrollbarCorner(6.0f), 2.0f);
    EXPECT_EQ(ThemeRules::ScrollbarCorner(4.0f), 1.0f);
    SetMetrics(3.0f);
    EXPECT_EQ(ThemeRules::Corner(0.5f), 2.5f);
}

TEST_F(ThemeRulesTest, LengthsScaleAndThinLengthsRoundUp)
{
    SetMetrics(2.625f);
    EXPECT_FLOAT_EQ(ThemeRules::Px(48), 126.0f);
    EXPECT_EQ(ThemeRules::Ceil(0.5f), 2.0f);
    EXPECT_EQ(ThemeRules::Ceil(1.0f + 8.0f + 8.0f), 45.0f);
    EXPECT_EQ(ThemeRules::Square(4).width, ThemeRules::Square(4).height);
    SetMetrics(2.0f);
    EXPECT_EQ(ThemeRules::Ceil(1.0f), 2.0f);
}

TEST_F(ThemeRulesTest, StateColourOverridesOnlyWhenFlagged)
{
    SetMetrics(1.0f);
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    const std::vector<InteractableComponentColorSettings> list{
        {State::Selected, false, red, false, red},
        {State::Active, true, red, false, red},
        {State::Active, true, blue, false, blue},
    };
    // No global theme in this test: every fallback is magenta.
    EXPECT_EQ(ThemeRules::LabelColor(list, State::Selected), ThemeRules::Magenta);
    EXPECT_EQ(ThemeRules::LabelColor(list, State::Active), red);
    EXPECT_EQ(ThemeRules::IconColor(list, static_cast<State>(7)), ThemeRules::Magenta);
    const std::vector<PVA::GUI::ComponentStateColorSettings> plain{{State::Active, false, blue}};
    EXPECT_EQ(ThemeRules::PlainIconColor(plain, State::Active), blue);
}

} // namespace
} // namespace ThemeTests
