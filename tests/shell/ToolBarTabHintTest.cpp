// The tool bar's tabs that explain themselves: which tab of which bar carries which hint key, and
// what a finger held on a tab does against a tap on it.
#include "ToolBarFixture.h"

#include "engine/scene/RectTransform.h"
#include "model/controls/ControlModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintParser.h"
#include "plugins/hints/HintTextSource.h"
#include "shell/events/CreateHintEvent.h"
#include "shell/hints/HintTrigger.h"
#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/toolbar/ControlPropertiesToolBarUpdateSystem.h"
#include "support/ShippedHints.h"

#include <algorithm>
#include <any>
#include <map>
#include <utility>

namespace ToolBarTest {
namespace {

using Parser = PVA::Network::ActionCommandParser;
using PVA::Core::Models::ControlType;

// The key each tab of the bar answers a held finger with, empty for none, by the tab's text.
std::vector<std::pair<std::string, std::string>> HintKeys(const PVA::GUI::ToolBarView& bar)
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (auto* tab : bar.Tabs()) {
        const auto* trigger = tab->Hint.Get();
        EXPECT_TRUE(trigger && &trigger->Owner() == &tab->Owner()) << tab->Model()->TabText << ": the tab's own trigger, not its template's";
        keys.emplace_back(tab->Model()->TabText, trigger && trigger->Enabled() ? trigger->HitKey : std::string());
    }
    return keys;
}

// The tabs are rented from shared pools bar after bar, so each case also checks that a tab keeps
// no key from the bar it served before.
TEST_F(ToolBarFixture, EachExplainedTabCarriesItsShippedHintKeyAndTheOthersNone)
{
    const auto shipped = pva_test::ShippedHints();
    // A panel inside a panel: the parent tab, the presets tab and the property tabs.
    const auto outer = WidgetTest::NewTyped("outer", ControlType::Panel);
    const auto inner = WidgetTest::NewTyped("inner", ControlType::Panel);
    ModelTest::Attach(outer, inner);
    const auto props = std::make_shared<PVA::Core::States::ToolBarControlPropsStateModel>(
        std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>>{std::static_pointer_cast<PVA::Core::Models::ControlModel>(inner)});

    struct Case {
        ToolBarStateType state;
        std::any args;
        std::map<std::string, std::string> keys;  // by tab text; a tab not named carries none
        std::string others;                       // the key of every tab not named
    };
    const std::vector<Case> cases{
        {ToolBarStateType::EditorDefault, {}, {{"Add", "ToolBar_AddControl"}, {"Hidden", "ToolBar_HiddenControls"}, {"Widget", ""}, {"Done", ""}}, ""},
        {ToolBarStateType::EditorAppIconPicker, {}, {{"Colour", "IconPicker_Colour"}, {"Reset", "IconPicker_Reset"}}, ""},
        {ToolBarStateType::EditorPresetsMenu, {}, {}, ""},
        {ToolBarStateType::EditorControlProperties, props, {{PVA::GUI::ControlPropertiesToolBarUpdateSystem::BackToParentText, ""}, {"Presets", "ToolBar_Presets"}}, "ToolBar_Properties"},
        {ToolBarStateType::EditorDefault, {}, {{"Add", "ToolBar_AddControl"}, {"Hidden", "ToolBar_HiddenControls"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        states_.SetState(c.state, c.args);
        const auto keys = HintKeys(*bar_);
        ASSERT_FALSE(keys.empty());
        std::size_t named = 0;
        for (const auto& [text, key] : keys) {
            SCOPED_TRACE(text);
            const auto found = c.keys.find(text);
            named += found != c.keys.end() ? 1 : 0;
            const std::string expected = found != c.keys.end() ? found->second : c.others;
            EXPECT_EQ(key, expected);
            if (!key.empty()) {
                EXPECT_TRUE(shipped.contains(key)) << "the hint file has no text for " << key;
            }
        }
        EXPECT_EQ(named, c.keys.size()) << "every named tab is on the bar";
        if (!c.others.empty()) {
            EXPECT_GT(keys.size(), named) << "the bar has property tabs";
        }
    }

    // The tab that goes back to the control's properties is no property tab.
    EditorTabs({{"Back", Parser::CreateLocalCommandFromType(CommandType::EditControlProperty, "")}});
    EXPECT_EQ(HintKeys(*bar_), (std::vector<std::pair<std::string, std::string>>{{"Back", ""}}));
}

class ToolBarTabHoldTest : public ToolBarFixture {
protected:
    ToolBarTabHoldTest()
    {
        hintData_.SetHints(pva_test::ShippedHints());
        hints_ = PVA::Core::Signals::CreateHintEvent::SubscribeToken([this](const auto& data) { heard_.push_back(data); });
        states_.SetState(ToolBarStateType::EditorDefault);
        harness_.Step();
    }
    PVA::GUI::ToolBarTabView& Tab(const std::string& text)
    {
        const auto tabs = bar_->Tabs();
        const auto found = std::find_if(tabs.begin(), tabs.end(), [&text](const auto* tab) { return tab->Model()->TabText == text; });
        if (found == tabs.end()) {
            throw std::runtime_error("no tab " + text);
        }
        return **found;
    }
    static engine::Rect RectOf(const engine::SceneObject& object)
    {
        const auto corners = object.Transform().GetWorldCorners();
        return engine::Rect::MinMax(corners[0], corners[2]);
    }
    // A finger on the tab's middle for that many frames of 1/60 s.
    void Hold(const PVA::GUI::ToolBarTabView& tab, int frames)
    {
        const engine::Vector2 at = RectOf(tab.Owner()).Center();
        harness_.PointerDown(at);
        harness_.Step(frames);
        harness_.PointerUp(at);
        harness_.Step();
    }

    PVA::Core::Services::HintParser parser_{{}};
    PVA::Core::Services::HintDataDistributor hintData_;
    PVA::Core::Services::HintTextSource texts_{parser_, hintData_};
    std::vector<PVA::Core::Signals::CreateHintEventSignalData> heard_;
    engine::Subscription hints_;
};

// Held past the hold time a tab shows its text pointing at the tab and does not switch; a tap
// switches the tab and shows nothing.
TEST_F(ToolBarTabHoldTest, AHeldTabShowsItsHintAtItsRectangleAndATapSwitchesTheTab)
{
    auto& hidden = Tab("Hidden");
    Hold(hidden, 63); // 1.05 s
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].Text.Value, pva_test::ShippedHints().at("ToolBar_HiddenControls"));
    EXPECT_EQ(heard_[0].Target, RectOf(hidden.Owner()));
    EXPECT_TRUE(published_.empty()) << "the release after the hint is no tap";
    EXPECT_EQ(hidden.Model()->State(), State::Enabled);

    Hold(hidden, 6); // 0.1 s
    EXPECT_EQ(heard_.size(), 1u) << "a tap shows no hint";
    EXPECT_EQ(published_, std::vector<std::string>{"open_ui_menu=HiddenControlsMenu"});
    EXPECT_EQ(hidden.Model()->State(), State::Active);
}

} // namespace
} // namespace ToolBarTest
