// The attribute-edit tab rules as one table: per case the attribute, its link and its control,
// and the state each tab of the shipped edit options reaches after a refresh.
#include "ToolBarFixture.h"

#include "editor/commands/LinkPluginParamCommandFromPluginSelector.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "model/controls/ControlModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"

#include <map>

namespace ToolBarTest {
namespace {

using namespace PVA::Core::Models;
using Edit = AttributeEditType;

// Rows fill these fields by position, so adding or moving a field shifts the values of each row in
// Cases. The name doubles as the gtest name of the row.
struct Case {
    std::string name;
    AttributeType attribute;
    ActionType action = ActionType::None;
    std::optional<std::string> value;  // none: no value at all
    bool external = false;
    Edit gateway = Edit::NotDefined;
    ControlType control = ControlType::Button;
    // Empty text and zero cycles mean that Edit adds no such attribute to the control.
    std::string infoText;
    int repeatCycles = 0;
    // Tab text → state; tabs not listed are not checked.
    std::map<std::string, State> expected;
};

constexpr State E = State::Enabled;
constexpr State D = State::Disabled;

// Puts one case on a real control and reads the tab states back from the bar. Inside the class the
// method Edit hides the file's Edit alias, so AttributeEditType has to be written out here.
class AttributeEditTabRulesTest : public ToolBarFixture, public ::testing::WithParamInterface<Case> {
protected:
    // The attribute on its control, its property's attribute level shown, then its options.
    std::shared_ptr<IAttribute> Edit(const Case& c)
    {
        // Kept in a member so that the control lives on after Edit returns, while a test still
        // changes its attribute.
        control_ = WidgetTest::NewTyped("c-1", c.control);
        // Anything but an action or a text goes on the Icon property, which suits the ImageSource
        // row; an attribute of another property needs its own branch.
        const auto property = c.attribute == AttributeType::Action ? PropertyType::Action
                              : c.attribute == AttributeType::Text  ? PropertyType::Text
                                                                    : PropertyType::Icon;
        auto attribute = WidgetTest::AddAttribute(control_, property, c.attribute, DynamicValue());
        // An action has no "no value" form here: a missing value and an empty string both give the
        // action with "". The info row ("") and the repeat row (none) therefore hold the same
        // action value as the last row, and only the extra attribute makes Reset enabled there and
        // disabled in the last one.
        if (c.action != ActionType::None) {
            attribute->SetValue(std::make_shared<ActionAttributeValue>(c.action, DynamicValue(c.value.value_or(""))), false);
        } else {
            // For the other attributes a missing value is AttributeValue::Empty(), not a holder
            // with an empty string.
            attribute->SetValue(c.value ? ModelTest::Holder(DynamicValue(*c.value)) : AttributeValue::Empty(), false);
        }
        // The text sits on the same control under a different property, so the case shows that the
        // tabs of the action also depend on its neighbours.
        if (!c.infoText.empty()) {
            WidgetTest::AddAttribute(control_, PropertyType::Info, AttributeType::Text, DynamicValue(c.infoText))
                ->SetValue(ModelTest::Holder(DynamicValue(c.infoText)), false);
        }
        if (c.repeatCycles > 0) {
            WidgetTest::AddAttribute(control_, PropertyType::Repeat, AttributeType::DisableCycles, DynamicValue(c.repeatCycles))
                ->SetValue(ModelTest::Holder(DynamicValue(c.repeatCycles)), false);
        }
        // The link has to be set before the state switches below. The tests read the tabs straight
        // after Edit without asking for a refresh, so the rules have run by then and would have
        // used the link of the previous call.
        external_ = c.external;
        gatewayEditType_ = c.gateway;
        states_.SetState(ToolBarStateType::EditorPropertyAttributes, attribute->GetProperty());
        states_.SetState(ToolBarStateType::EditorPropertyAttributeEdit, attribute);
        return attribute;
    }
    // Tabs are keyed by their text; with two tabs of the same text the first one counts, since
    // emplace keeps an existing entry.
    std::map<std::string, State> StatesByText() const
    {
        std::map<std::string, State> states;
        for (auto* tab : bar_->Tabs()) {
            states.emplace(tab->Model()->TabText, tab->Model()->State());
        }
        return states;
    }
    void ExpectStates(const std::map<std::string, State>& expected) const
    {
        const auto states = StatesByText();
        for (const auto& [text, state] : expected) {
            const auto found = states.find(text);
            // Guards the dereference below. In a helper, ASSERT leaves only the helper, so the
            // calling test goes on after a missing tab.
            ASSERT_NE(found, states.end()) << "no tab \"" << text << "\"";
            EXPECT_EQ(found->second, state) << "tab \"" << text << "\"";
        }
    }

