#include "app/commands/NeighbourFakes.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/rendering/LayoutUtils.h"

#include <gtest/gtest.h>

namespace {

using PVA::GUI::LayoutUtils;

class LayoutUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<WidgetTest::WidgetModel> Add(const std::string& uid, float order, const std::string& pinned = "")
    {
        auto widget = WidgetTest::NewWidget(uid, order, pinned);
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }

    NeighbourFakes::FakeRendering rendering;
    NeighbourFakes::FakeWidgetCache cache;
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
    auto late = Add("late", 9.0f);
    auto pinned = Add("pinned", 5.0f, "P");
    auto pinnedEarly = Add("pinnedEarly", 1.0f, "P");
    auto early = Add("early", 2.0f);
    auto tie = Add("tie", 2.0f);
    struct Case {
        std::shared_ptr<WidgetTest::WidgetModel> widget;
        std::string place;
    };
    for (const Case& c : {Case{early, "1"}, Case{tie, "2"}, Case{late, "3"}, Case{pinnedEarly, "1"}, Case{pinned, "2"},
                          Case{WidgetTest::NewWidget("stranger", 0.0f), "not found"}, Case{nullptr, "not found"}}) {
        EXPECT_EQ(LayoutUtils::GetWidgetUserFriendlySortingOrder(c.widget), c.place)
            << (c.widget ? c.widget->Uid() : std::string("none"));
    }
    rendering.layout.reset();
    EXPECT_EQ(LayoutUtils::GetWidgetUserFriendlySortingOrder(early), "not found") << "no rendered layout";
}

} // namespace
