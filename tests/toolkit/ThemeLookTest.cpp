#include "ShippedTheme.h"
#include "ThemeCheck.h"
#include "toolkit/ToastrUiSettings.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"
#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"
#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/MainGridUiSettings.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/PopupHintSettingsInstaller.h"
#include "toolkit/theme/SimpleDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"
#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ThemeTests {
namespace {

using namespace PVA::GUI;
using State = InteractableComponentStateType;

float Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

engine::Color Over(engine::Color top, engine::Color under)
{
    const auto mix = [&](float a, float b) { return a * top.a + b * (1.0f - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}

// WCAG contrast ratio of text over its background, both seen over the app's background.
float Contrast(engine::Color text, engine::Color background, engine::Color app)
{
    const engine::Color ground = Over(background, app);
    const float a = Luminance(Over(text, ground));
    const float b = Luminance(ground);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// One element that draws text: its background and its text colour in a state.
struct TextPair {
    std::string name;
    std::function<engine::Color()> background;
    std::function<engine::Color(State)> text;
};

std::function<engine::Color(State)> Labels(const ColorStateList& list)
{
    return [&list](State state) { return ThemeRules::LabelColor(list, state); };
}

std::function<engine::Color()> Fixed(const engine::Color& color)
{
    return [&color] { return color; };
}

class ThemeLookTest : public ShippedTheme {
protected:
    std::vector<TextPair> TextPairs() const
    {
        const auto& global = Built<GlobalUiSettings>();
        const auto& info = Built<InfoDialogMenuUiSettings>();
        const auto& drawer = Built<NavigationDrawerUiSettings>();
        const auto& toastr = Built<ToastrUiSettings>();
        const auto& panels = Built<PanelsUiSettings>();
        const auto& selector = Built<PluginSelectorUiSettings>();
        const auto& catalog = Built<PluginCatalogMenuUiSettings>();
        const auto& selectorRecords = InstallerOf<PluginSelectorSettingsInstaller>(theme_);
        const auto& panelRecords = InstallerOf<PanelsUiSettingsInstaller>(theme_);
        const auto& actionBar = InstallerOf<ActionBarSettingsInstaller>(theme_);
        const auto& hints = InstallerOf<PopupHintSettingsInstaller>(theme_).PopupHintSettings;
        const auto& toolBar = InstallerOf<ToolBarSettingsInstaller>(theme_);
        const auto& favourite = InstallerOf<AddToFavouriteDialogMenuSettingsInstaller>(theme_);
        const auto& simple = InstallerOf<SimpleDialogMenuSettingsInstaller>(theme_);
        const auto& entity = InstallerOf<LayoutEntityInfoDropdownMenuSettingsInstaller>(theme_).DropdownMenuItemsSettings;
        const auto& context = InstallerOf<WidgetContextDropdownMenuSettingsInstaller>(theme_);
        const auto& editor = InstallerOf<WidgetEditorDropdownMenuSettingsInstaller>(theme_);
        const auto& infoEditor = InstallerOf<WidgetInfoEditorMenuSettingsInstaller>(theme_).PanelSettings;
        const auto& properties = InstallerOf<WidgetPropertiesDropdownMenuSettingsInstaller>(theme_);
        const auto& view = InstallerOf<WidgetViewDropdownMenuSettingInstaller>(theme_);
        const auto& onboarding = InstallerOf<NetworkConnectionMenuSettingsInstaller>(theme_).Onboarding;

        std::vector<TextPair> pairs{
            {"InfoDialog.Title", [&] { return info.GetInfoDialogPanelColor(); }, [&](State s) { return info.GetInfoDialogTitleColor(s); }},
            {"InfoDialog.Message", [&] { return info.GetInfoDialogPanelColor(); }, [&](State s) { return info.GetInfoDialogMessageColor(s); }},
            {"Drawer.Item", [&] { return drawer.GetNavMenuPanelViewColor(); }, [&](State s) { return drawer.GetNavMenuViewItemFontColor(s); }},
            {"DropdownInput.Text", [&] { return global.GetDropdownInputColor(); }, [&](State s) { return global.GetDropdownInputFontColor(s); }},
            {"DropdownInput.Placeholder", [&] { return global.GetDropdownInputColor(); }, [&](State s) { return global.GetDropdownInputPlaceholderFontColor(s); }},
            {"DropdownInput.Item", [&] { return global.GetDropdownInputColor(); }, [&](State s) { return global.GetDropdownInputItemLabelFontColor(s); }},
            {"ContextMenuEditor.AddItem", [&] { return panels.GetContextMenuEditorPanelColor(); }, [&](State s) { return panels.GetContextMenuEditorPanelAddItemColor(s); }},
            {"ContextMenuEditor.Item", [&] { return panels.GetContextMenuEditorPanelItemBackgroundColor(); }, [&](State s) { return panels.GetContextMenuEditorPanelItemLabelColor(s); }},
            {"RadioGroupEditor.AddItem", [&] { return panels.GetRadioButtonGroupEditorPanelColor(); }, [&](State s) { return panels.GetRadioButtonGroupEditorPanelAddItemColor(s); }},
            {"RadioGroupEditor.Item", [&] { return panels.GetRadioButtonGroupEditorPanelItemBackgroundColor(); }, [&](State s) { return panels.GetRadioButtonGroupEditorPanelItemLabelColor(s); }},
            {"ClipboardText.Item", [&] { return panels.GetClipboardTextItemForegroundColor(); }, [&](State s) { return panels.GetClipboardTextItemFontColor(s); }},
            {"Keystroke.Input", [&] { return panels.GetKeystrokePanelColor(); }, [&](State s) { return panels.GetKeystrokePanelInputColor(s); }},
            {"Keystroke.Item", [&] { return panels.GetKeystrokePanelItemForegroundColor(); }, [&](State s) { return panels.GetKeystrokePanelItemLabelColor(s); }},
            {"Hotkey.Input", Fixed(panelRecords.EditorHotkeyPanelSetting.PanelBackground), [&](State s) { return panels.GetHotkeyEditorPanelInputColor(s); }},
            {"SizePanel.Tabs", [&] { return panels.GetSizeEditorPanelColor(); }, [&](State s) { return panels.GetSizeEditorPanelTabsLabelColor(s); }},
            {"SizePanel.Value", [&] { return panels.GetSizeEditorInteractivePanelColor(); }, [&](State s) { return panels.GetSizeEditorPanelValueFieldLabelColor(s); }},
            {"Cloneable.Radio", [&] { return panels.GetCloneableEditorPanelColor(); }, [&](State s) { return panels.GetCloneableEditorPanelRadioLabelColor(s); }},
            {"Orientation.Tab", [&] { return panels.GetOrientationEditorPanelColor(); }, [&](State s) { return panels.GetOrientationEditorPanelTabLabelColor(s); }},
            {"Enabled.Tab", [&] { return panels.GetEnabledEditorPanelColor(); }, [&](State s) { return panels.GetEnabledEditorPanelTabLabelColor(s); }},
            {"Anchor.Radio", [&] { return panels.GetAnchorEditorPanelColor(); }, [&](State s) { return panels.GetAnchorEditorPanelRadioLabelColor(s); }},
            {"Selected.Radio", [&] { return panels.GetSelectedEditorPanelColor(); }, [&](State s) { return panels.GetSelectedEditorPanelRadioLabelColor(s); }},
            {"PluginSelector.Choose", [&] { return selector.GetSelectorFieldColor(); }, [&](State s) { return selector.GetChooseLabelFontColor(s); }},
            {"PluginSelector.SendValue", Fixed(selectorRecords.PanelFieldsSettings.SendValueFieldSetting.Color), [&](State s) { return selector.GetSendValueLabelFontColor(s); }},
            {"ActionBar.Title", Fixed(actionBar.Bar.Color), [](State s) { return ThemeRules::GlobalLabelColor(s); }},
            {"PopupHint.Title", Fixed(hints.BackgroundColor), Labels(hints.TextColorSettings)},
            {"PopupHint.Message", Fixed(hints.BackgroundColor), Labels(hints.MessageColorSettings)},
            {"ToolBar.Tab", Fixed(toolBar.View.Bar.Color), Labels(toolBar.View.Tab.LabelSettings)},
            {"AddToFavourite.Title", Fixed(favourite.Panel.Color), Labels(favourite.Labels.TitleColorSettings)},
            {"SimpleDialog.Title", Fixed(simple.Panel.Color), Labels(simple.Labels.TitleColorSettings)},
            {"SimpleDialog.Message", Fixed(simple.Panel.Color), Labels(simple.Labels.MessageColorSettings)},
            {"LayoutEntityInfo.Label", Fixed(entity.Color), Labels(entity.LabelSettings)},
            {"LayoutEntityInfo.Secondary", Fixed(entity.Color), Labels(entity.SecondaryLabelSettings)},
            {"LayoutEntityInfo.Description", Fixed(entity.Color), Labels(entity.DescriptionSettings)},
            {"LayoutEntityInfo.ControlDescription", Fixed(entity.Color), Labels(entity.DescriptionControlSettings)},
            {"WidgetContext.Item", Fixed(context.DropdownSettings.Color), Labels(context.DropdownItemsSettings.OverallSettings.LabelSettings)},
            {"WidgetEditor.Item", Fixed(editor.DropdownPanelSettings.Color), Labels(editor.DropdownItemsSettings.OverallSettings.LabelSettings)},
            {"WidgetInfoEditor.Title", Fixed(infoEditor.Color), Labels(infoEditor.TitleSettings)},
            {"WidgetInfoEditor.Info", Fixed(infoEditor.Color), Labels(infoEditor.InfoSettings)},
            {"WidgetProperties.Item", Fixed(properties.DropdownItemsSettings.OverallSettings.Color), Labels(properties.DropdownItemsSettings.OverallSettings.LabelSettings)},
            {"WidgetProperties.Boolean", Fixed(properties.OptionSettings.OptionBooleanItemSettings.Color), Labels(properties.OptionSettings.OptionBooleanItemSettings.LabelSettings)},
            {"WidgetProperties.Numeric", Fixed(properties.OptionSettings.OptionNumericItemSettings.Color), Labels(properties.OptionSettings.OptionNumericItemSettings.LabelSettings)},
            {"WidgetProperties.NumericValue", Fixed(properties.OptionSettings.OptionNumericItemSettings.Color), Labels(properties.OptionSettings.OptionNumericItemSettings.NumericLabelSettings)},
            {"WidgetView.Item", Fixed(view.DropdownPanelSettings.Color), Labels(view.DropdownItemsSettings.OverallSettings.LabelSettings)},
            {"Onboarding.Title", Fixed(onboarding.BackgroundColor), Labels(onboarding.TitleLabelColorSettings)},
            {"Onboarding.Message", Fixed(onboarding.BackgroundColor), Labels(onboarding.MessageLabelColorSettings)},
        };
        for (const auto style : {UiButtonType::Primary, UiButtonType::Secondary}) {
            // A button's label sits on its own background, which changes with the state.
            pairs.push_back({"Button." + std::to_string(static_cast<int>(style)), nullptr,
                             [&global, style](State s) { return global.GetButtonLabelColor(style, s); }});
        }
        for (const auto kind : {NetworkPluginEntityType::PluginCategory, NetworkPluginEntityType::Plugin,
                                NetworkPluginEntityType::PluginParams}) {
            pairs.push_back({"Catalog.Item", [&catalog, kind] { return catalog.GetMenuItemColor(kind); },
                             [&catalog, kind](State s) { return catalog.GetMenuItemLabelColor(kind, s); }});
            pairs.push_back({"Catalog.Description", [&catalog, kind] { return catalog.GetMenuItemColor(kind); },
                             [&catalog](State s) { return catalog.GetMenuItemLabelDescriptionColor(s); }});
        }
        for (const auto& type : toastr.Settings().Types) {
            pairs.push_back({"Toast.Text", [&type] { return type.BackgroundColor; },
                             [&toastr](State s) { return toastr.GetToastTextItemFontColor(s); }});
            pairs.push_back({"Toast.Action", [&type] { return type.BackgroundColor; },
                             [&toastr](State s) { return toastr.GetToastActionTextItemFontColor(s); }});
        }
        return pairs;
    }
};

TEST_F(ThemeLookTest, EveryTextIsReadableOnItsBackgroundInEveryState)
{
    SetMetrics(1.0f);
    const auto& global = Built<GlobalUiSettings>();
    const engine::Color app = InstallerOf<MainGridSettingsInstaller>(theme_).Background.Color;
    const auto& selector = Built<PluginSelectorUiSettings>();
    for (const TextPair& pair : TextPairs()) {
        for (const State state : AllStates) {
            const engine::Color background = pair.background ? pair.background() : global.GetButtonColor(
                pair.name == "Button.0" ? UiButtonType::Primary : UiButtonType::Secondary, state);
            EXPECT_GE(Contrast(pair.text(state), background, app), 4.5f)
                << pair.name << " in state " << static_cast<int>(state);
        }
    }
    for (const State state : AllStates) {
        EXPECT_GE(Contrast(selector.GetButtonLabelFontColor(state), selector.GetAssignButtonColor(state), app), 4.5f)
            << "PluginSelector.Assign in state " << static_cast<int>(state);
        EXPECT_GE(Contrast(selector.GetButtonLabelFontColor(state), selector.GetResetButtonColor(state), app), 4.5f)
            << "PluginSelector.Reset in state " << static_cast<int>(state);
    }
}

TEST_F(ThemeLookTest, EveryTouchTargetIsAtLeast48dp)
{
    SetMetrics(1.0f);
    const auto& global = Built<GlobalUiSettings>();
    const auto& info = Built<InfoDialogMenuUiSettings>();
    const auto& drawer = Built<NavigationDrawerUiSettings>();
    const auto& panels = Built<PanelsUiSettings>();
    const auto& selector = Built<PluginSelectorUiSettings>();
    const auto& catalog = Built<PluginCatalogMenuUiSettings>();
    const auto& selection = Built<ControlSelectionUiSettings>();
    const auto& actionBar = InstallerOf<ActionBarSettingsInstaller>(theme_);
    const auto& toolBar = InstallerOf<ToolBarSettingsInstaller>(theme_);
    const auto& properties = InstallerOf<WidgetPropertiesDropdownMenuSettingsInstaller>(theme_);
    const auto& connection = InstallerOf<NetworkConnectionMenuSettingsInstaller>(theme_).Connection;

    struct Target {
        const char* name;
        float width, height;
    };
    const auto square = [](const char* name, float side) { return Target{name, side, side}; };
    const auto tall = [](const char* name, float height) { return Target{name, 48.0f, height}; };
    std::vector<Target> targets{
        {"Switch", global.GetSwitchSize().width, global.GetSwitchSize().height},
        {"Radiobutton", global.GetRadiobuttonSize().width, global.GetRadiobuttonSize().height},
        tall("DropdownInput", global.GetDropdownInputHeight()),
        tall("DropdownInput.Item", global.GetDropdownInputItemHeight()),
        {"InfoDialog.Button", info.GetInfoDialogButtonSize().width, info.GetInfoDialogButtonSize().height},
        {"Selection.Circle", selection.GetSelectionInteractableAreaSize().x, selection.GetSelectionInteractableAreaSize().y},
        {"DragHandle", panels.GetDragHandleSize().width, panels.GetDragHandleSize().height},
        tall("ContextMenuEditor.Item", panels.GetContextMenuEditorPanelItemHeight()),
        tall("ContextMenuEditor.AddItem", panels.GetContextMenuEditorPanelAddNewItemHeight()),
        tall("RadioGroupEditor.Item", panels.GetRadioButtonGroupEditorPanelItemHeight()),
        tall("RadioGroupEditor.AddItem", panels.GetRadioButtonGroupEditorPanelAddNewItemHeight()),
        {"Palette.Item", panels.GetPaletteColorItemSize().width, panels.GetPaletteColorItemSize().height},
        {"ClipboardImage.Item", panels.GetClipboardImageItemSize().width, panels.GetClipboardImageItemSize().height},
        {"ClipboardText.Item", panels.GetClipboardTextItemSize().width, panels.GetClipboardTextItemSize().height},
        {"Keystroke.Item", panels.GetKeystrokePanelItemSize().width, panels.GetKeystrokePanelItemSize().height},
        {"Keystroke.Clear", panels.GetKeystrokePanelClearButtonSize().x, panels.GetKeystrokePanelClearButtonSize().y},
        {"Keystroke.Accept", panels.GetKeystrokePanelAcceptButtonSize().x, panels.GetKeystrokePanelAcceptButtonSize().y},
        {"ImageTint.Reset", panels.GetImageColorResetTabSize().x, panels.GetImageColorResetTabSize().y},
        tall("Hotkey.Input", panels.GetHotkeyEditorPanelInputHeight()),
        square("SizePanel.Tab", panels.GetSizeEditorTabSize()),
        {"SizePanel.Buttons", panels.GetSizeEditorInteractiveButtonsSize().width, panels.GetSizeEditorInteractiveButtonsSize().height},
        {"Align.Item", panels.GetAlignEditorPanelGroupItemSize().x, panels.GetAlignEditorPanelGroupItemSize().y},
        {"Wrap.Tab", panels.GetWrapEditorTabSize().width, panels.GetWrapEditorTabSize().height},
        {"Cloneable.Radio", panels.GetCloneableEditorPanelRadioGroupSize().width, panels.GetCloneableEditorPanelRadioGroupSize().height},
        {"Cloneable.Item", panels.GetCloneableEditorPanelGroupItemSize().x, panels.GetCloneableEditorPanelGroupItemSize().y},
        square("Enabled.Info", panels.GetEnabledEditorInfoButtonSize()),
        tall("Enabled.Tab", panels.GetEnabledEditorPanelTabWidth()),
        {"Anchor.Radio", panels.GetAnchorEditorPanelRadioGroupSize().width, panels.GetAnchorEditorPanelRadioGroupSize().height},
        {"Selected.Radio", panels.GetSelectedEditorPanelRadioGroupSize().width, panels.GetSelectedEditorPanelRadioGroupSize().height},
        square("PluginSelector.IconButton", selector.GetChooseIconButtonSize()),
        square("PluginSelector.PlayStop", selector.GetPlayStopButtonSize()),
        square("PluginSelector.Checkbox", selector.GetSendValueCheckboxSize()),
        {"PluginSelector.Assign", selector.GetAssignButtonWidth(), selector.GetButtonsFieldHeight()},
        {"PluginSelector.Reset", selector.GetResetButtonWidth(), selector.GetButtonsFieldHeight()},
        tall("ActionBar", actionBar.Bar.HeightPx),
        tall("ToolBar.Tab", toolBar.View.Tab.HeightPx),
        tall("ToolBar.EditorTab", toolBar.TabSettings.HeightPx),
        tall("Connection.Item", connection.ConnectionMenuItemHeight),
        tall("Connection.WifiItem", connection.WifiMenuItemHeight),
        {"WidgetProperties.Radio", properties.OptionSettings.OptionBooleanItemSettings.RadioWidth, properties.OptionSettings.OptionBooleanItemSettings.ItemHeightPx},
        {"WidgetProperties.Order", properties.OptionSettings.OptionNumericItemSettings.ButtonsPanelWidth, properties.OptionSettings.OptionNumericItemSettings.ButtonsPanelHeight},
    };
    for (const auto& icon : actionBar.Components.Icons) {
        targets.push_back({"ActionBar.Icon", static_cast<float>(icon.WidthPx), static_cast<float>(icon.HeightPx)});
    }
    for (const auto& item : drawer.GetNavMenuViewItemsSetting()) {
        if (item.Type != UiMenuItemType::Delimiter) {
            targets.push_back(tall("Drawer.Item", drawer.GetNavMenuViewItemHeight(item.Type)));
        }
    }
    for (const auto kind : {NetworkPluginEntityType::PluginCategory, NetworkPluginEntityType::Plugin,
                            NetworkPluginEntityType::PluginParams}) {
        targets.push_back(tall("Catalog.Item", catalog.GetMenuItemHeight(kind)));
    }
    targets.push_back(tall("WidgetContext.Item", InstallerOf<WidgetContextDropdownMenuSettingsInstaller>(theme_)
                                                      .DropdownItemsSettings.OverallSettings.ItemHeightPx));
    targets.push_back(tall("WidgetEditor.Item", InstallerOf<WidgetEditorDropdownMenuSettingsInstaller>(theme_)
                                                     .DropdownItemsSettings.OverallSettings.ItemHeightPx));
    targets.push_back(tall("WidgetView.Item", InstallerOf<WidgetViewDropdownMenuSettingInstaller>(theme_)
                                                   .DropdownItemsSettings.OverallSettings.HeightPx));
    targets.push_back(tall("LayoutEntityInfo.Item", InstallerOf<LayoutEntityInfoDropdownMenuSettingsInstaller>(theme_)
                                                         .DropdownMenuItemsSettings.ItemHeightPx));
    targets.push_back(tall("WidgetProperties.Item", properties.DropdownItemsSettings.OverallSettings.ItemHeightPx));
    const auto& icons = InstallerOf<AppIconPickerMenuSettingsInstaller>(theme_).IconView.IconSize;
    targets.push_back({"AppIconPicker.Icon", icons.width, icons.height});
    for (const Target& target : targets) {
        EXPECT_GE(target.width, 48.0f) << target.name;
        EXPECT_GE(target.height, 48.0f) << target.name;
    }
}

} // namespace
} // namespace ThemeTests