    std::shared_ptr<ControlModel> control_;
};

TEST_P(AttributeEditTabRulesTest, EachTabReachesItsState)
{
    const auto& c = GetParam();
    Edit(c);
    ExpectStates(c.expected);
}

// The order matters: the refresh tests take the first three rows by position with front(), at(1)
// and at(2), so new rows belong at the end. Rows come in contrasting groups. "Lights" with a link
// disables Type and enables Plugin, while the same text without a link does the reverse, and Reset
// is enabled in both because the text is off its default.
const std::vector<Case> Cases{
    {"LinkedTextDisablesAllButPluginResetBack", AttributeType::Text, ActionType::None, "Lights", true, Edit::FromPlugin,
     ControlType::Button, "", 0, {{"Type", D}, {"Paste", D}, {"Plugin", E}, {"Reset", E}, {"Back", E}}},
    {"UnlinkedEmptyTextCannotBeReset", AttributeType::Text, ActionType::None, std::nullopt, false, Edit::NotDefined,
     ControlType::Button, "", 0, {{"Type", E}, {"Paste", E}, {"Plugin", E}, {"Reset", D}}},
    {"TypedTextCanBeResetButNotLinked", AttributeType::Text, ActionType::None, "Lights", false, Edit::NotDefined,
     ControlType::Button, "", 0, {{"Type", E}, {"Paste", E}, {"Plugin", D}, {"Reset", E}}},
    {"ImageAtItsDefaultCannotBeTinted", AttributeType::ImageSource, ActionType::None, std::nullopt, false, Edit::NotDefined,
     ControlType::Button, "", 0, {{"Tint", D}, {"Plugin", E}, {"Icons", E}, {"Reset", D}}},
    {"TapWithHotkeyKeepsItsOptionOnly", AttributeType::Action, ActionType::Tap, "ctrl+c", true, Edit::FromHotkey,
     ControlType::Button, "", 0,
     {{"Hotkey", E}, {"Keystroke", D}, {"Website", D}, {"Plugin", D}, {"Reset", E}, {"Back", E}}},
    {"RadioGroupTapWithHotkeyMatchesThePluginTab", AttributeType::Action, ActionType::Tap, "ctrl+c", true, Edit::FromHotkey,
     ControlType::RadioButtonGroup, "", 0, {{"Plugin", E}, {"Hotkey", D}, {"Reset", E}}},
    {"TapWithInfoTextKeepsTheInfoTab", AttributeType::Action, ActionType::Tap, "", false, Edit::NotDefined, ControlType::Button,
     "Opens the door", 0, {{"Info", E}, {"Hotkey", D}, {"Plugin", D}, {"Reset", E}}},
    {"TapWithRepeatDataCanBeReset", AttributeType::Action, ActionType::Tap, std::nullopt, false, Edit::NotDefined,
     ControlType::Button, "", 3, {{"Reset", E}, {"Hotkey", E}}},
    {"UnlinkedTapAtItsDefaultCannotBeReset", AttributeType::Action, ActionType::Tap, std::nullopt, false, Edit::NotDefined,
     ControlType::Button, "", 0, {{"Reset", D}, {"Hotkey", E}, {"Plugin", E}}},
};

// gtest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, AttributeEditTabRulesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

using AttributeEditTabRefreshTest = AttributeEditTabRulesTest;

// A tab that an earlier run disabled is enabled again once nothing disables it; in view mode a
// refresh changes nothing.
TEST_F(AttributeEditTabRefreshTest, ARefreshReEnablesWhatNoLongerMeetsARuleAndDoesNothingInViewMode)
{
    // These plain tests share the parameterised fixture but have no parameter, and GetParam would
    // abort, so they pick their row from Cases.
    Case linked = Cases.front();
    Edit(linked);
    ExpectStates({{"Type", D}});
    // Only the link flag changes; the text stays "Lights" and the gateway stays FromPlugin. The
    // view-mode call must leave Type disabled although the rule no longer holds. The call in the
    // editor then gives Type enabled and Plugin disabled, as for the typed text in the third row.
    external_ = false;
    SetMode(PVA::Core::States::AppModeType::View);
    controller_->TryUpdateAttributeEditTabState();
    ExpectStates({{"Type", D}});
    SetMode(PVA::Core::States::AppModeType::Editor);
    controller_->TryUpdateAttributeEditTabState();
    ExpectStates({{"Type", E}, {"Plugin", D}});
}

// The Manual tab of a boolean attribute shows the caption authored for its value; a value that is
// no boolean leaves the tab's text alone.
TEST_F(AttributeEditTabRefreshTest, TheManualTabOfAnEnabledSwitchShowsTheCaptionOfItsValue)
{
    control_ = WidgetTest::NewTyped("c-2", ControlType::Button);
    auto attribute = WidgetTest::AddAttribute(control_, PropertyType::General, AttributeType::Enabled, DynamicValue(true));
    const auto& catalogue = *PVA::GUI::ControlPropertyUiSettings::Instance();
    for (const bool on : {true, false}) {
        attribute->SetValue(ModelTest::Holder(DynamicValue(on)), false);
        const auto* caption = catalogue.GetAttributeData(ControlType::Button, PropertyType::General, AttributeType::Enabled, on);
        ASSERT_NE(caption, nullptr) << "the shipped catalogue has both captions";
        states_.SetState(ToolBarStateType::EditorPropertyAttributeEdit, attribute);
        // A new tab with the text "Type" on each pass, so a caption left by the pass before cannot
        // satisfy the check.
        EditorTabs({{"Type", PVA::Network::ActionCommandParser::CreateLocalCommandFromType(
                                 PVA::Network::ActionCommandParser::CommandType::EditControlAttributeMode, "Manual")}});
        controller_->UpdateAttributeEditTabData();
        EXPECT_EQ(Texts(), std::vector<std::string>{caption->UiText});
    }
    // The string "on" is not a boolean, however much it reads like one, so the update must keep
    // "Type".
    attribute->SetValue(ModelTest::Holder(DynamicValue(std::string("on"))), false);
    EditorTabs({{"Type", PVA::Network::ActionCommandParser::CreateLocalCommandFromType(
                             PVA::Network::ActionCommandParser::CommandType::EditControlAttributeMode, "Manual")}});
    controller_->UpdateAttributeEditTabData();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Type"});
}

// A value set by the set-value command, and its undo, refresh the tabs at once: the reset tab is
// enabled only while the text is off its default (none recorded: no value).
TEST_F(AttributeEditTabRefreshTest, TheSetValueCommandAndItsUndoRefreshTheTabs)
{
    // The unlinked text without a value: Reset has nothing to undo and Plugin is open. Setting
    // "Lights" swaps the two, and the undo swaps them back.
    const auto attribute = Edit(Cases.at(1));
    ExpectStates({{"Reset", D}, {"Plugin", E}});
    PVA::Core::Commands::SetAttributeValueCommand command(attribute, ModelTest::Holder(DynamicValue(std::string("Lights"))), false);
    command.Do();
    ExpectStates({{"Reset", E}, {"Plugin", D}});
    command.Undo();
    ExpectStates({{"Reset", D}, {"Plugin", E}});
}

// Linking the text to a plugin, and undoing the link, refresh the tabs at once.
TEST_F(AttributeEditTabRefreshTest, ThePluginLinkCommandAndItsUndoRefreshTheTabs)
{
    const auto attribute = Edit(Cases.at(2));
    ExpectStates({{"Type", E}, {"Plugin", D}});
    // The two callbacks stand in for making and removing the link by flipping the flag the rules
    // read. Do has to run the first one, and Undo the second, before refreshing the tabs, or the
    // rules would still see the old link. The gateway stays NotDefined, so the flag alone decides
    // the four states checked after Do.
    PVA::Core::Commands::LinkPluginParamCommandFromPluginSelector command(attribute, [this] { external_ = true; },
                                                                          [this] { external_ = false; }, {});
    command.Do();
    ExpectStates({{"Type", D}, {"Paste", D}, {"Plugin", E}, {"Reset", E}});
    command.Undo();
    ExpectStates({{"Type", E}, {"Plugin", D}});
}

} // namespace
} // namespace ToolBarTest
