/*
 * Checks what the theme's accessors answer when the records behind them are changed. A test
 * fetches a live installer record through InstallerOf, overwrites the fields it needs, and
 * compares the accessor's result with numbers worked out by hand. Built only looks up an instance
 * that already exists, so the theme must have been installed by the ShippedTheme constructor
 * before any accessor is fetched. Fields a test does not write keep their shipped values, so an
 * expectation should rest only on written fields or on a value read back from the record. Tests of
 * scaled sizes also set their own metrics, and the order of rounding and scaling is part of what
 * they pin down.
 */
#include "ShippedTheme.h"
#include "model/widgets/WidgetTestKit.h"
#include "toolkit/theme/ActionBarException.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/PanelsUiSettingsInstaller.h"
#include "toolkit/theme/PopupHintUiSettings.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"

namespace ThemeTests {
namespace {

using namespace PVA::GUI;
using State = InteractableComponentStateType;
using Component = ActionBarComponentType;
using Bar = ActionBarStateType;

// The four colours differ from one another, so an equality check tells which authored field the
// answer came from.
constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Green{0, 1, 0, 1};
constexpr engine::Color Blue{0, 0, 1, 1};
constexpr engine::Color Hidden{0.3f, 0.3f, 0.3f, 1};

// The shipped theme, with single records changed by a test: the accessors read them at each call.
class ShellThemeAccessorsTest : public ShippedTheme {
protected:
    // At scale 1 an authored length reads back unchanged, for example a hint's TitleHeight of 24
    // stays 24. Tests about scaling replace this with their own SetMetrics call.
    ShellThemeAccessorsTest() { SetMetrics(1.0f); }

