/*
 * Builds tab and toggle-bar models with fake controllers and checks their layout, selection and
 * saving. The models publish changes as commands, which take effect only when something runs them;
 * that is the task of CommandRunner, so the tests that check hidden pages or changed colours hold
 * one. MakeTabs attaches buttons and pages, resizes and runs a frame before a test reads
 * positions. Positions are in grid cells and start at 1.
 */
#include "editor/commands/EditorCommandFactory.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "model/events/ExecuteCommandEvent.h"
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
    PVA::Core::Commands::EditorCommandFactory commands_;
    // Stays the last member: count and commands_ are ready before the callback can be called, and
    // on destruction the subscription goes first. The callback captures this, so it must not
    // outlast the runner.
    engine::Subscription token_;
};

class TabsTest : public ::testing::Test {
protected:
    // An empty anchor adds no anchor attribute, which leaves the tabs with their default
    // placement.
    std::shared_ptr<TabsModel> MakeTabs(int pairs, GSize inner, DynamicValue anchor = {})
    {
        auto tabs = Make<TabsModel>("tabs", &cloner);
        if (anchor.HasValue()) {
            AddAttribute<AnchorAttribute>(tabs, PropertyType::Group, anchor);
        }
        // All buttons are attached before the first page, so three pairs give b0, b1, b2, p0, p1,
        // p2. A button and its page are matched by position within their own kind, not by being
        // neighbours.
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
    // The strip is 1 thick at height 10 and 1.8 at height 20, also when it stands at the side.
    // Left, 10 by 20 with 4 buttons: the page gets 10 - 1.8 = 8.2 in width and starts at 1 + 1.8 =
    // 2.8, and each button is 20 / 4 = 5 high. A missing anchor and None both put the strip at the
    // bottom. The anchor works as text and as an enum value.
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
            // The pages share one rectangle; the Hidden attribute decides which one is seen.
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
    // Page 1 was visible already and still gets its command: 3 pages give 3 commands, not 2.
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

TEST_F(TabsTest, DeletingAButtonTakesItsPageAndSelectsTheFirst)
{
    CommandRunner runner;
    const auto tabs = MakeTabs(3, GSize(12.0f, 10.0f));
    const auto pages = tabs->Tabs();
    // Removing a button also removes and disposes the page at the same index, then selects the
    // first tab. The remaining 2 buttons share the width of 12, 6 each, so the second starts at 1
    // + 6 = 7.
    tabs->RemoveChild(tabs->Buttons()[1]);
    EXPECT_EQ(tabs->Buttons().size(), 2u);
    ASSERT_EQ(tabs->Tabs().size(), 2u);
    EXPECT_EQ(tabs->Tabs()[0], pages[0]);
    EXPECT_EQ(tabs->Tabs()[1], pages[2]);
    EXPECT_TRUE(pages[1]->IsDisposed());
    EXPECT_FALSE(IsHidden(pages[0]));
    EXPECT_TRUE(IsHidden(pages[2]));
    EXPECT_FLOAT_EQ(tabs->Buttons()[1]->Position().Value().x, 7.0f);
}

TEST_F(TabsTest, SelectingNothingIsLogged)
{
    engine::LogCapture capture;
    const auto tabs = MakeTabs(1, GSize(12.0f, 10.0f));
    tabs->SelectPanelFromButton(Make<ButtonModel>("stranger"));
    EXPECT_TRUE(ModelTest::Logged(capture, "TabsModel: SelectTab - tabToSelect is null"));
}

class ToggleBarTest : public ::testing::Test {
protected:
    ToggleBarTest()
    {
        for (int i = 0; i < 3; ++i) {
            auto button = Make<ButtonModel>("t" + std::to_string(i));
            AddAttribute<ColorAttribute>(button, PropertyType::Background, colors[i]);
            Attach(bar, button);
        }
        actions = AddAttribute<ActionAttribute>(bar, PropertyType::Group, "[\"a\"]");
        selected = AddAttribute<CloneableSelectedIdAttribute>(bar, PropertyType::Group);
    }

    engine::Color ColorOf(int index) const
    {
        return bar->Buttons()[index]->GetAttributeValue<engine::Color>(PropertyType::Background, AttributeType::Color);
    }

    FrameFixture frames;
    CommandRunner runner;
    FakeCloneController cloner;
    const engine::Color colors[3] = {{0.7f, 0.7f, 0.7f, 1}, {0.14f, 0.28f, 0.42f, 0.5f}, {1, 1, 1, 1}};
    // Stays below cloner, whose address it takes.
    std::shared_ptr<ToggleBarModel> bar = Make<ToggleBarModel>("bar", &cloner);
    std::shared_ptr<IAttribute> actions;
    std::shared_ptr<IAttribute> selected;
};

TEST_F(ToggleBarTest, ButtonsWithoutValuesUseTheirPosition)
{
    // The list covers button 0 only. The others answer with their position counted from 1: index 1
    // gives "2".
    const auto buttons = bar->Buttons();
    EXPECT_EQ(bar->GetButtonValue(buttons[0]), "a");
    EXPECT_EQ(bar->GetButtonValue(buttons[1]), "2");
    EXPECT_EQ(bar->GetButtonValue(buttons[2]), "3");
    // Index 2 needs three entries; the two absent ones are filled with the position values, in 2
    // commands, and "a" is kept.
    bar->ExpandActionValues(2);
    EXPECT_EQ(runner.count, 2);
    EXPECT_EQ(bar->ActionJson(), R"(["a","2","3"])");

    engine::LogCapture capture;
    EXPECT_EQ(bar->GetButtonValue(Make<ButtonModel>("stranger")), "");
    EXPECT_TRUE(ModelTest::Logged(capture, "This button not from toggle bar but it tries to get it value on press"));
}

TEST_F(ToggleBarTest, AddingAButtonGivesItAValueAndSavingTrims)
{
    bar->SetActions({"a", "b", "c"});
    bar->AddNewTab();
    EXPECT_EQ(bar->Buttons().size(), 4u);
    EXPECT_EQ(bar->Actions(), (std::vector<std::string>{"a", "b", "c", "4"}));
    bar->RemoveChild(bar->Buttons()[3]);
    bar->PrepareForSaveInPVW();
    EXPECT_EQ(bar->Actions(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ToggleBarTest, StoredSelectionRoundTripsAndBadValuesAreSafe)
{
    const auto buttons = bar->Buttons();
    // The position is stored counted from 1, so index 2 is saved as "3" and converted back on
    // reading.
    bar->SaveSelectedButton(buttons[2]);
    EXPECT_EQ(selected->GetValue()->Value.ToString(), "3");
    EXPECT_EQ(bar->GetSelectedButton(), buttons[2]);

    engine::LogCapture capture;
    // A choice never stored is no error: the first button, and nothing logged.
    selected->SetValue(Holder(""), true);
    EXPECT_EQ(bar->GetSelectedButton(), buttons[0]);
    EXPECT_FALSE(ModelTest::Logged(capture, "SelectedId is not number"));
    selected->SetValue(Holder("third"), true);
    EXPECT_EQ(bar->GetSelectedButton(), buttons[0]);
    EXPECT_TRUE(ModelTest::Logged(capture, "SelectedId is not number third"));
    // These are numbers but outside 1 to 3. Unlike text that is not a number, they do not fall
    // back to the first button; the result is null, which callers have to handle.
    for (const char* outside : {"4", "0", "-1"}) {
        selected->SetValue(Holder(outside), true);
        EXPECT_EQ(bar->GetSelectedButton(), nullptr) << outside;
    }
}

TEST_F(ToggleBarTest, PressingDarkensTheOthersAndSavingRestoresThem)
{
    const auto buttons = bar->Buttons();
    // The darkened form: 0.7 / 1.4 = 0.5, and alpha 1 becomes 0.99. An alpha already lower, such
    // as 0.5, stays.
    const auto dark = [](engine::Color c) { return engine::Color{c.r / 1.4f, c.g / 1.4f, c.b / 1.4f, std::min(c.a, 0.99f)}; };
    const auto opaque = [](engine::Color c) { return engine::Color{c.r, c.g, c.b, 1}; };

    bar->VisualySelectButton(buttons[1]);
    EXPECT_EQ(ColorOf(0), dark(colors[0]));
    EXPECT_EQ(ColorOf(1), opaque(colors[1]));
    EXPECT_EQ(ColorOf(2), dark(colors[2]));

    // Button 0 gets its full 0.7 back, and button 1 is darkened from its now opaque colour. Button
    // 2 was dark already and is not divided again: it stays at 1 / 1.4, about 0.71, and does not
    // drop to 0.51.
    bar->VisualySelectButton(buttons[0]);
    EXPECT_EQ(ColorOf(0), opaque(colors[0]));
    EXPECT_EQ(ColorOf(1), dark(opaque(colors[1])));
    EXPECT_EQ(ColorOf(2), dark(colors[2]));

    // Saving lifts the darkening, so the dark shade is not what gets stored. Button 1 keeps the
    // alpha of 1 it got when selected and does not return to 0.5.
    bar->PrepareForSaveInPVW();
    EXPECT_EQ(ColorOf(0), opaque(colors[0]));
    EXPECT_EQ(ColorOf(1), opaque(colors[1]));
    EXPECT_EQ(ColorOf(2), colors[2]);
}

TEST_F(ToggleBarTest, LaysOutByOrientation)
{
    // 300 by 100 with cells of 50 makes 6 by 2 cells. Side by side, each of the 3 buttons is 2
    // wide, so the second starts at 1 + 2 = 3.
    auto facade = std::make_shared<FakePanelFacade>(engine::Vector2{300, 100});
    bar->SetFacade(facade);
    bar->CellSize().SetValueAndForceNotify(50);
    bar->ReAlign();
    EXPECT_FLOAT_EQ(bar->Buttons()[1]->Position().Value().x, 3.0f);
    EXPECT_FLOAT_EQ(bar->Buttons()[1]->OuterSize().Value().height, 2.0f);

    // Stacked, each button is 2 / 3 high and takes the full width of 6; two of them lie above the
    // third, which starts at 1 + 2 * 2 / 3.
    AddAttribute<OrientationAttribute>(bar, PropertyType::Group, Orientation::Vertical);
    bar->ReAlign();
    EXPECT_FLOAT_EQ(bar->Buttons()[2]->Position().Value().y, 1.0f + 2.0f * 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(bar->Buttons()[2]->OuterSize().Value().width, 6.0f);
}

} // namespace
