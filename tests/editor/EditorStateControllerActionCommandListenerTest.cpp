// The app commands of the bars and menus, answered by switching the editor machine.
#include "editor/commands/EditorStateControllerActionCommandListener.h"
#include "editor/states/EditorStateController.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/kinds/KindsTestKit.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace EditorStateControllerActionCommandListenerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::EditorCachedObjects;
using PVA::Core::Controllers::EditorStateController;
using PVA::Core::Controllers::EditorStateControllerActionCommandListener;
using PVA::Core::States::EditorState;
using PVA::Core::States::EditorStateType;
using ControlPtr = std::shared_ptr<ControlModel>;

// Each test drives the listener through the published command event and then reads the result off
// the controller. Declaration order matters: the main panel is built from the widget, and the
// listener comes after the controller and the selection that its callbacks read, so it is
// destroyed before them.
class EditorStateControllerActionCommandListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main panel that several cases fall back on is reached through this current widget;
        // the last check of the grid test takes it away again.
        pva.current = widget;
        ModelTest::Attach(mainPanel, button);
        ModelTest::Attach(mainPanel, label);
        // Only the button gets a Text property, and with exactly one attribute. The label goes
        // without, so the same command can be tried on a control that lacks the property.
        text = WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Text, std::string("t"));
        // Two attributes per Border make the plain-editor callback below answer false, since it
        // asks for exactly one. Border therefore opens as an attribute list, while Text opens its
        // attribute directly.
        for (const auto type : {AttributeType::Thickness, AttributeType::Color}) {
            WidgetTest::AddAttribute(button, PropertyType::Border, type, 1.0f);
            WidgetTest::AddAttribute(label, PropertyType::Border, type, 1.0f);
            WidgetTest::AddAttribute(mainPanel, PropertyType::Border, type, 1.0f);
        }
        // The attribute carries a Tap action as its value, and that action type is what the name
        // "Tap" is matched with later, not an attribute type.
        tap = KindsTest::AddAttribute(button, PropertyType::Action);
        tap->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, std::string("x")), true);
    }
    // The selection cache is static and outlives the fixture, so a control left in it would become
    // the fallback of whichever test runs next.
    void TearDown() override
    {
        EditorCachedObjects::CacheSelectedControl(nullptr);
        EditorCachedObjects::CacheSelectedProperty(nullptr);
        EditorCachedObjects::CacheSelectedAttribute(nullptr);
    }

    // The command travels through the event rather than a direct call, so these tests also cover
    // the listener's subscription. Most commands name their subject in the value or take it from
    // the last arguments; the target is passed only for presets.
    static void Command(const std::string& name, const std::string& value, ControlPtr target = nullptr)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand(name, value), std::move(target), ""));
    }
    EditorStateType Current() const { return states.CurrentState()->StateType(); }
    // The result is null when the state holds no argument of type T, which is how the cases below
    // check that a state has no control.
    template <class T>
    std::shared_ptr<T> Subject() const
    {
        return EditorState::ArgAs<T>(states.CurrentState()->Args());
    }
    std::shared_ptr<IProperty> Border(const ControlPtr& control) const { return control->GetPropertyEditable(PropertyType::Border); }

    EditorTest::ActiveLayout pva;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    ControlPtr mainPanel = WidgetTest::AddMainPanel(widget, "main");
    ControlPtr button = WidgetTest::NewTyped("button", ControlType::Button);
    ControlPtr label = WidgetTest::NewTyped("label", ControlType::Label);
    std::shared_ptr<IAttribute> text;
    std::shared_ptr<IAttribute> tap;
    std::vector<ControlPtr> selectedInSelectMode;
    EditorStateController states;
    // The callbacks are matched by position: read last arguments, write them, switch state, decide
    // whether a property is one plain editor, list the multiple selection. The listener reaches
    // the editor machine through these, so the test can steer the last two directly.
    EditorStateControllerActionCommandListener listener{{
        [this] { return states.GetLastArguments(); },
        [this](std::any args) { states.SetLastArguments(std::move(args)); },
        [this](EditorStateType type, const std::any& args) { states.SetStateType(type, args); },
        // The theme offers no edit options here: one attribute is one plain editor.
        [](const IProperty& property) { return property.GetAttributes().size() == 1 && property.GetSubProperties().empty(); },
        [this] { return selectedInSelectMode; },
    }};
};

TEST_F(EditorStateControllerActionCommandListenerTest, APropertyOfTheSelectedControlOpensItsAttributesOrItsOnePlainAttribute)
{
    states.SetStateType(EditorStateType::ControlProperties, button);
    Command("edit_control_property", "Border");
    EXPECT_EQ(Current(), EditorStateType::ControlPropertyAttributes);
    EXPECT_EQ(Subject<IProperty>(), Border(button));

    // The previous command moved the machine on to the attribute list, so the starting state is
    // set again before the next one.
    states.SetStateType(EditorStateType::ControlProperties, button);
    Command("edit_control_property", "Text");
    EXPECT_EQ(Current(), EditorStateType::ControlPropertyAttributeEdit) << "a single plain attribute opens at once";
    EXPECT_EQ(Subject<IAttribute>(), text);
    // Skipping the attribute list must still record the property in the cache, because back
    // navigation reads the property from there.
    EXPECT_EQ(EditorCachedObjects::GetCachedSelectedProperty(), button->GetPropertyEditable(PropertyType::Text));

    states.SetStateType(EditorStateType::ControlProperties, label);
    Command("edit_control_property", "Text");
    EXPECT_EQ(Current(), EditorStateType::ControlProperties) << "a control without the property stays";
    EXPECT_EQ(Subject<ControlModel>(), label);
}