    // Returns a reference into the installer held by theme_, not a copy, so a write through it is
    // visible to the next accessor call. InstallerOf throws if the theme holds no installer of
    // this type.
    ActionBarSettingsInstaller::BarComponentsSettings& Components()
    {
        return InstallerOf<ActionBarSettingsInstaller>(theme_).Components;
    }
    ToolBarSettingsInstaller::ViewSettings& ToolBarView() { return InstallerOf<ToolBarSettingsInstaller>(theme_).View; }
    // These initialisers run after the ShippedTheme constructor, which installs the theme. Built
    // throws when the instance is missing, so these two cannot move to a point before that
    // installation.
    const ActionBarUiSettings& actionBar = Built<ActionBarUiSettings>();
    const ToolBarUiSettings& toolBar = Built<ToolBarUiSettings>();
};

TEST_F(ShellThemeAccessorsTest, ActionBarFindsComponentsLabelsOrIconsFirst)
{
    auto& components = Components();
    // Resizing drops the other shipped labels but leaves the remaining fields of the first one as
    // they were, so the fields compared below are all written here.
    components.Labels.resize(1);
    components.Labels[0].Name = Component::UndoIcon;
    components.Labels[0].ShowIn = {Bar::Search};
    components.Labels[0].WidthPx = 10;
    components.Icons.resize(1);
    components.Icons[0].Name = Component::UndoIcon;
    // An empty ShowIn is still a match: the icon record is found first and shows nowhere, which
    // hides the component in Search even though the label of the same name lists Search.
    components.Icons[0].ShowIn = {};

    // The settings come from the labels first, the visibility from the icons first.
    EXPECT_EQ(actionBar.GetComponentSetting(Component::UndoIcon).WidthPx, 10);
    EXPECT_FALSE(actionBar.CanShowComponentInState(Component::UndoIcon, Bar::Search));
    // Listing Default is enough for the PresetEditor state as well, although that state is not in
    // the list.
    components.Icons[0].ShowIn = {Bar::Default};
    EXPECT_TRUE(actionBar.CanShowComponentInState(Component::UndoIcon, Bar::PresetEditor));
    // Without an icon record the visibility falls back to the label, which lists Search but not
    // WidgetView.
    components.Icons.clear();
    EXPECT_TRUE(actionBar.CanShowComponentInState(Component::UndoIcon, Bar::Search));
    EXPECT_FALSE(actionBar.CanShowComponentInState(Component::UndoIcon, Bar::WidgetView));
    // A component in neither list is simply reported as not shown, while asking for its settings
    // throws, as checked next.
    EXPECT_FALSE(actionBar.CanShowComponentInState(Component::RedoIcon, Bar::Default));

    // The exception is caught by hand so that its text can be compared too. FAIL covers the case
    // where the call returns normally.
    try {
        actionBar.GetComponentSetting(Component::RedoIcon);
        FAIL() << "a missing component must throw";
    } catch (const ActionBarException& error) {
        EXPECT_STREQ(error.what(), "[GetComponentSetting] Couldn't find component with type RedoIcon");
    }
}

TEST_F(ShellThemeAccessorsTest, ActionBarTextsMarginsAndFonts)
{
    SetMetrics(2.625f, 1.15f);
    auto& components = Components();
    // Both entries are for the Search state and the first one wins, for the title as well as for
    // the placeholder. A state with no entry gives an empty result.
    components.StateCustomText = {{Bar::Search, "first", "look"}, {Bar::Search, "second", "later"}};
    EXPECT_EQ(actionBar.GetCustomTitleText(Bar::Search), "first");
    EXPECT_EQ(actionBar.GetCustomTitleSearchPlaceholder(Bar::Search), "look");
    EXPECT_FALSE(actionBar.GetCustomTitleText(Bar::Default));

    ActionBarSettingsInstaller::LabelSettings label;
    label.FontSizePx = 14;
    label.LetterSpacing = 2;
    // The font size takes both metrics and ends as a whole number: 14 x 2.625 x 1.15 = 42.26, so
    // 42. Letter spacing takes neither and stays 2.
    EXPECT_EQ(actionBar.GetActionBarComponentFontSize(label), 42);
    EXPECT_EQ(actionBar.GetActionBarComponentLetterSpacing(label), 2.0f);
    label.WidthPx = 4;
    label.HeightPx = 8;
    // Lengths take only the first metric and keep their fraction: 4 x 2.625 = 10.5 and 8 x 2.625 =
    // 21.
    EXPECT_EQ(actionBar.GetActionBarComponentSize(label), (PVA::Core::Models::GSize{10.5f, 21.0f}));

    label.Name = Component::TitleInput;
    label.InputLeftMargin = 4;
    // The list receives a copy of the label, so the later change of name has to go through
    // components.Labels[0]; changing the local variable would no longer reach the accessor.
    components.Labels = {label};
    EXPECT_EQ(actionBar.GetInputTextLeftMargin(), 10.5f);
    // The margin is looked up by the name TitleInput. Once the only label is called SearchInput
    // nothing matches and the answer is 0, although InputLeftMargin is still 4.
    components.Labels[0].Name = Component::SearchInput;
    EXPECT_EQ(actionBar.GetInputTextLeftMargin(), 0.0f);
}

TEST_F(ShellThemeAccessorsTest, ToolBarWidgetTabColoursByPinAndVisibility)
{
    auto& view = ToolBarView();
    view.HiddenWidgetLabelColor = Hidden;
    view.HiddenWidgetIconColor = Hidden;
    // A record is a state followed by two pairs of flag and colour, and the getter's second
    // argument picks the pair: false the first, true the second. The first record for a state
    // wins, so the Blue of the second Active record must not appear in any answer.
    view.Tab.LabelSettings = {{State::Active, true, Red, true, Green}, {State::Active, true, Blue, true, Blue},
                              {State::Selected, false, Red, false, Green}};
    const engine::Color globalLabel = ThemeRules::GlobalLabelColor(State::Active);

    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(true, true, State::Active), Green);
    // A false first argument gives the hidden colour whatever the second argument says, ahead of
    // both authored pairs.
    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(false, true, State::Active), Hidden);
    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(true, false, State::Active), Red);
    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(false, false, State::Active), Hidden);
    // A clear flag leaves the global colour.
    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(true, true, State::Selected),
              ThemeRules::GlobalLabelColor(State::Selected));
    // Only the first pair's flag is cleared, so the call that picks this pair falls back to the
    // global Active colour instead of Red.
    view.Tab.LabelSettings[0].Normal_ColorGlobalStateOverride = false;
    EXPECT_EQ(toolBar.GetToolBarViewTabLabelColor(true, false, State::Active), globalLabel);

    view.Tab.WidgetIconSettings = {{State::Active, true, Red, true, Green}};
    // The widget's own icon colour wins, except on a highlighted pinned tab.
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(true, false, State::Active, Blue), Blue);
    // The hidden colour also beats the widget's own Blue.
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(false, false, State::Active, Blue), Hidden);
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(true, true, State::Active, Blue),
              ThemeRules::GlobalIconColor(State::Active));
    // The flags are the same as in the call before; only the state differs. Enabled does not count
    // as highlighted, so the widget's own colour is kept.
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(true, true, State::Enabled, Blue), Blue);
    // Transparent black counts as no colour of its own.
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(true, false, State::Active, engine::Color{0, 0, 0, 0}), Red);
    // With no own colour and no record for Disabled, the last resort is the global icon colour of
    // the state asked for.
    EXPECT_EQ(toolBar.GetToolBarViewTabWidgetIconColor(true, false, State::Disabled, std::nullopt),
              ThemeRules::GlobalIconColor(State::Disabled));
}

TEST_F(ShellThemeAccessorsTest, ToolBarSizesScaleAndFractionsDoNot)
{
    auto& tab = InstallerOf<ToolBarSettingsInstaller>(theme_).TabSettings;
    tab.HeightPx = 48;
    tab.TabMinVisibleWidthInPercents = 0.25f;
    tab.FontSize = 14;
    SetMetrics(2.625f, 1.15f);
    // The height is a length and scales, 48 x 2.625 = 126. The minimum visible width is a share
    // and stays 0.25 at any metrics, and the font goes through both factors, 14 x 2.625 x 1.15 =
    // 42.26, giving 42.
    EXPECT_EQ(toolBar.GetToolBarTabHeight(), 126.0f);
    EXPECT_EQ(toolBar.GetToolBarTabMinVisibleWidthInPercents(), 0.25f);
    EXPECT_EQ(toolBar.GetToolBarTabLabelFontSize(), 42);
    // The lookup must not throw for state number 7; it answers with ThemeRules::Magenta.
    EXPECT_EQ(toolBar.GetToolBarTabOverlayColor(static_cast<State>(7)), ThemeRules::Magenta);
}

