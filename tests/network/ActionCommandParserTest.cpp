#include "network/ActionCommandParser.h"

#include "network/events/NetworkEvents.h"

#include <gtest/gtest.h>

namespace {

using PVA::Network::ActionCommandParser;
using Type = ActionCommandParser::CommandType;

// Every type with its command name; the types without one read "empty".
TEST(ActionCommandParserTest, EveryTypeHasItsNameAndEveryNameItsType)
{
    const std::vector<std::pair<Type, std::string>> table{
        {Type::Reconnect, "pvw_reconnect"}, {Type::CreateEmptyWidget, "create_empty_widget"},
        {Type::SetConnectionType, "set_network_connection_type"}, {Type::SetAttributeValueFrom, "set_attribute_value_from"},
        {Type::CopyTextValueToClipboard, "copy_text_value_to_clipboard"}, {Type::CloneableClearOne, "delete_cloneable_control"},
        {Type::CloneableClearAll, "delete_all_cloneable_controls"}, {Type::ClipboardClearApp, "delete_clipboard_app_controls"},
        {Type::SetFocusToWidget, "set_focus_to_widget"}, {Type::OpenUiMenu, "open_ui_menu"},
        {Type::EditorControlContext, "editor_control_context"}, {Type::TurnNotificationsOnOff, "turn_notification_on_off"},
        {Type::ShowAppInfo, "show_app_info"}, {Type::ShowAppVersion, "show_app_version"}, {Type::ExitApp, "exit_app"},
        {Type::EditWidgetName, "edit_widget_name"}, {Type::SetWidgetPinnedState, "set_widget_pinned_state"},
        {Type::DeleteActiveWidget, "delete_active_widget"}, {Type::OpenWidgetPropertiesDropdown, "open_widget_properties_dropdown"},
        {Type::OpenWidgetEditor, "open_widget_editor"}, {Type::EditWidgetIcon, "edit_widget_icon"},
        {Type::ToolbarAppIconPickerAction, "toolbar_app_icon_picker_action"}, {Type::UiNavigateBack, "ui_navigate_back"},
        {Type::EditControlProperty, "edit_control_property"}, {Type::EditControlAttribute, "edit_control_attribute"},
        {Type::EditControlAttributeMode, "edit_control_attribute_mode"}, {Type::UiResetValue, "ui_reset_value"},
        {Type::ViewControlContext, "view_control_context"}, {Type::EditControlInnerSize, "edit_control_inner_size"},
        {Type::ShowDropdownMenu, "show_dropdown_menu"}, {Type::ExitEditor, "exit_editor"}, {Type::UserSignIn, "user_sign_in"},
        {Type::DisplayHiddenWidgets, "display_hidden_widgets"}, {Type::EditWidgetInfo, "edit_widget_info"},
        {Type::EditPreset, "edit_preset"}, {Type::DeletePreset, "delete_preset"}, {Type::OpenPresetsMenuPanel, "open_presets_menu"},
        {Type::SelectPresetsTab, "select_presets_tab"}, {Type::DeleteHiddenControl, "delete_hidden_control"},
        {Type::LayoutRefresh, "empty"}, {Type::ShareLayout, "empty"}, {Type::UnsubscribeLayout, "empty"},
        {Type::SelectParent, "select_parent"}, {Type::OpenSupport, "empty"}, {Type::SelectChildren, "select_children"},
        {Type::AddChildren, "empty"}, {Type::SetAttributeValue, "set_attribute_value"}, {Type::OpenUserSettings, "empty"},
        {Type::TakeScreenshot, "empty"}, {Type::None, "empty"}};
    ASSERT_EQ(table.size(), 50u);
    for (const auto& [type, name] : table) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ActionCommandParser::ParseCommandType(type), name);
        EXPECT_EQ(ActionCommandParser::ParseCommandName(name), name == "empty" ? Type::None : type);
    }
}

struct ParseCase {
    const char* text;
    const char* name;
    const char* value;
    Type type;
};

class ConvertCmdText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConvertCmdText, GivesNameValueAndType)
{
    const auto command = ActionCommandParser::ConvertCmdTextToObject(GetParam().text);
    EXPECT_EQ(command.Name, GetParam().name);
    EXPECT_EQ(command.Value, GetParam().value);
    EXPECT_EQ(command.CommandType, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertCmdText,
    ::testing::Values(ParseCase{"cmd:name=exit_app;value=", "exit_app", "", Type::ExitApp},
        ParseCase{"cmd:name=set_network_connection_type;value=WiFi", "set_network_connection_type", "WiFi", Type::SetConnectionType},
        ParseCase{"cmd:value=WiFi;name=set_network_connection_type", "set_network_connection_type", "WiFi", Type::SetConnectionType},
        ParseCase{"CMD:name=exit_app;value=", "", "", Type::None},          // the prefix stays in the first key
        ParseCase{"cmd:name=Exit_App;value=", "Exit_App", "", Type::None},  // letter case counts
        ParseCase{"cmd:name=open_ui_menu;value=a=b", "open_ui_menu", "a=b", Type::OpenUiMenu},
        ParseCase{"cmd:name=exit_app;value=;;", "", "", Type::None},        // two empty pieces share a key
        ParseCase{"cmd:name=exit_app;value=x;", "exit_app", "x", Type::ExitApp},
        ParseCase{"cmd:name=open_ui_menu;value=acmd:b", "open_ui_menu", "ab", Type::OpenUiMenu},
        ParseCase{"cmd:name= exit_app;value=", " exit_app", "", Type::None},  // no trimming
        ParseCase{"cmd:value=1", "", "1", Type::None}));

TEST(ActionCommandParserTest, CommandTestAndLocalCommands)
{
    EXPECT_TRUE(ActionCommandParser::IsThisACommand("xCmDx"));
    EXPECT_FALSE(ActionCommandParser::IsThisACommand(""));
    EXPECT_FALSE(ActionCommandParser::IsThisACommand("name=exit_app"));
    EXPECT_EQ(ActionCommandParser::CreateLocalCommandFromType(Type::TakeScreenshot, "v").CommandType, Type::None);
    const auto reconnect = ActionCommandParser::CreateLocalCommandFromType(Type::Reconnect, "");
    EXPECT_EQ(reconnect.CommandType, Type::Reconnect);
    EXPECT_EQ(reconnect.ToString(), "cmd:name=pvw_reconnect;value=");
    EXPECT_EQ(ActionCommandParser::SliceBy("a=b=c", "="), (std::pair<std::string, std::string>{"a", "b=c"}));
}

TEST(ActionCommandParserTest, ACommandTextIsPublishedAndOtherTextIsNot)
{
    std::vector<Type> published;
    const auto subscription = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
        [&](const PVA::Core::Signals::ActionCommandEventSignalData& data) { published.push_back(data.CommandObject.CommandType); });
    ActionCommandParser::ParseAndExecuteCommand(nullptr, "hello");
    ActionCommandParser::ParseAndExecuteCommand(nullptr, "cmd:name=pvw_reconnect;value=");
    ActionCommandParser::ParseAndExecuteCommand(nullptr, "cmd:name=unknown;value=");
    EXPECT_EQ(published, (std::vector<Type>{Type::Reconnect, Type::None}));
}

} // namespace
