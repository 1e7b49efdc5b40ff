#include "ShippedTheme.h"
#include "toolkit/theme/ControlSliderUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/PopupHintSettingsInstaller.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"

namespace ThemeTests {
namespace {

using namespace PVA::GUI;
using State = InteractableComponentStateType;
using Kind = NetworkPluginEntityType;

constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Green{0, 1, 0, 0.5f};
constexpr engine::Color Blue{0, 0, 1, 0.25f};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 0.75f};
constexpr auto Unknown = static_cast<State>(7);

// The shipped theme, with single records changed by a test: the accessors read them at each call.
class ThemeAccessorsTest : public ShippedTheme {
protected:
    ThemeAccessorsTest() { SetMetrics(1.0f); }

    GlobalUiSettingsInstaller& Global() { return InstallerOf<GlobalUiSettingsInstaller>(theme_); }
    PanelsUiSettingsInstaller& Panels() { return InstallerOf<PanelsUiSettingsInstaller>(theme_); }
    const GlobalUiSettings& global = Built<GlobalUiSettings>();
    const PanelsUiSettings& panels = Built<PanelsUiSettings>();
};

TEST_F(ThemeAccessorsTest, AlphaOnlyColoursKeepTheHueOfTheEnabledLook)
{
    auto& thumb = Global().States.Switch.Thumb;
    thumb = {Red, false, Green, false, Blue, true, Grey, false};
    const engine::Color caller{0.2f, 0.3f, 0.4f, 1};
    EXPECT_EQ(global.GetSwitchStateColor(State::Disabled, SwitchComponentType::Thumb, caller, true),
              (engine::Color{0, 1, 0, 0.25f}));
    EXPECT_EQ(global.GetSwitchStateColor(State::Disabled, SwitchComponentType::Thumb, caller, false),
              (engine::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(global.GetSwitchStateColor(State::Active, static_cast<SwitchComponentType>(5), caller, false), Green);
    EXPECT_EQ(global.GetSwitchStateColor(Unknown, SwitchComponentType::Track, caller, false), ThemeRules::Magenta);

    Global().States.Radiobutton = {Red, true, Green, false, Blue, false, Grey, false};
    EXPECT_EQ(global.GetRadiobuttonColor(State::Enabled, caller, false), (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(global.GetRadiobuttonColor(State::Disabled, caller, false), Blue);
}

TEST_F(ThemeAccessorsTest, StateColoursServeTheirKindsAndMagentaOtherwise)
{
    Global().States.Checkbox.EnabledColor = Red;
    EXPECT_EQ(global.GetStateColor(UiComponentType::Checkbox, State::Enabled), ThemeRules::Magenta);
    EXPECT_EQ(global.GetCheckboxColor(State::Enabled, Grey, false), Red);
    EXPECT_EQ(global.GetStateColor(UiComponentType::Label, State::Disabled), global.GetLabelStateColor(State::Disabled));
    for (const auto getter : {&GlobalUiSettings::GetIconStateColor, &GlobalUiSettings::GetLabelStateColor,
                              &GlobalUiSettings::GetOverlayStateColor, &GlobalUiSettings::GetDropdownInputFontColor}) {
        EXPECT_EQ((global.*getter)(Unknown), ThemeRules::Magenta);
    }
}

TEST_F(ThemeAccessorsTest, ButtonStylesNeedTheirOwnEntries)
{
    Global().States.Button.erase(Global().States.Button.begin() + 1);
    Global().Components.Button[1].LabelSettings.clear();
    Global().Components.Button[1].LetterSpacing = 2;
    EXPECT_EQ(global.GetButtonColor(UiButtonType::Secondary, State::Enabled), ThemeRules::Magenta);
    EXPECT_EQ(global.GetButtonLabelColor(UiButtonType::Secondary, State::Enabled), global.GetLabelStateColor(State::Enabled));
    SetMetrics(3.5f);
    EXPECT_EQ(global.GetButtonLetterSpacing(UiButtonType::Secondary), 2.0f);
    Global().Components.Button.clear();
    EXPECT_EQ(global.GetButtonCornerRadius(UiButtonType::Primary), 0.0f);
    EXPECT_EQ(global.GetButtonFontSize(UiButtonType::Primary), 0);
    EXPECT_FALSE(global.GetButtonFont(UiButtonType::Primary));
    EXPECT_EQ(global.GetButtonLabelColor(UiButtonType::Primary, State::Enabled), ThemeRules::Magenta);
}

TEST_F(ThemeAccessorsTest, DropdownMarginsTruncateAndPaddingsRoundUp)
{
    SetMetrics(1.5f);
    Global().Components.DropdownInputField.DropdownContentMargin = {5, 5, 5, 5};
    Global().Components.DropdownInputField.DropdownContentPadding = {5, 5, 5, 5};
    EXPECT_EQ(global.GetDropdownInputContentMargin().left, 7.0f);
    EXPECT_EQ(global.GetDropdownInputContentPadding().left, 8.0f);
}

TEST_F(ThemeAccessorsTest, DrawerRowsAndIcons)
{
    auto& view = InstallerOf<NavigationDrawerSettingsInstaller>(theme_).View;
    const auto& drawer = Built<NavigationDrawerUiSettings>();
    view.MenuItems.OverallSettings.DelimiterHeightPx = 1;
    view.MenuItems.OverallSettings.DelimiterMarginTop = 8;
    view.MenuItems.OverallSettings.DelimiterMarginBottom = 8;
    view.MenuItems.OverallSettings.ItemHeightPx = 48;
    SetMetrics(2.625f);
    EXPECT_EQ(drawer.GetNavMenuViewItemHeight(UiMenuItemType::Delimiter), 45.0f);
    EXPECT_EQ(drawer.GetNavMenuViewItemDelimiterHeight(), 3.0f);
    EXPECT_FLOAT_EQ(drawer.GetNavMenuViewItemHeight(UiMenuItemType::ItemDefault), 126.0f);
    SetMetrics(1.5f);
    view.Panel.PaddingLeft = 12.5f;
    EXPECT_EQ(drawer.GetNavMenuPanelPadding().left, 18.0f);
    view.MenuItems.ColorSettings = {{NavMenuItemContextType::ConnectionWifi, State::Enabled, Red}};
    EXPECT_EQ(drawer.GetNavMenuViewItemIconColor(NavMenuItemContextType::ConnectionWifi, State::Enabled), Red);
    EXPECT_EQ(drawer.GetNavMenuViewItemIconColor(NavMenuItemContextType::ConnectionWifi, State::Active),
              global.GetIconStateColor(State::Active));
}

TEST_F(ThemeAccessorsTest, SmallAccessorsFollowTheirRules)
{
    auto& slider = InstallerOf<ControlSliderSettingsInstaller>(theme_).Settings;
    slider.RoundCornerMultiplier = 3;
    SetMetrics(2.0f);
    EXPECT_EQ(Built<ControlSliderUiSettings>().GetSliderRoundCornerMultiplier(), 1.5f);
    SetMetrics(0.5f);
    EXPECT_EQ(Built<ControlSliderUiSettings>().GetSliderRoundCornerMultiplier(), 6.0f);

    auto& labels = InstallerOf<InfoDialogMenuSettingsInstaller>(theme_).Labels;
    labels.TitleColorSettings = {{State::Disabled, false, Red, true, Red}};
    EXPECT_EQ(Built<InfoDialogMenuUiSettings>().GetInfoDialogTitleColor(State::Disabled),
              global.GetLabelStateColor(State::Disabled));

    auto& transitions = InstallerOf<TransitionAnimationSettingsInstaller>(theme_).Settings.Transitions;
    transitions.push_back({TransitionAnimationType::Fade, 9.0f, 1, 0, 1});
    EXPECT_NE(Built<TransitionAnimationUiSettings>().GetTransitionAnimationSettings(TransitionAnimationType::Fade)->Duration, 9.0f);

    auto& hints = InstallerOf<PopupHintSettingsInstaller>(theme_).PopupHintSettings;
    hints.Hints.push_back(hints.Hints.front());
    hints.Hints.back().Title = "later";
    const auto& first = hints.Hints.front();
    EXPECT_EQ(hints.GetHint(first.Type, first.Property, first.Attribute), &first);
    EXPECT_EQ(hints.GetHint(PopupHintType::None, first.Property, first.Attribute), nullptr);
}

TEST_F(ThemeAccessorsTest, PanelTypesDispatchToTheirRecords)
{
    EXPECT_FALSE(panels.GetPanelPrefab(AttributeEditorPanelType::Tabs));
    EXPECT_FALSE(panels.GetPanelPrefab(static_cast<AttributeEditorPanelType>(99)));
    EXPECT_EQ(panels.GetPanelPrefab(AttributeEditorPanelType::ImageTint)->Key, Panels().ColorPaletteSetting.ImagePanelPrefab.Key);
    EXPECT_EQ(panels.GetPanelPrefab(AttributeEditorPanelType::OpenOnPc)->Key, Panels().KeystrokePanelSetting.OpenOnPcPanelPrefab.Key);
    Panels().ClipboardImagePickerSetting.PanelMaxWidthPx = 333;
    SetMetrics(2.0f);
    EXPECT_EQ(panels.GetPanelMaxWidth(AttributeEditorPanelType::ImageTint), 666.0f);
    EXPECT_EQ(panels.GetPanelMaxWidth(AttributeEditorPanelType::ClipboardImage), 666.0f);
    for (const auto zero : {AttributeEditorPanelType::KeystrokeEditor, AttributeEditorPanelType::OpenOnPc,
                            AttributeEditorPanelType::CurrentColorPalette, AttributeEditorPanelType::Tabs,
                            AttributeEditorPanelType::TimeSpan}) {
        EXPECT_EQ(panels.GetPanelMaxWidth(zero), 0.0f) << static_cast<int>(zero);
    }
}

TEST_F(ThemeAccessorsTest, ListEditorsConvertAndNumberTheirItems)
{
    Panels().EditorContextMenuPanelSetting.PanelDefaultHeightPx = 100;
    SetMetrics(2.75f);
    EXPECT_EQ(panels.GetContextMenuEditorPanelHeight(), 275.0f);
    const engine::Vector2 icon = panels.GetContextMenuEditorPanelItemIconSize();
    EXPECT_EQ(icon.x, icon.y);
    Panels().EditorRadioButtonGroupEditPanelSetting.MenuItemSettings.PlaceholderText = "Option {0} of {0}";
    EXPECT_EQ(panels.GetRadioButtonGroupEditorPanelItemNameDefaultText(3), "Option 3 of 3");
    const auto& item = Panels().EditorRadioButtonGroupEditPanelSetting.MenuItemSettings;
    EXPECT_EQ(panels.GetRadioButtonGroupEditorPanelItemIconSelected(State::Active), item.IconSelected);
    EXPECT_EQ(panels.GetRadioButtonGroupEditorPanelItemIconSelected(State::Selected), item.IconSelected);
    EXPECT_EQ(panels.GetRadioButtonGroupEditorPanelItemIconSelected(State::Disabled), item.IconDefault);
    EXPECT_EQ(panels.GetRadioButtonGroupEditorPanelItemIconSelected(Unknown), item.IconDefault);
}

TEST_F(ThemeAccessorsTest, PickerPanels)
{
    SetMetrics(3.0f);
    Panels().KeystrokePanelSetting.BackgroundRoundedCornerMultiplier = 0.5f;
    EXPECT_EQ(panels.GetKeystrokePanelBackgroundCornerRadiusMultiplier(), 2.5f);
    Panels().KeystrokePanelSetting.AcceptBtnEnabledColor = Red;
    EXPECT_EQ(panels.GetAcceptBtnIconColor(State::Enabled), Red);
    EXPECT_EQ(panels.GetAcceptBtnIconColor(State::Disabled), global.GetIconStateColor(State::Disabled));
    auto& placeholders = Panels().KeystrokePanelSetting.OpenOnPcPlaceholderTexts;
    placeholders = {{PcPluginHooks::Url, "first"}, {PcPluginHooks::Url, "second"}};
    EXPECT_EQ(panels.GetKeystrokePanelOpenOnPcPlaceholderText(PcPluginHooks::Url), "first");
    EXPECT_EQ(panels.GetKeystrokePanelOpenOnPcPlaceholderText(PcPluginHooks::App), "");
    Panels().KeystrokePanelSetting.ClipboardItemsSetting.OpenOnPcSelectedBorderColor = Blue;
    EXPECT_EQ(panels.GeOpenOnPcPanelItemForegroundColor(), Blue);

    EXPECT_TRUE(panels.GetCurrentPaletteColors().empty());
    std::vector<engine::Color> gathered{Red, Green};
    PanelsUiSettings::SetCurrentPaletteColorsSource([&gathered] { return gathered; });
    const auto palette = panels.GetCurrentPaletteColors();
    gathered.push_back(Blue);
    EXPECT_EQ(palette, (std::vector<engine::Color>{Red, Green}));
    PanelsUiSettings::SetCurrentPaletteColorsSource(nullptr);
    EXPECT_EQ(&panels.GetPaletteColors(), &Panels().ColorPaletteSetting.Colors);
}

TEST_F(ThemeAccessorsTest, LayoutPanelsChooseByStateAndMode)
{
    auto& align = Panels().EditorAlignmentPanelSetting;
    align.PanelBackground = Red;
    align.GroupItemBackgroundColor = Green;
    align.GroupItemSelectedBackgroundColor = Blue;
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconBackgroundColor(State::Selected), Red);
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconBackgroundColor(State::Active), Green);
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconSelectedBackgroundColor(State::Selected), Blue);
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconSelectedBackgroundColor(Unknown), Green);
    align.Items = {{AlignmentEditorItemModel::Left, {"first"}}, {AlignmentEditorItemModel::Left, {"second"}}};
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIcon(AlignmentEditorItemModel::Left).Key, "first");
    EXPECT_EQ(align.GetItem(AlignmentEditorItemModel::Center).Model, AlignmentEditorItemModel::None);