TEST_F(ShellThemeAccessorsTest, IconPickerColumnsSelectionAndCorners)
{
    auto& records = InstallerOf<AppIconPickerMenuSettingsInstaller>(theme_);
    const auto& picker = Built<AppIconPickerMenuUiSettings>();
    records.IconsPanel.Columns = 4;
    records.IconView.BackgroundColor = Red;
    records.IconView.BackgroundSelectedColor = Green;
    records.IconView.SelectedBorderRadius = 3;
    records.IconView.RoundedCornersMultiplier = 1;
    SetMetrics(2.75f);
    // The column count ignores the scale of 2.75. One orientation gets the authored 4, the other
    // twice as many.
    EXPECT_EQ(picker.GetMenuPanelItemColumns(PVA::Core::States::ApplicationOrientation::P), 4);
    EXPECT_EQ(picker.GetMenuPanelItemColumns(PVA::Core::States::ApplicationOrientation::L), 8);
    // Active and Selected take the selected background, while Enabled and Disabled share the plain
    // one.
    const std::pair<State, engine::Color> cases[] = {
        {State::Enabled, Red}, {State::Active, Green}, {State::Disabled, Red}, {State::Selected, Green}};
    for (const auto& [state, colour] : cases) {
        // The state number is added to the failure message because the assertion line is the same
        // for all four cases.
        EXPECT_EQ(picker.GetIconBackgroundSelectedColor(state), colour) << static_cast<int>(state);
    }
    // The border ends as a whole number: 3 x 2.75 = 8.25 gives 8. The corner multiplier is not a
    // plain product with the scale, as 1 becomes 1.25 here and not 2.75.
    EXPECT_EQ(picker.GetIconSelectedBorderSize(), 8);
    EXPECT_EQ(picker.GetIconRoundedCornerMult(), 1.25f);
}

TEST_F(ShellThemeAccessorsTest, PopupHintScalesItsHintsAndKeepsTheTimeout)
{
    auto& settings = InstallerOf<PopupHintSettingsInstaller>(theme_).PopupHintSettings;
    settings.Timeout = 2500;
    settings.TextMargin = {1, 2, 3, 4};
    const auto& popup = Built<PopupHintUiSettings>();
    SetMetrics(1.5f);
    // This hint is never put into the installer's list: the size getters work on the record passed
    // to them, so a caller can hand over a hint it has already picked.
    PopupHintSettingsInstaller::HintSetting hint;
    hint.HintSize = {100, 40};
    hint.TitleHeight = 15;
    EXPECT_EQ(popup.GetHintSize(hint), (PVA::Core::Models::GSize{150, 60}));
    EXPECT_EQ(popup.GetTitleHeight(hint), 22.5f);
    // The timeout is a duration, so the scale of 1.5 must leave 2500 alone.
    EXPECT_EQ(popup.GetPopupTimeoutMilliseconds(), 2500.0f);
    // Margins are cut to whole numbers after scaling: 1, 2, 3, 4 become 1.5, 3, 4.5, 6 and then 1,
    // 3, 4, 6. The title height above keeps its half, 15 x 1.5 = 22.5.
    EXPECT_EQ(popup.GetLabelMargin(), (engine::RectOffset{1, 3, 4, 6}));
}

TEST_F(ShellThemeAccessorsTest, SimpleDialogTextsByKindFirstMatch)
{
    using Kind = PVA::Core::States::SimpleDialogType;
    auto& titles = InstallerOf<SimpleDialogMenuSettingsInstaller>(theme_).SimpleTitleSettings;
    // Two records share the Reset kind, and all four getters must stop at the first; a getter that
    // went on to the last would answer "later".
    titles = {{Kind::Reset, "Reset?", "All values", "Yes", "No"}, {Kind::Reset, "later", "later", "later", "later"}};
    const auto& dialog = Built<SimpleDialogMenuUiSettings>();
    EXPECT_EQ(dialog.GetDialogTitleText(Kind::Reset), "Reset?");
    EXPECT_EQ(dialog.GetDialogMessageText(Kind::Reset), "All values");
    EXPECT_EQ(dialog.GetDialogAcceptButtonText(Kind::Reset), "Yes");
    EXPECT_EQ(dialog.GetDialogCancelButtonText(Kind::Reset), "No");
    // A kind without a record yields a placeholder text rather than an exception, unlike the
    // action bar's component settings.
    EXPECT_EQ(dialog.GetDialogTitleText(Kind::DeleteWidget), "GetDialogTitleText -> null!");
    EXPECT_EQ(dialog.GetDialogCancelButtonText(Kind::DeleteWidget), "GetDialogMessageText -> null!");
}

