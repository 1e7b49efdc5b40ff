/*
 * Checks how controls made of several parts react to presses on their buttons and to clicks in the
 * editor. The fixture holds a toggle bar, a tabs control and one button belonging to neither, all
 * in one layout. Taps and clicks are sent as global events that reach every listener, so most
 * tests pair an event for the control's own button with one for a foreign button that must change
 * nothing. The selection is read back from the alpha of the buttons' background colours in the
 * model.
 */
#include "presentation/PresentationHarness.h"

#include "model/controls/kinds/TabsModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/events/ControlEvents.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "presentation/controls/TabFacade.h"
#include "presentation/controls/TabsFacade.h"
#include "presentation/controls/ToggleBarFacade.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace CompoundFacadeTest {
namespace {

using namespace PresentationTest;
using PVA::Core::Signals::ControlActionEvent;
using PVA::Core::Signals::ControlActionEventSignalData;
using PVA::Core::Signals::ControlEditorClickEvent;
using PVA::Core::Signals::ControlEditorClickEventSignalData;
using WidgetTest::AddAttribute;

// The tabs control pairs its buttons with its panels by order, t-b1 with t-p1 and t-b2 with t-p2.
// Both panels occupy the same cells.
constexpr const char* Compounds = R"({"uid": "compounds", "widgets": [{"uid": "w", "name": "Compounds", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "bar", "type": "ToggleBar", "position": [1, 1], "outerSize": [6, 2], "innerSize": [3, 1], "children": [
      {"uid": "b1", "type": "Button", "position": [1, 1], "outerSize": [1, 1], "text": "One"},
      {"uid": "b2", "type": "Button", "position": [2, 1], "outerSize": [1, 1], "text": "Two"},
      {"uid": "b3", "type": "Button", "position": [3, 1], "outerSize": [1, 1], "text": "Three"}
    ]},
    {"uid": "tabs", "type": "Tabs", "position": [1, 3], "outerSize": [6, 4], "innerSize": [6, 4], "children": [
      {"uid": "t-b1", "type": "Button", "position": [1, 1], "outerSize": [3, 1], "text": "A"},
      {"uid": "t-b2", "type": "Button", "position": [4, 1], "outerSize": [3, 1], "text": "B"},
      {"uid": "t-p1", "type": "Tab", "position": [1, 2], "outerSize": [6, 3], "innerSize": [6, 3]},
      {"uid": "t-p2", "type": "Tab", "position": [1, 2], "outerSize": [6, 3], "innerSize": [6, 3]}
    ]},
    {"uid": "loose", "type": "Button", "position": [1, 8], "outerSize": [3, 1], "text": "Loose"}
  ]}]}]})";

class Compound : public ::testing::Test {
protected:
    Compound()
    {
        layout = harness.LoadText(Compounds, models);
        // Every button starts with an opaque colour, so a drop in alpha can only come from a
        // selection made elsewhere.
        for (const char* button : {"b1", "b2", "b3", "t-b1", "t-b2", "loose"}) {
            AddAttribute(models.at(button), PropertyType::Background, AttributeType::Color, engine::Color{0.2F, 0.4F, 0.8F, 1});
        }
        // The id is stored as text and counts from one, so "2" means b2.
        selectedId = AddAttribute(models.at("bar"), PropertyType::Group, AttributeType::CloneableSelectedId, std::string("2"));
        // The handler writes into this fixture. The subscription is the last member and is
        // therefore destroyed first, before the list it fills.
        actions = ControlActionEvent::SubscribeToken([this](const ControlActionEventSignalData& data) { sent.push_back(data); });
    }
    // Reads the colour from the model and not from the drawn image, so it shows what the selection
    // wrote there.
    float Alpha(const std::string& uid)
    {
        return models.at(uid)->GetAttributeValue<engine::Color>(PropertyType::Background, AttributeType::Color).a;
    }
    std::shared_ptr<ToggleBarModel> Bar() { return std::dynamic_pointer_cast<ToggleBarModel>(models.at("bar")); }
    std::shared_ptr<PVA::GUI::ToggleBarFacade> BarFacade() { return std::dynamic_pointer_cast<PVA::GUI::ToggleBarFacade>(models.at("bar")->Facade()); }

    PresentationHarness harness;
    std::shared_ptr<LayoutModel> layout;
    std::map<std::string, std::shared_ptr<ControlModel>> models;
    std::shared_ptr<IAttribute> selectedId;
    std::vector<ControlActionEventSignalData> sent;
    engine::Subscription actions;
};