    auto& wrap = Panels().EditorWrappingPanelSetting;
    wrap.Items.erase(wrap.Items.begin() + 4);
    EXPECT_FALSE(panels.GetWrapEditorPanelGroupItemIcon(PVA::Core::Models::TextWrapOption::Scroll).IsSet());
    EXPECT_EQ(wrap.GetItem(PVA::Core::Models::TextWrapOption::Scroll).Option, PVA::Core::Models::TextWrapOption::Wrap);
    EXPECT_EQ(panels.GetWrapEditorTabSize().width, panels.GetWrapEditorTabSize().height);

    // A chosen tile is filled with the accent, so its icon takes the panel's own dark colour.
    align.GroupItemIconColor = Green;
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconColor(State::Enabled), Green);
    EXPECT_EQ(panels.GetAlignEditorPanelGroupItemIconColor(State::Selected), Red);

    auto& clone = Panels().EditorCloneablePanelSetting;
    clone.GroupItemIconColor = Red;
    clone.PanelBackground = Green;
    for (const State state : {State::Enabled, State::Active, State::Selected}) {
        EXPECT_EQ(panels.GetCloneableEditorPanelGroupItemIconColor(state), state == State::Selected ? Green : Red);
        EXPECT_EQ(panels.GetCloneableEditorPanelGroupItemIconBackgroundColor(state),
                  panels.GetCloneableEditorPanelGroupItemIconBackgroundColor(State::Disabled));
    }
    EXPECT_EQ(panels.GetCloneableEditorPanelGroupItemIconColor(State::Disabled), global.GetIconStateColor(State::Disabled));

    auto& size = Panels().EditorSizePanelSetting;
    size.InteractivePanelSize = {100, 40};
    size.InteractivePanelInnerSize = {80, 30};
    size.RoundedCornerMultiplier = 1.25f;
    SetMetrics(2.0f);
    EXPECT_EQ(panels.GetSizeEditorInteractivePanelSize(SizePanelMode::InnerSize).width, 160.0f);
    EXPECT_EQ(panels.GetSizeEditorInteractivePanelSize(static_cast<SizePanelMode>(4)).width, 200.0f);
    EXPECT_EQ(panels.GetSizeEditorPanelAutoFitIcon(SizePanelMode::InnerSize), size.AutoFitInnerSizeTabIcon);
    EXPECT_EQ(panels.GetSizeEditorPanelRoundedCornerMultiplier(), 1.5f);
}