TEST_F(ShellThemeAccessorsTest, WidgetViewMenuRowsAndColours)
{
    auto& records = InstallerOf<WidgetViewDropdownMenuSettingInstaller>(theme_);
    auto& item = records.DropdownItemsSettings.OverallSettings;
    item.HeightPx = 48;
    item.DelimiterHeightPx = 1;
    item.ContentSpacing = 16;
    item.IconWidthPx = 24;
    item.LabelSettings = {{InteractableComponentStateType::Enabled, true, Red, false, Green}};
    records.DropdownPanelSettings.PaddingTop = 8;
    records.DropdownPanelSettings.PaddingBottom = 8;
    records.DropdownPanelSettings.WidthPx = 200;
    const auto& menu = Built<WidgetViewDropdownMenuUiSettings>();
    SetMetrics(2.625f);
    // The delimiter is rounded up after scaling, 1 x 2.625 = 2.625 to 3, so it stays a whole
    // number of pixels.
    EXPECT_EQ(menu.GetMenuItemHeight(UiMenuItemType::Delimiter), 3.0f);
    EXPECT_EQ(menu.GetMenuItemHeight(UiMenuItemType::ItemForward), 126.0f);
    // Width is 200 x 2.625 = 525. Height adds the scaled paddings, (8 + 8) x 2.625 = 42, one item
    // of 126 and one delimiter that has already been rounded to 3.
    EXPECT_EQ(menu.GetDropdownMenuSize({UiMenuItemType::ItemDefault, UiMenuItemType::Delimiter}),
              (PVA::Core::Models::GSize{525, 42 + 126 + 3}));
    // The label starts after the icon with spacing on both sides, 16 + 24 + 16 = 56, and the sum
    // is scaled without rounding.
    EXPECT_EQ(menu.GetMenuItemLabelMargin(), 56 * 2.625f);
    // The authored Enabled colour serves every state but Disabled.
    EXPECT_EQ(menu.GetMenuItemFontColor(State::Active), Red);
    EXPECT_EQ(menu.GetMenuItemFontColor(State::Disabled), ThemeRules::GlobalLabelColor(State::Disabled));
    // With the flag cleared the authored Red is ignored, and the fallback is the global colour of
    // the state asked for, not that of the Enabled record.
    item.LabelSettings[0].Normal_ColorGlobalStateOverride = false;
    EXPECT_EQ(menu.GetMenuItemFontColor(State::Active), ThemeRules::GlobalLabelColor(State::Active));
}

TEST_F(ShellThemeAccessorsTest, ContextMenuRoundsDelimitersBeforeScalingPanelsAndAfterScalingRows)
{
    using Mode = WidgetContextDropdownMode;
    using Row = WidgetContextDropdownMenuSettingsInstaller::DropdownMenuItem;
    auto& records = InstallerOf<WidgetContextDropdownMenuSettingsInstaller>(theme_);
    auto& item = records.DropdownItemsSettings.OverallSettings;
    item.ItemHeightPx = 48;
    // Half a unit makes the order of rounding visible: rounding before scaling by 3 gives 3,
    // rounding after it gives 2.
    item.DelimiterHeightPx = 0.5f;
    records.DropdownSettings.PaddingTop = 8;
    records.DropdownSettings.PaddingBottom = 4;
    records.DropdownSettings.WidthPx = 200;
    // Type keeps its default value in this row, and the panel size below counts such a row as an
    // item and not as a delimiter.
    Row copy;
    copy.ContextType = EditorControlContextOptionType::Copy;
    copy.Text = "Copy";
    Row line;
    line.Type = DropdownMenuItemType::Delimiter;
    Row later = copy;
    later.Text = "later";
    // Two items and one delimiter. The second Copy row adds to the height but is never reached by
    // the text lookup, which stops at the first match.
    records.DropdownItemsSettings.PresetItems = {copy, line, later};
    const auto& menu = Built<WidgetContextDropdownMenuUiSettings>();
    SetMetrics(3.0f);

    // Panel: ceil(0.5) = 1 dp per delimiter, then x3; a row: ceil(0.5 x 3) = 2.
    EXPECT_EQ(menu.GetDropdownSize(Mode::Preset), (PVA::Core::Models::GSize{600, 36 + 288 + 3}));
    // The overload taking counts, items first and delimiters second, has to agree with the one
    // that counts the rows of a mode itself.
    EXPECT_EQ(menu.GetDropdownSize(2, 1), menu.GetDropdownSize(Mode::Preset));
    EXPECT_EQ(menu.GetDropdownItemSize(DropdownMenuItemType::Delimiter), (PVA::Core::Models::GSize{600, 2}));
    // An unknown row type has no height, so it would take no room in a layout.
    EXPECT_EQ(menu.GetDropdownItemSize(static_cast<DropdownMenuItemType>(9)).height, 0.0f);
    EXPECT_EQ(menu.GetDropdownPadding(), (engine::RectOffset{0, 0, 24, 12}));
    EXPECT_EQ(menu.GetDropdownItemText(EditorControlContextOptionType::Copy, Mode::Preset), "Copy");
    // A missing option and an unknown mode both give an empty result, and the row list of an
    // unknown mode is empty; none of these lookups throws.
    EXPECT_FALSE(menu.GetDropdownItemText(EditorControlContextOptionType::Delete, Mode::Preset));
    EXPECT_FALSE(menu.GetDropdownItemText(EditorControlContextOptionType::Copy, static_cast<Mode>(7)));
    EXPECT_TRUE(menu.GetDropdownItemSettings(static_cast<Mode>(7)).empty());
    EXPECT_EQ(menu.GetDropdownItemSettings(Mode::Preset).size(), 3u);
}