TEST_F(Compound, EachDrawOfAToggleBarTapsItsSelectedButtonNotFromTheUser)
{
    harness.Render(layout);
    ASSERT_TRUE(BarFacade());
    // Rendering draws the bar too, so earlier taps are dropped and the count of 1 belongs to the
    // explicit Draw.
    sent.clear();
    BarFacade()->Draw(GridPropType::All);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Control, models.at("b2"));
    EXPECT_EQ(sent[0].ActionType, ActionType::Tap);
    EXPECT_FALSE(sent[0].FromUser);
    // The bar sends a tap and then handles it like any other press, which is what dims b1 and b3.
    EXPECT_FLOAT_EQ(Alpha("b2"), 1) << "its own press reaction shows it selected";
    EXPECT_LT(Alpha("b1"), 1);
    EXPECT_LT(Alpha("b3"), 1);

    sent.clear();
    // Only the button's preset flag changes; the selected id is still "2", so the missing tap is
    // due to the flag.
    models.at("b2")->SetAsPreset(true);
    BarFacade()->Draw(GridPropType::All);
    EXPECT_TRUE(sent.empty()) << "a preset's button is not tapped";
}

TEST_F(Compound, ATogglesBarPressSelectsOnlyItsOwnButtonsAndAnEditorClickStoresIt)
{
    harness.Render(layout);
    // The bar starts on b2, so this press has to raise b3 and dim b2 together.
    ControlActionEvent::Invoke({models.at("b3"), ActionType::Tap, {}});
    EXPECT_FLOAT_EQ(Alpha("b3"), 1);
    EXPECT_LT(Alpha("b2"), 1);
    ControlActionEvent::Invoke({models.at("loose"), ActionType::Tap, {}});
    EXPECT_FLOAT_EQ(Alpha("b3"), 1) << "another control's press changes nothing";
    ControlEditorClickEvent::Invoke(ControlEditorClickEventSignalData{models.at("b1")});
    EXPECT_FLOAT_EQ(Alpha("b1"), 1);
    // An editor click goes further than showing the button: it writes the id back to the
    // attribute, where b1 becomes "1".
    EXPECT_EQ(selectedId->GetValue()->Value.ToString(), "1");
    ControlEditorClickEvent::Invoke(ControlEditorClickEventSignalData{models.at("loose")});
    EXPECT_EQ(selectedId->GetValue()->Value.ToString(), "1") << "not one of its buttons";
}

TEST_F(Compound, AddChildrenForAnotherControlChangesNothing)
{
    harness.Render(layout);
    using PVA::Network::ActionCommandParser;
    const auto buttons = Bar()->Buttons().size();
    // The command names the tabs as its control, yet the bar hears the event as well and has to
    // compare the control before it rebuilds its buttons.
    PVA::Core::Signals::ActionCommandEvent::Invoke(
        {ActionCommandParser::ActionCommand("", "", ActionCommandParser::CommandType::AddChildren), models.at("tabs"), "tabs"});
    EXPECT_EQ(Bar()->Buttons().size(), buttons);
}

TEST_F(Compound, APressOnATabsButtonSelectsItsPanelOnlyForItsOwnTabs)
{
    harness.Render(layout);
    ASSERT_TRUE(std::dynamic_pointer_cast<PVA::GUI::TabsFacade>(models.at("tabs")->Facade()));
    ControlActionEvent::Invoke({models.at("t-b2"), ActionType::Tap, {}});
    EXPECT_FLOAT_EQ(Alpha("t-b2"), 1);
    // A tab button that is not selected gets exactly this alpha, whereas the toggle bar tests only
    // ask for something below 1.
    EXPECT_FLOAT_EQ(Alpha("t-b1"), TabsModel::DisableAlpha);
    ControlActionEvent::Invoke({models.at("b1"), ActionType::Tap, {}});
    EXPECT_FLOAT_EQ(Alpha("t-b2"), 1) << "a button of another compound leaves the tabs as they are";
    // An editor click switches tabs just as a tap does, with the two alphas changing places.
    ControlEditorClickEvent::Invoke(ControlEditorClickEventSignalData{models.at("t-b1")});
    EXPECT_FLOAT_EQ(Alpha("t-b1"), 1);
    EXPECT_FLOAT_EQ(Alpha("t-b2"), TabsModel::DisableAlpha);
}

// Selecting shows a grid: a tab's button shows the grid of its own tab panel, a tab its own, and
// any other control the grid of the control it lies in.
TEST_F(Compound, SelectingATabsButtonOrATabShowsThatTabsGrid)
{
    harness.Render(layout);
    ASSERT_TRUE(std::dynamic_pointer_cast<PVA::GUI::TabFacade>(models.at("t-p1")->Facade()));
    // The button b1 lies in a compound as well, but not in the tabs, so it follows the general
    // rule and gives the bar. The tabs control itself gives the main panel around it.
    const std::pair<const char*, const char*> cases[] = {
        {"t-b1", "t-p1"}, {"t-b2", "t-p2"}, {"t-p1", "t-p1"}, {"t-p2", "t-p2"}, {"b1", "bar"}, {"loose", "main"}, {"tabs", "main"}};
    for (const auto& [selected, shown] : cases) {
        const auto facade = PVA::GUI::ControlFacade::Of(*models.at(selected));
        ASSERT_TRUE(facade) << selected;
        // Both sides are facades compared by identity, so it must be the very facade of the
        // expected control.
        EXPECT_EQ(facade->GetFacadeToDrawGridOnSelect(), PVA::GUI::ControlFacade::Of(*models.at(shown))) << selected;
    }
}

} // namespace
} // namespace CompoundFacadeTest