TEST_F(ThemeAccessorsTest, ChoicePanelsReadTheirOwnRecords)
{
    auto& orientation = Panels().EditorOrientationPanelSetting;
    orientation.HorizontalTabWidthPx = 100;
    orientation.VerticalTabWidthPx = 80;
    SetMetrics(2.0f);
    EXPECT_EQ(panels.GetOrientationEditorPanelTabWidth(PVA::Core::Models::Orientation::Horizontal), 200.0f);
    EXPECT_EQ(panels.GetOrientationEditorPanelTabWidth(PVA::Core::Models::Orientation::Vertical), 160.0f);

    Panels().EditorAnchorPanelSetting.PanelHeightPx = 10;
    Panels().EditorSelectedPanelSetting.PanelHeightPx = 20;
    EXPECT_EQ(panels.GetAnchorEditorPanelHeight(), 20.0f);
    EXPECT_EQ(panels.GetSelectedEditorPanelHeight(), 40.0f);

    auto& presets = Panels().EditorPresetsPanelSetting;
    presets.DefaultSelectedTab = PVA::Core::Models::ControlGroup::Slider;
    presets.PanelMinHeightPx = 100;
    presets.PanelMaxHeightPx = 300;
    EXPECT_EQ(panels.GetPresetsPanelState(PVA::Core::Models::ControlGroup::Slider), State::Selected);
    EXPECT_EQ(panels.GetPresetsPanelState(PVA::Core::Models::ControlGroup::None), State::Enabled);
    EXPECT_EQ(panels.GetPresetsPanelHeight(), 600.0f);
}