TEST_F(ShellThemeAccessorsTest, EditorMenuListFollowsThePresetEditor)
{
    using Row = WidgetEditorDropdownMenuSettingsInstaller::DropdownMenuItem;
    auto& records = InstallerOf<WidgetEditorDropdownMenuSettingsInstaller>(theme_);
    auto& item = records.DropdownItemsSettings.OverallSettings;
    item.ItemHeightPx = 40;
    item.DelimiterHeightPx = 1.5f;
    records.DropdownPanelSettings.Padding = {0, 0, 4, 6};
    records.DropdownPanelSettings.WidthPx = 100;
    Row row;
    Row line;
    line.Type = UiMenuItemType::Delimiter;
    // The flag passed to the getters chooses the list: false reads these three rows, true the
    // single preset row.
    records.DropdownItemsSettings.EditorItems = {row, line, row};
    records.DropdownItemsSettings.PresetItems = {row};
    const auto& menu = Built<WidgetEditorDropdownMenuUiSettings>();
    SetMetrics(2.0f);
    // In the panel a delimiter is rounded up before scaling, 1.5 to 2, so the height is (2 x 40 +
    // 2 + 4 + 6) x 2 = 184. The row getter scales first, 1.5 x 2 = 3, which needs no rounding.
    EXPECT_EQ(menu.GetMenuPanelSize(false), (PVA::Core::Models::GSize{200, (80 + 2 + 10) * 2.0f}));
    EXPECT_EQ(menu.GetMenuPanelSize(true), (PVA::Core::Models::GSize{200, 100}));
    EXPECT_EQ(menu.GetMenuItemHeight(UiMenuItemType::Delimiter), 3.0f);
    EXPECT_EQ(menu.GetMenuItemSettings(true).size(), 1u);
}

TEST_F(ShellThemeAccessorsTest, InfoSheetDescriptionsOfControlPropertiesHaveTheirOwnStyle)
{
    using Role = LayoutEntityInfoDropdownContextType;
    auto& item = InstallerOf<LayoutEntityInfoDropdownMenuSettingsInstaller>(theme_).DropdownMenuItemsSettings;
    item.DescriptionFontSize = 14;
    item.DescriptionControlFontSize = 12;
    item.DescriptionLineHeight = 1.2f;
    item.DescriptionControlLineHeight = 1.1f;
    // The two lists differ only in colour, so Red or Blue shows which of them a role was sent to.
    item.DescriptionSettings = {{State::Enabled, true, Red, false, Red}};
    item.DescriptionControlSettings = {{State::Enabled, true, Blue, false, Blue}};
    const auto& sheet = Built<LayoutEntityInfoDropdownMenuUiSettings>();
    SetMetrics(2.0f);
    // The role selects the style: ControlProperty reads the DescriptionControl fields, 12 x 2 =
    // 24, while Description reads the general ones, 14 x 2 = 28.
    EXPECT_EQ(sheet.GetMenuItemDescriptionFontSize(Role::Description), 28);
    EXPECT_EQ(sheet.GetMenuItemDescriptionFontSize(Role::ControlProperty), 24);
    // Line heights are factors, not lengths.
    EXPECT_EQ(sheet.GetMenuItemDescriptionLineHeight(Role::Author), 1.2f);
    EXPECT_EQ(sheet.GetMenuItemDescriptionLineHeight(Role::ControlProperty), 1.1f);
    EXPECT_EQ(sheet.GetMenuItemLabelDescriptionColor(State::Enabled, Role::Author), Red);
    EXPECT_EQ(sheet.GetMenuItemLabelDescriptionColor(State::Enabled, Role::ControlProperty), Blue);
}

