#include "editor/commands/SetAttributeValueCommand.h"
#include "foundation/events/catalogue/EditorEvents.h"
#include "model/kinds/KindsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace KindsTest;
using PVA::Core::Signals::ExecuteCommandEvent;

// Runs every published command at once, as the editor's undo stack does, and counts them.
class CommandRunner {
public:
    CommandRunner()
        : token_(ExecuteCommandEvent::SubscribeToken([this](const ExecuteCommandEvent::SignalData& data) {
              data.Command->Do();
              ++count;
          }))
    {
    }
    int count = 0;

private:
    engine::Subscription token_;
};

class TabsTest : public ::testing::Test {
protected:
    std::shared_ptr<TabsModel> MakeTabs(int pairs, GSize inner, DynamicValue anchor = {})
    {
        auto tabs = Make<TabsModel>("tabs", &cloner);
        if (anchor.HasValue()) {
            AddAttribute<AnchorAttribute>(tabs, PropertyType::Group, anchor);
        }
        for (int i = 0; i < pairs; ++i) {
            auto button = Make<ButtonModel>("b" + std::to_string(i));
            AddAttribute<ColorAttribute>(button, PropertyType::Background, engine::Color{1, 0, 0, 1});
            Attach(tabs, button);
        }
        for (int i = 0; i < pairs; ++i) {
            auto page = Make<TabModel>("p" + std::to_string(i));
            AddAttribute<HiddenAttribute>(page, PropertyType::General, false, logger, &grid, &controls);
            Attach(tabs, page);
        }
        tabs->ResizeOuter(inner);
        frames.RunFrame();
        return tabs;
    }

    FrameFixture frames;
    FakeGridController grid;
    FakeControlsController controls;
    FakeCloneController cloner;
    CountingLogger logger;
};

bool IsHidden(const std::shared_ptr<TabModel>& page)
{
    return page->GetAttributeValue<bool>(PropertyType::General, AttributeType::Hidden);
}

struct Placed {
    GSize size;
    engine::Vector2 position;
};

void ExpectPlaced(const ControlModel& control, const Placed& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(control.OuterSize().Value().width, expected.size.width) << what;
    EXPECT_FLOAT_EQ(control.OuterSize().Value().height, expected.size.height) << what;
    EXPECT_FLOAT_EQ(control.Position().Value().x, expected.position.x) << what;
    EXPECT_FLOAT_EQ(control.Position().Value().y, expected.position.y) << what;
}

TEST_F(TabsTest, LaysOutStripAndPagesOnTheGrid)
{
    struct Case {
        int pairs;
        GSize inner;
        DynamicValue anchor;
        Placed page;
        std::vector<Placed> buttons;
    };
    const Case cases[] = {
        {3, GSize(12.0f, 10.0f), DynamicValue("Bottom"), {GSize(12.0f, 9.0f), {1, 1}},
         {{GSize(4.0f, 1.0f), {1, 10}}, {GSize(4.0f, 1.0f), {5, 10}}, {GSize(4.0f, 1.0f), {9, 10}}}},
        {3, GSize(12.0f, 20.0f), DynamicValue(), {GSize(12.0f, 18.2f), {1, 1}},
         {{GSize(4.0f, 1.8f), {1, 19.2f}}, {GSize(4.0f, 1.8f), {5, 19.2f}}, {GSize(4.0f, 1.8f), {9, 19.2f}}}},
        {4, GSize(10.0f, 20.0f), DynamicValue(ControlAnchorOption::Left), {GSize(8.2f, 20.0f), {2.8f, 1}},
         {{GSize(1.8f, 5.0f), {1, 1}}, {GSize(1.8f, 5.0f), {1, 6}}, {GSize(1.8f, 5.0f), {1, 11}}, {GSize(1.8f, 5.0f), {1, 16}}}},
        {1, GSize(12.0f, 10.0f), DynamicValue(ControlAnchorOption::None), {GSize(12.0f, 9.0f), {1, 1}},
         {{GSize(12.0f, 1.0f), {1, 10}}}},
        {2, GSize(10.0f, 10.0f), DynamicValue("Top"), {GSize(10.0f, 9.0f), {1, 2}},
         {{GSize(5.0f, 1.0f), {1, 1}}, {GSize(5.0f, 1.0f), {6, 1}}}},
        {2, GSize(10.0f, 10.0f), DynamicValue(ControlAnchorOption::Right), {GSize(9.0f, 10.0f), {1, 1}},
         {{GSize(1.0f, 5.0f), {10, 1}}, {GSize(1.0f, 5.0f), {10, 6}}}},
    };
    for (const auto& c : cases) {
        const auto tabs = MakeTabs(c.pairs, c.inner, c.anchor);
        const std::string what = c.anchor.ToString() + " " + std::to_string(c.pairs);
        for (const auto& page : tabs->Tabs()) {
            ExpectPlaced(*page, c.page, what + " page");
        }
        const auto buttons = tabs->Buttons();
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            ExpectPlaced(*buttons[i], c.buttons[i], what + " button " + std::to_string(i));
        }
    }
}

TEST_F(TabsTest, SelectingAPageIsOneCommandPerPageAndFadesTheOtherButtons)
{
    CommandRunner runner;
    const auto tabs = MakeTabs(3, GSize(12.0f, 10.0f));
    const auto buttons = tabs->Buttons();
    const auto pages = tabs->Tabs();
    tabs->SelectPanelFromButton(buttons[1]);
    EXPECT_EQ(runner.count, 3);
    EXPECT_TRUE(IsHidden(pages[0]));
    EXPECT_FALSE(IsHidden(pages[1]));
    EXPECT_TRUE(IsHidden(pages[2]));
    const auto alpha = [](const std::shared_ptr<ButtonModel>& button) {
        return button->GetAttributeValue<engine::Color>(PropertyType::Background, AttributeType::Color).a;
    };
    EXPECT_FLOAT_EQ(alpha(buttons[0]), TabsModel::DisableAlpha);
    EXPECT_FLOAT_EQ(alpha(buttons[1]), 1.0f);
    EXPECT_FLOAT_EQ(alpha(buttons[2]), TabsModel::DisableAlpha);
}

} // namespace