// The control is looked up in order. Last arguments holding a property or an attribute lead to the
// cached control; otherwise a multiple selection of two or more gives its first control; otherwise
// the main panel is used.
TEST_F(EditorStateControllerActionCommandListenerTest, APropertyAskedForFromElsewhereFindsItsControl)
{
    struct Case {
        const char* name;
        std::any last;
        ControlPtr cached;
        std::vector<ControlPtr> selected;
        ControlPtr expected;
    };
    // The third case caches the button yet expects the main panel, so the cache counts only when
    // the last arguments hold something. The last two show the threshold: {label} gives the main
    // panel, {label, button} gives the label.
    const std::vector<Case> cases = {
        {"from a property: the cached control's", button->GetPropertyEditable(PropertyType::Text), label, {}, label},
        {"from an attribute: the cached control's", text, button, {}, button},
        {"nothing selected: the main panel's", {}, button, {}, mainPanel},
        {"one in the multiple selection: still the main panel's", {}, nullptr, {label}, mainPanel},
        {"several in the multiple selection: the first's", {}, nullptr, {label, button}, label},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch to Default comes first because entering a state can itself record last
        // arguments and touch the cache, which would overwrite the values the case sets next.
        states.SetStateType(EditorStateType::Default);
        states.SetLastArguments(c.last);
        EditorCachedObjects::CacheSelectedControl(c.cached);
        selectedInSelectMode = c.selected;
        Command("edit_control_property", "Border");
        EXPECT_EQ(Current(), EditorStateType::ControlPropertyAttributes);
        // Every control in the fixture has its own Border, so comparing the property tells which
        // control was picked, not merely that some Border was opened.
        EXPECT_EQ(Subject<IProperty>(), Border(c.expected));
    }
}

TEST_F(EditorStateControllerActionCommandListenerTest, AnAttributeIsOpenedOnTheCurrentProperty)
{
    const auto action = button->GetPropertyEditable(PropertyType::Action);
    states.SetStateType(EditorStateType::ControlPropertyAttributes, action);
    Command("edit_control_attribute", "Tap");
    EXPECT_EQ(Current(), EditorStateType::ControlPropertyAttributeEdit);
    EXPECT_EQ(Subject<IAttribute>(), tap) << "an action name opens that action";

    // Here the current argument is an attribute, not a property, so the listener has to get from
    // Thickness to the Border that owns it before it can find Color.
    const auto width = Border(button)->GetAttribute(AttributeType::Thickness);
    states.SetStateType(EditorStateType::ControlPropertyAttributeEdit, width);
    Command("edit_control_attribute", "Color");
    EXPECT_EQ(Subject<IAttribute>(), Border(button)->GetAttribute(AttributeType::Color)) << "the attribute's own property";

    // The state is not reset between rounds: the Color attribute opened above must still be the
    // subject after each name that Border cannot match.
    for (const char* missing : {"Hold", "NoSuchName"}) {
        Command("edit_control_attribute", missing);
        EXPECT_EQ(Subject<IAttribute>(), Border(button)->GetAttribute(AttributeType::Color)) << missing << ": nothing to open";
    }
    states.SetStateType(EditorStateType::Default);
    Command("edit_control_attribute", "Color");
    EXPECT_EQ(Current(), EditorStateType::Default) << "no property to look in";
}

TEST_F(EditorStateControllerActionCommandListenerTest, InnerGridPresetsParentAndChildren)
{
    struct Case {
        const char* name;
        std::any last;
        const char* command;
        const char* value;
        ControlPtr target;
        EditorStateType expected;
        ControlPtr subject;
    };
    // An unknown uid such as "gone" is treated like an empty one and yields the main panel. The
    // parent and children commands have no such fallback: without a control in the last arguments,
    // or without a parent, the machine stays in Default with a null subject.
    const std::vector<Case> cases = {
        {"inner size of a control by uid", {}, "edit_control_inner_size", "label", nullptr, EditorStateType::ControlInnerSizeEdit, label},
        {"inner size without a uid: the main panel", {}, "edit_control_inner_size", "", nullptr, EditorStateType::ControlInnerSizeEdit,
         mainPanel},
        {"inner size of an unknown uid: the main panel", {}, "edit_control_inner_size", "gone", nullptr,
         EditorStateType::ControlInnerSizeEdit, mainPanel},
        {"presets of the target", {}, "open_presets_menu", "", button, EditorStateType::ControlPresets, button},
        {"the parent", button, "select_parent", "", nullptr, EditorStateType::ControlProperties, mainPanel},
        {"no parent: stays", mainPanel, "select_parent", "", nullptr, EditorStateType::Default, nullptr},
        {"no control: no parent", text, "select_parent", "", nullptr, EditorStateType::Default, nullptr},
        {"the children", mainPanel, "select_children", "", nullptr, EditorStateType::SelectChildren, mainPanel},
        {"no control: no children", {}, "select_children", "", nullptr, EditorStateType::Default, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        states.SetStateType(EditorStateType::Default);
        states.SetLastArguments(c.last);
        Command(c.command, c.value, c.target);
        EXPECT_EQ(Current(), c.expected);
        EXPECT_EQ(Subject<ControlModel>(), c.subject);
    }
    // With no current widget even the main panel fallback is gone, so the command must be dropped
    // quietly instead of switching to a state that would reject its arguments.
    pva.current = nullptr;
    states.SetStateType(EditorStateType::Default);
    EXPECT_NO_THROW(Command("edit_control_inner_size", ""));
    EXPECT_EQ(Current(), EditorStateType::Default) << "no widget, no grid to edit";
}

} // namespace
} // namespace EditorStateControllerActionCommandListenerTest