TEST_F(ShellThemeAccessorsTest, PropertyOptionsStackAndNameTheirDefault)
{
    using Type = PropertyAttributeOptionType;
    using Set = WidgetPropertyAttributeSetOption;
    auto& options = InstallerOf<WidgetPropertiesDropdownMenuSettingsInstaller>(theme_).OptionSettings;
    options.OptionPanelSettings.Padding = {0, 0, 4, 4};
    options.OptionBooleanItemSettings.ItemHeightPx = 40;
    options.OptionNumericItemSettings.ItemHeightPx = 56;
    options.Options = {{Type::Boolean, Set::Enable, "On"}, {Type::Numeric, Set::FromPlugin, "Order"},
                       {Type::Boolean, Set::Disable, "Off"}};
    const auto& menu = Built<WidgetPropertiesDropdownMenuUiSettings>();
    SetMetrics(2.0f);
    // Only options of the asked type are stacked, here two booleans of 40, plus the padding of 4 +
    // 4. A type that matches no option panel gives 0, without even the padding.
    EXPECT_EQ(menu.GetMenuItemOptionPanelHeight(Type::Boolean), (8 + 80) * 2.0f);
    EXPECT_EQ(menu.GetMenuItemOptionPanelHeight(Type::Numeric), (8 + 56) * 2.0f);
    EXPECT_EQ(menu.GetMenuItemOptionPanelHeight(static_cast<Type>(5)), 0.0f);
    // The index counts every option, whatever its type.
    EXPECT_EQ(menu.GetMenuItemOptionPositionY(Set::Disable, Type::Boolean), 160.0f);
    // An option that is not found answers 0, the same number as the first position, so a caller
    // cannot tell the two apart. Disable does exist, but not as a Numeric option.
    EXPECT_EQ(menu.GetMenuItemOptionPositionY(Set::None, Type::Boolean), 0.0f);
    EXPECT_EQ(menu.GetMenuItemOptionPositionY(Set::Disable, Type::Numeric), 0.0f);
    EXPECT_EQ(menu.GetMenuItemOptionText(Set::Enable, true), "On (default)");
    // The space before the suffix stays when there is no suffix, so texts compared with this
    // result must include it. An unknown option reads as "Error " in the same way.
    EXPECT_EQ(menu.GetMenuItemOptionText(Set::Disable, false), "Off ");
    EXPECT_EQ(menu.GetMenuItemOptionText(Set::None, false), "Error ");
}

// The tool bar's tab models come from the editor records, each list by the tool bar's state; the
// presets menu's tabs start selected by the panels' authored default group.
TEST_F(ShellThemeAccessorsTest, ToolBarTabModelsFollowTheStateAndTheAuthoredTabs)
{
    using Type = ToolBarStateType;
    using Command = PVA::Network::ActionCommandParser::CommandType;
    auto& editor = InstallerOf<ToolBarSettingsInstaller>(theme_).Editor;
    using Picker = ToolBarSettingsInstaller::AppIconPickerTabSettingEditor;
    using Back = ToolBarSettingsInstaller::NavigationBackTab;
    // Builds any of the tab types from one set of arguments, working on its own copy. The requires
    // check lets types without an InitialState member compile; for those the initial argument is
    // ignored.
    const auto tab = [](auto t, const char* text, const char* value, State initial) {
        t.TabText = text;
        t.TabIcon = {"content_undo"};
        t.Action = {"open_ui_menu", value};
        if constexpr (requires { t.InitialState; }) {
            t.InitialState = initial;
        }
        return t;
    };
    using Plain = ToolBarSettingsInstaller::TabSettingEditor;
    // The Disabled passed here must not show up in the models: the cases below expect these tabs
    // to start Enabled.
    editor.DefaultStateTabs = {tab(Plain{}, "Add", "", State::Disabled), tab(Plain{}, "Grid", "", State::Disabled)};
    editor.AppIconPickerStateTabs = {tab(Picker{}, "Icons", "", State::Selected)};
    editor.ContextMenuIconPickerStateTabs = {tab(Picker{}, "Colours", "", State::Disabled), tab(Picker{}, "Shapes", "", State::Enabled)};
    // A preset tab is matched to the default group by its action value read as a number. "6"
    // matches the Slider group, while "6x" must not, so a parser that stops at the first non-digit
    // would wrongly select two tabs.
    editor.PresetsSettings.Tabs = {tab(Back{}, "Buttons", "1", State::Disabled), tab(Back{}, "Sliders", "6", State::Disabled),
                                   tab(Back{}, "Odd", "6x", State::Disabled)};
    editor.NavigationBackTab = tab(Back{}, "Back", "AppSettings", State::Active);
    // The default group lives in another installer than the tabs, so the tool bar's answer depends
    // on both records.
    InstallerOf<PanelsUiSettingsInstaller>(theme_).EditorPresetsPanelSetting.DefaultSelectedTab = PVA::Core::Models::ControlGroup::Slider;

    // Flattens a model to its text and state number, so that a whole list is compared at once,
    // order included.
    const auto texts = [](const std::vector<ToolBarTabEditorModel>& tabs) {
        std::vector<std::string> out;
        for (const auto& t : tabs) {
            out.push_back(t.TabText + ":" + std::to_string(static_cast<int>(t.State)));
        }
        return out;
    };
    const auto enabled = std::to_string(static_cast<int>(State::Enabled));
    const auto selected = std::to_string(static_cast<int>(State::Selected));
    const auto disabled = std::to_string(static_cast<int>(State::Disabled));
    struct Case {
        Type state;
        bool presetEditor;
        std::vector<std::string> tabs;
    };
    // The preset editor has no default tabs, and the attribute panel's picker reuses the context
    // menu picker's list. Picker tabs keep their authored state, and in the presets menu the state
    // is decided by the default group.
    for (const auto& c : std::vector<Case>{
             {Type::EditorDefault, false, {"Add:" + enabled, "Grid:" + enabled}},  // default tabs start Enabled
             {Type::EditorDefault, true, {}},
             {Type::EditorAppIconPicker, true, {"Icons:" + selected}},
             {Type::EditorContextMenuIconPicker, false, {"Colours:" + disabled, "Shapes:" + enabled}},
             {Type::EditorAttributePanelIconPicker, false, {"Colours:" + disabled, "Shapes:" + enabled}},
             {Type::EditorPresetsMenu, false, {"Buttons:" + enabled, "Sliders:" + selected, "Odd:" + enabled}},
         }) {
        EXPECT_EQ(texts(toolBar.GetEditorTabViewModels(c.state, c.presetEditor)), c.tabs) << static_cast<int>(c.state) << " " << c.presetEditor;
    }

    const auto back = toolBar.GetToolBarEditorNavigationBackTab();
    EXPECT_EQ(back.Action.Value, "AppSettings");
    EXPECT_EQ(back.State, State::Active);
    EXPECT_EQ(back.TabIcon.Key, "content_undo");
    // The override keeps the authored text but replaces the action: the command is the one passed
    // in, and the authored value "AppSettings" is emptied rather than carried over to a command it
    // was not written for.
    const auto overridden = toolBar.GetToolBarEditorNavigationBackTabOverride(Command::UiNavigateBack);
    EXPECT_EQ(overridden.TabText, "Back");
    EXPECT_EQ(overridden.Action.CommandType, Command::UiNavigateBack);
    EXPECT_EQ(overridden.Action.Value, "");

    const auto create = toolBar.GetToolBarViewCreateWidgetViewModel();
    EXPECT_EQ(create.WidgetUid, "CREATE_WIDGET_UID");
    EXPECT_TRUE(create.IsPinned);
    EXPECT_EQ(create.Action.Name, "create_empty_widget");
    // The caption is read back from the record because this test leaves it as shipped; the uid and
    // the action name are fixed texts.
    EXPECT_EQ(create.Text, InstallerOf<ToolBarSettingsInstaller>(theme_).View.CreateWidgetTab.Caption);
}

