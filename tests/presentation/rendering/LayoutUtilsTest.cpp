/*
 * Checks how LayoutUtils finds the rendered layout and how it reads and computes the sorting
 * orders of widgets. The fixture tests go through a PVAController: the lookup yields null until
 * one exists and its rendering holds a layout, so they build the controller first and then set
 * rendering.layout. The parameterised moves need neither, since they pass a plain widget list
 * straight to the increment and decrement functions.
 */
#include "app/commands/NeighbourFakes.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/rendering/LayoutUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using PVA::GUI::LayoutUtils;

class LayoutUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<WidgetTest::WidgetModel> Add(const std::string& uid, float order, const std::string& pinned = "")
    {
        auto widget = WidgetTest::NewWidget(uid, order, pinned);
        // The parent link and the child list are set separately, so a widget is tied to the layout
        // from both sides. The order of calls to Add also matters, as it decides ties between
        // equal orders.
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }

    NeighbourFakes::FakeRendering rendering;
    NeighbourFakes::FakeWidgetCache cache;
    // Members are built in declaration order: the chooser takes the cache and the loader takes the
    // chooser, so these lines cannot be swapped.
    PVA::Core::Controllers::WidgetChooser chooser{cache};
    PVA::Core::Controllers::LayoutLoader loader{chooser};
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
};

TEST_F(LayoutUtilsTest, ActiveLayoutIsTheRenderedOne)
{
    EXPECT_EQ(LayoutUtils::GetActiveLayout(), nullptr) << "no view layer";
    PVA::Core::Controllers::PVAController pva{rendering, loader};
    EXPECT_EQ(LayoutUtils::GetActiveLayout(), nullptr) << "nothing rendered";
    rendering.layout = layout;
    EXPECT_EQ(LayoutUtils::GetActiveLayout(), layout);
}

TEST_F(LayoutUtilsTest, UserFriendlySortingOrderCountsWithinThePinGroup)
{
    PVA::Core::Controllers::PVAController pva{rendering, loader};
    rendering.layout = layout;
    // Widgets are added out of order on purpose: "late" comes first but must count third in the
    // unpinned group, after the two widgets at 2.
    auto late = Add("late", 9.0f);
    auto pinned = Add("pinned", 5.0f, "P");
    auto pinnedEarly = Add("pinnedEarly", 1.0f, "P");
    auto early = Add("early", 2.0f);
    auto tie = Add("tie", 2.0f);
    struct Case {
        std::shared_ptr<WidgetTest::WidgetModel> widget;
        std::string place;
    };
    // Places start at 1 in each pin group, so "early" and "pinnedEarly" are both "1". At the equal
    // order 2 the widget added first wins. A widget outside the layout and a null one both give
    // "not found".
    for (const Case& c : {Case{early, "1"}, Case{tie, "2"}, Case{late, "3"}, Case{pinnedEarly, "1"}, Case{pinned, "2"},
                          Case{WidgetTest::NewWidget("stranger", 0.0f), "not found"}, Case{nullptr, "not found"}}) {
        EXPECT_EQ(LayoutUtils::GetWidgetUserFriendlySortingOrder(c.widget), c.place)
            << (c.widget ? c.widget->Uid() : std::string("none"));
    }
    // The fixture's own pointer keeps the layout and its widgets alive, so the lookup fails
    // because nothing is rendered, not because "early" is gone.
    rendering.layout.reset();
    EXPECT_EQ(LayoutUtils::GetWidgetUserFriendlySortingOrder(early), "not found") << "no rendered layout";
}

// One move of widget `moved` within its pin group of widgets at `orders` (index = name), with a
// stranger of another pin group that never counts.
struct MoveCase {
    const char* name;
    std::vector<float> orders;
    std::size_t moved;
    bool later;
    // Empty when the widget is alone in its pin group and has nowhere to move.
    std::optional<float> order;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class SortingOrderMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SortingOrderMoves, TheNewOrderFallsBetweenTheNewNeighbours)
{
    const auto& c = GetParam();
    std::vector<std::shared_ptr<PVA::Core::Models::IWidget>> widgets{WidgetTest::NewWidget("stranger", 1.5f, "other")};
    for (std::size_t i = 0; i < c.orders.size(); ++i) {
        widgets.push_back(WidgetTest::NewWidget("w" + std::to_string(i), c.orders[i]));
    }
    // Moves the stranger from the front to the back, so that index i in the list is again the
    // widget "w" + i and c.moved can be used directly.
    std::rotate(widgets.begin(), widgets.begin() + 1, widgets.end());
    const auto& current = *widgets[c.moved];
    const auto order = c.later ? LayoutUtils::GetIncrementedSortingOrder(widgets, current) : LayoutUtils::GetDecrementedSortingOrder(widgets, current);
    // Stops the test on a mismatch, so that reading *c.order below cannot touch an empty optional.
    ASSERT_EQ(order.has_value(), c.order.has_value());
    if (order) {
        EXPECT_FLOAT_EQ(*order, *c.order);
    }
}

// In a wide gap the new order is one above the lower neighbour: {1, 4, 6} with the third moved
// earlier gives 1 + 1 = 2. In a narrow gap it is the midpoint: between 1 and 1.5 it is 1.25.
// Before the first widget the lower bound is 0, so 0.5 gives 0.25. A widget already at the end
// keeps its order, though 0 is raised to 0.001.
INSTANTIATE_TEST_SUITE_P(LayoutUtilsTest, SortingOrderMoves,
    ::testing::Values(MoveCase{"alone", {3}, 0, false, std::nullopt}, MoveCase{"aloneLater", {3}, 0, true, std::nullopt},
                      MoveCase{"firstStays", {1, 2, 3}, 0, false, 1.0f}, MoveCase{"lastStays", {1, 2, 3}, 2, true, 3.0f},
                      MoveCase{"secondToFrontOfWideFirst", {4, 5}, 1, false, 1.0f},
                      MoveCase{"secondToHalfOfNarrowFirst", {0.5f, 5}, 1, false, 0.25f},
                      MoveCase{"thirdBetweenWideGap", {1, 4, 6}, 2, false, 2.0f},
                      MoveCase{"thirdBetweenNarrowGap", {1, 1.5f, 6}, 2, false, 1.25f},
                      MoveCase{"nextToLastPastTheLast", {1, 2, 3.5f}, 1, true, 4.0f},
                      MoveCase{"firstBetweenWideGap", {1, 2, 5}, 0, true, 3.0f},
                      MoveCase{"firstBetweenNarrowGap", {1, 2, 2.5f}, 0, true, 2.25f},
                      MoveCase{"unsortedInput", {6, 1, 4}, 0, false, 2.0f},
                      MoveCase{"ownOrderClamped", {0, 2, 3}, 0, false, 0.001f}));

} // namespace