TEST_F(ThemeAccessorsTest, PluginSelectorSumsAndPlainLookups)
{
    const auto& selector = Built<PluginSelectorUiSettings>();
    auto& buttons = InstallerOf<PluginSelectorSettingsInstaller>(theme_).PanelFieldsSettings.ButtonsFieldSetting;
    SetMetrics(2.75f);
    EXPECT_EQ(selector.GetCornerRadiusMultiplier(), 2.75f);
    EXPECT_EQ(selector.GetResetButtonLeftMargin(), selector.GetAssignButtonWidth() + selector.GetButtonSpacing());
    buttons.AssignButtonColorStates = {{State::Active, false, Red}};
    EXPECT_EQ(selector.GetAssignButtonColor(State::Active), Red);
    EXPECT_EQ(selector.GetAssignButtonColor(State::Enabled), global.GetIconStateColor(State::Enabled));
    EXPECT_NE(selector.GetPlayStopIcon(true), selector.GetPlayStopIcon(false));
    EXPECT_EQ(selector.GetChooseIconButtonColor(State::Disabled), global.GetIconStateColor(State::Disabled));
}

TEST_F(ThemeAccessorsTest, CatalogRowsByEntityKind)
{
    const auto& catalog = Built<PluginCatalogMenuUiSettings>();
    auto& items = InstallerOf<PluginCatalogMenuSettingsInstaller>(theme_).ItemSettings;
    items.PluginSetting.DelimiterHeightPx = 0.5f;
    items.ParameterSetting.HeightPx = 70;
    items.CategorySetting.HeightPx = 50;
    SetMetrics(2.625f);
    EXPECT_EQ(catalog.GetMenuItemDelimiterHeight(Kind::Plugin), 2.0f);
    EXPECT_EQ(catalog.GetMenuItemLabelHeight(Kind::PluginParams), catalog.GetMenuItemLabelHeight(Kind::Plugin));
    EXPECT_FLOAT_EQ(catalog.GetMenuItemHeight(Kind::PluginParams), 70 * 2.625f);
    for (const Kind kind : {Kind::PluginEvent, Kind::Service, Kind::None, static_cast<Kind>(42)}) {
        EXPECT_FLOAT_EQ(catalog.GetMenuItemHeight(kind), 50 * 2.625f);
    }
    EXPECT_EQ(catalog.GetMenuItemForwardIconMarginRight(Kind::PluginParams), 0.0f);
    EXPECT_EQ(catalog.GetMenuItemInfoIconMarginRight(Kind::PluginCategory), 0.0f);
    EXPECT_FALSE(catalog.GetMenuItemInfoIcon(Kind::PluginCategory, State::Active));
    EXPECT_EQ(catalog.GetMenuItemInfoIcon(Kind::Plugin, State::Active), items.PluginSetting.ActiveInfoIcon);
    EXPECT_EQ(catalog.GetMenuItemIcon(Kind::PluginParams, PVA::Network::PluginParamDirection::Both),
              items.ParameterSetting.DirectionOutputIcon);
    EXPECT_EQ(catalog.GetMenuItemIcon(Kind::PluginParams, PVA::Network::PluginParamDirection::Input),
              items.ParameterSetting.DirectionInputIcon);
    EXPECT_FALSE(catalog.GetMenuItemIcon(Kind::PluginParams, std::nullopt));
    EXPECT_EQ(catalog.GetMenuItemsCombinedHeight({}), 0.0f);
    EXPECT_FLOAT_EQ(catalog.GetMenuItemsCombinedHeight({Kind::Plugin, Kind::PluginCategory}),
                    catalog.GetMenuItemHeight(Kind::Plugin) + catalog.GetMenuItemDelimiterHeight(Kind::Plugin) +
                        catalog.GetMenuItemHeight(Kind::PluginCategory) +
                        catalog.GetMenuItemDelimiterHeight(Kind::PluginCategory));
}

} // namespace
} // namespace ThemeTests