// A popup hint is chosen by its type and its attribute's property and attribute; its title is
// filled with the value's authored text (or its own) and the control's type.
TEST_F(ShellThemeAccessorsTest, PopupHintsAreChosenByAttributeAndTheirTitleFilledIn)
{
    using PVA::Core::Models::AttributeType;
    using PVA::Core::Models::PropertyType;
    auto& hints = InstallerOf<PopupHintSettingsInstaller>(theme_).PopupHintSettings.Hints;
    const auto hint = [](PopupHintType type, PropertyType property, AttributeType attribute, const char* title) {
        PopupHintSettingsInstaller::HintSetting h;
        h.Type = type;
        h.Property = property;
        h.Attribute = attribute;
        h.Title = title;
        h.Message = "message";
        h.TitleHeight = 24;
        return h;
    };
    // Replacing the whole list keeps shipped hints from matching. In a title {0} stands for the
    // value and {1} for the control's type, in any order and number.
    hints = {hint(PopupHintType::SetAttributeHint, PropertyType::General, AttributeType::Enabled, "{1} now {0}"),
             hint(PopupHintType::SetAttributeHint, PropertyType::Text, AttributeType::Text, "Caption {0}{0}"),
             hint(PopupHintType::LayoutRefreshed, PropertyType::None, AttributeType::None, "Refreshed {0}")};
    const auto button = WidgetTest::NewTyped("b1", WidgetTest::ControlType::Button);
    const auto enabled = WidgetTest::AddAttribute(button, PropertyType::General, AttributeType::Enabled, false);
    // The value itself contains {1}. Filling {0} first and {1} afterwards over the whole title
    // would turn it into "Play Button", so inserted text must not be scanned again.
    const auto caption = WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Text, std::string("Play {1}"));
    const auto hidden = WidgetTest::AddAttribute(button, PropertyType::General, AttributeType::Hidden, true);

    const auto& popup = Built<PopupHintUiSettings>();
    const auto first = popup.GetHint(PopupHintType::SetAttributeHint, enabled.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Title, "Button now Disabled") << "a boolean takes its authored text";
    EXPECT_EQ(first->Message, "message");
    EXPECT_FLOAT_EQ(popup.GetTitleHeight(*first), 24);
    const auto second = popup.GetHint(PopupHintType::SetAttributeHint, caption.get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Title, "Caption Play {1}Play {1}") << "every {0}, and braces in the value stay";
    // A null attribute is allowed and matches the hint whose property and attribute are both None.
    const auto plain = popup.GetHint(PopupHintType::LayoutRefreshed, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Title, "Refreshed {0}") << "without an attribute the title stays as authored";
    EXPECT_FALSE(popup.GetHint(PopupHintType::SetAttributeHint, hidden.get())) << "no hint for that attribute";
    EXPECT_FALSE(popup.GetHint(PopupHintType::LayoutRefreshed, enabled.get())) << "the attribute's keys must match too";
}

// The information sheet's rows: a control's authored rows, then a row per editable property (one
// attribute: a plain row holding it; several: an expanding row), the inner-size row and a row per
// shown child, each after a delimiter; a widget's state rows point at its General attributes.
TEST_F(ShellThemeAccessorsTest, TheInfoSheetGeneratesTheRowsOfAControlAndLinksAWidgetsStateRows)
{
    using PVA::Core::Models::AttributeType;
    using PVA::Core::Models::PropertyType;
    using Role = LayoutEntityInfoDropdownContextType;
    using Kind = UiMenuItemType;
    auto& installer = InstallerOf<LayoutEntityInfoDropdownMenuSettingsInstaller>(theme_);
    LayoutEntityInfoDropdownMenuSettingsInstaller::DropdownMenuItem uid;
    uid.ContextType = Role::ControlUid;
    uid.Text = "Id {0}";
    installer.DropdownControlItemsSettings.Items = {uid};
    // Both are copies of uid and differ from it only in their role, so a link to an attribute can
    // come only from the role.
    LayoutEntityInfoDropdownMenuSettingsInstaller::DropdownMenuItem focus = uid, state = uid;
    focus.ContextType = Role::Focus;
    state.ContextType = Role::State;
    installer.DropdownWidgetViewItemsSettings.Items = {uid, focus, state};
    const auto& sheet = Built<LayoutEntityInfoDropdownMenuUiSettings>();

    const auto button = WidgetTest::NewTyped("b1", WidgetTest::ControlType::Button);
    const auto colour = WidgetTest::AddAttribute(button, PropertyType::Background, AttributeType::Color, std::string("#FF0000FF"));
    WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Text, std::string("Play"));
    WidgetTest::AddAttribute(button, PropertyType::Text, AttributeType::Size, 12);
    // The Scroll property is present but gets no row, which shows that having an attribute is not
    // enough.
    WidgetTest::AddAttribute(button, PropertyType::Scroll, AttributeType::Enabled, true);
    const auto shown = WidgetTest::NewTyped("c2", WidgetTest::ControlType::Label);
    const auto hidden = WidgetTest::NewTyped("c3", WidgetTest::ControlType::Label);
    hidden->SetVisibility(false);
    for (const auto& child : {shown, hidden}) {
        child->SetParent(button);
        button->AddChild(child);
    }

    // Five content rows with a delimiter between neighbours give 4 + 5 = 9 rows; the content rows
    // therefore sit at the even indexes 0 to 8.
    const auto rows = sheet.GetMenuItemSettings(button);
    std::vector<std::string> kinds;
    for (const auto& row : rows) {
        kinds.push_back(std::to_string(static_cast<int>(row.Type)) + "/" + std::to_string(static_cast<int>(row.ContextType)));
    }
    const auto k = [](Kind kind, Role role) { return std::to_string(static_cast<int>(kind)) + "/" + std::to_string(static_cast<int>(role)); };
    const auto line = k(Kind::Delimiter, Role::None);
    EXPECT_EQ(kinds, (std::vector<std::string>{k(Kind::ItemDefault, Role::ControlUid), line, k(Kind::ItemDefault, Role::ControlProperty), line,
                                               k(Kind::ItemExpand, Role::ControlProperty), line, k(Kind::ItemDefault, Role::ControlProperty), line,
                                               k(Kind::ItemForward, Role::ChildControl)}))
        << "no scroll row, no row for the hidden child";
    // This check has to end the test on a mismatch, because the indexes used below would run past
    // the end of a shorter list.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2].ControlAttrbiute, colour) << "a one-attribute property's row holds its attribute";
    EXPECT_EQ(rows[4].ControlAttrbiute, nullptr);
    // The test adds no CellDensity property to the button; this is the generated inner-size row,
    // placed after the property rows and before the children.
    EXPECT_EQ(rows[6].ControlProperty->GetPropertyType(), PropertyType::CellDensity);
    EXPECT_EQ(rows[8].Text, "Child Label (c2) info");
    EXPECT_EQ(rows[8].ChildControl, shown);
    // Generated rows go into the returned list only. If they were appended to the installer's
    // list, each call would make the sheet longer.
    EXPECT_EQ(installer.DropdownControlItemsSettings.Items.size(), 1u) << "the authored rows are left as they are";

    const auto widget = WidgetTest::NewWidget("w1");
    const auto focused = WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Focused, true);
    const auto enabled = WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Enabled, true);
    const auto widgetRows = sheet.GetMenuItemSettings(widget);
    // A widget gets just its three authored rows, with no generated rows or delimiters. Focus is
    // linked to the Focused attribute and State to Enabled, while the uid row stays without one.
    ASSERT_EQ(widgetRows.size(), 3u);
    EXPECT_EQ(widgetRows[0].ControlAttrbiute, nullptr);
    EXPECT_EQ(widgetRows[1].ControlAttrbiute, focused);
    EXPECT_EQ(widgetRows[2].ControlAttrbiute, enabled);
    EXPECT_TRUE(sheet.GetMenuItemSettings(nullptr).empty());
}

} // namespace
} // namespace ThemeTests
