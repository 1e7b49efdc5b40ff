#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/TextWrapOption.h"
#include "model/values/GSize.h"
#include "toolkit/theme/PanelsThemeEnums.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class PanelsUiSettings;

// The attribute editor panels' look; binds its records and builds PanelsUiSettings.
class PanelsUiSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "PanelsUiSettingsInstaller.json";

    using GSize = Core::Models::GSize;

    // Height, maximum width, background and content margin: the frame most panels share.
    struct PanelFrameSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ContentMargin;
    };
    struct DragHandlerSettings {
        GSize HandleSize;
        engine::RectOffset Padding;
        engine::Color DotsColor;
        GSize DotsSize;
        engine::Vector2 DotsSpacing;
        PVA_THEME_FIELDS(HandleSize, Padding, DotsColor, DotsSize, DotsSpacing)
    };
    struct ColorPaletteItemSettings {
        GSize ColorItemSize;
        engine::RectOffset SelectedForegroundMargin;
        engine::RectOffset ColorMargin;
        float BackgroundRoundedCornerMultiplier = 0;
        float ColorRoundedCornerMultiplier = 0;
        engine::Color SelectedBorderColor;
        PVA_THEME_FIELDS(ColorItemSize, SelectedForegroundMargin, ColorMargin, BackgroundRoundedCornerMultiplier,
                         ColorRoundedCornerMultiplier, SelectedBorderColor)
    };
    struct CurrentColorPaletteSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        float ImagePanelHeightPx = 0;
        float ImagePanelResetTabSizePx = 0;
        float ImagePanelResetTabIconSizePx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ScrollMargin;
        engine::Vector2 ColorGridSpacing;
        ColorPaletteItemSettings ColorItemsSetting;
        std::vector<engine::Color> Colors;
        ThemeTemplate PanelPrefab;
        ThemeTemplate ImagePanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, ImagePanelHeightPx, ImagePanelResetTabSizePx,
                         ImagePanelResetTabIconSizePx, PanelBackground, ScrollMargin, ColorGridSpacing,
                         ColorItemsSetting, Colors, PanelPrefab, ImagePanelPrefab)
    };
    struct ColorPaletteSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        float ImagePanelHeightPx = 0;
        float ImagePanelResetTabSizePx = 0;
        float ImagePanelResetTabIconSizePx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ScrollMargin;
        engine::Vector2 ColorGridSpacing;
        ColorPaletteItemSettings ColorItemsSetting;
        std::vector<engine::Color> Colors;
        std::vector<engine::Color> TintColors;
        ThemeTemplate PanelPrefab;
        ThemeTemplate ImagePanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, ImagePanelHeightPx, ImagePanelResetTabSizePx,
                         ImagePanelResetTabIconSizePx, PanelBackground, ScrollMargin, ColorGridSpacing,
                         ColorItemsSetting, Colors, TintColors, PanelPrefab, ImagePanelPrefab)
    };
    struct ColorPickerSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, PanelPrefab)
    };
    struct ClipboardImagePickerItemSettings {
        GSize ImageItemSize;
        engine::RectOffset SelectedForegroundMargin;
        engine::RectOffset ImageMargin;
        engine::Color SelectedBorderColor;
        engine::Color ForegroundColor;
        PVA_THEME_FIELDS(ImageItemSize, SelectedForegroundMargin, ImageMargin, SelectedBorderColor, ForegroundColor)
    };
    struct ClipboardImagePickerSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ScrollMargin;
        engine::Vector2 ImageGridSpacing;
        ClipboardImagePickerItemSettings ImageItemsSetting;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ScrollMargin, ImageGridSpacing,
                         ImageItemsSetting, PanelPrefab)
    };
    struct ClipboardTextPickerItemSettings {
        GSize TextItemSize;
        engine::RectOffset SelectedForegroundMargin;
        engine::RectOffset TextMargin;
        engine::Color SelectedBorderColor;
        engine::Color ForegroundColor;
        std::int32_t TextFontSize = 0;
        float TextLetterSpacing = 0;
        ThemeFont TextFont;
        ColorStateList TextColorSettings;
        PVA_THEME_FIELDS(TextItemSize, SelectedForegroundMargin, TextMargin, SelectedBorderColor, ForegroundColor,
                         TextFontSize, TextLetterSpacing, TextFont, TextColorSettings)
    };
    struct ClipboardTextPickerSettings {
        float PanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ScrollMargin;
        engine::Vector2 TextGridSpacing;
        ClipboardTextPickerItemSettings TextItemsSetting;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ScrollMargin, TextGridSpacing,
                         TextItemsSetting, PanelPrefab)
    };
    struct DynamicPluginSelectorSettings {
        float PanelMaxWidthPx = 0;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelMaxWidthPx, PanelPrefab)
    };
    struct EditorSizePanelSettings : PanelFrameSettings {
        float ContentHorizontalMarginPercent = 0;
        float TabSize = 0;
        float TabIconSize = 0;
        float TabIconMarginTop = 0;
        float TabLabelMarginBot = 0;
        ThemeSprite AutoFitTabIcon;
        ThemeSprite AutoFitInnerSizeTabIcon;
        ThemeSprite ResetTabIcon;
        std::int32_t SecondaryTabsFontSize = 0;
        float SecondaryTabsLabelLetterSpacing = 0;
        ThemeFont SecondaryTabsLabelFont;
        ColorStateList SecondaryTabsLabelSettings;
        GSize InteractivePanelSize;
        GSize InteractivePanelInnerSize;
        engine::Color InteractivePanelColor;
        GSize InteractivePanelButtonsSize;
        engine::Color InteractivePanelButtonsColor;
        GSize InteractivePanelButtonsIconSize;
        ThemeSprite InteractivePanelMinusIcon;
        ThemeSprite InteractivePanelPlusIcon;
        std::int32_t InteractivePanelFontSize = 0;
        float InteractivePanelLabelLetterSpacing = 0;
        ThemeFont InteractivePanelLabelFont;
        ColorStateList InteractivePanelLabelSettings;
        float RoundedCornerMultiplier = 0;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, ContentHorizontalMarginPercent,
                         TabSize, TabIconSize, TabIconMarginTop, TabLabelMarginBot, AutoFitTabIcon,
                         AutoFitInnerSizeTabIcon, ResetTabIcon, SecondaryTabsFontSize, SecondaryTabsLabelLetterSpacing,
                         SecondaryTabsLabelFont, SecondaryTabsLabelSettings, InteractivePanelSize,
                         InteractivePanelInnerSize, InteractivePanelColor, InteractivePanelButtonsSize,
                         InteractivePanelButtonsColor, InteractivePanelButtonsIconSize, InteractivePanelMinusIcon,
                         InteractivePanelPlusIcon, InteractivePanelFontSize, InteractivePanelLabelLetterSpacing,
                         InteractivePanelLabelFont, InteractivePanelLabelSettings, RoundedCornerMultiplier, PanelPrefab)
    };
    struct EditorAlignmentPanelItemSettings {
        AlignmentEditorItemModel Model = AlignmentEditorItemModel::None;
        ThemeSprite Icon;
        PVA_THEME_FIELDS(Model, Icon)
    };
    struct EditorAlignmentPanelSettings : PanelFrameSettings {
        float GroupWidth = 0;
        float GroupCenterMarginPercent = 0;
        float GroupItemSpacing = 0;
        GSize GroupItemSize;
        GSize GroupItemIconSize;
        engine::Color GroupItemIconColor;
        engine::Color GroupItemBackgroundColor;
        engine::Color GroupItemSelectedBackgroundColor;
        std::vector<EditorAlignmentPanelItemSettings> Items;
        float RoundedCornerMultiplier = 0;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, GroupWidth,
                         GroupCenterMarginPercent, GroupItemSpacing, GroupItemSize, GroupItemIconSize,
                         GroupItemIconColor, GroupItemBackgroundColor, GroupItemSelectedBackgroundColor, Items,
                         RoundedCornerMultiplier, PanelPrefab)

        // The first item for the model; a new default item (model None, no icon) when none.
        EditorAlignmentPanelItemSettings GetItem(AlignmentEditorItemModel model) const;
    };
    struct EditorWrappingPanelItemSettings {
        Core::Models::TextWrapOption Option = Core::Models::TextWrapOption::Wrap;
        ThemeSprite Icon;
        std::string Text;
        PVA_THEME_FIELDS(Option, Icon, Text)
    };
    struct EditorWrappingPanelSettings : PanelFrameSettings {
        float ContextWidthPx = 0;
        float ContentSpacing = 0;
        float TabSize = 0;
        float TabIconSize = 0;
        float TabIconMarginTop = 0;
        float TabLabelMarginBot = 0;
        engine::Color TabIconColor;
        engine::Color TabBackgroundColor;
        engine::Color TabSelectedBackgroundColor;
        float RoundedCornerMultiplier = 0;
        std::vector<EditorWrappingPanelItemSettings> Items;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, ContextWidthPx, ContentSpacing,
                         TabSize, TabIconSize, TabIconMarginTop, TabLabelMarginBot, TabIconColor, TabBackgroundColor,
                         TabSelectedBackgroundColor, RoundedCornerMultiplier, Items, PanelPrefab)

        // The first item for the option; a new default item (option Wrap, no icon, no text) when none.
        EditorWrappingPanelItemSettings GetItem(Core::Models::TextWrapOption option) const;
    };
    struct EditorCloneablePanelSettings : PanelFrameSettings {
        float ContentHorizontalMarginPercent = 0;
        GSize RadioRectSize;
        float RadioSingleCenterOffset = 0;
        float RadioLabelMarginLeft = 0;
        float RadioLabelWidth = 0;
        std::int32_t RadioLabelFontSize = 0;
        float RadioLabelLetterSpacing = 0;
        ThemeFont RadioLabelFont;
        ColorStateList RadioLabelColorSettings;
        GSize InfoIconSize;
        ThemeSprite InfoIcon;
        float GroupItemSpacing = 0;
        GSize GroupItemSize;
        GSize GroupItemIconSize;
        engine::Color GroupItemIconColor;
        engine::Color GroupItemBackgroundColor;
        engine::Color GroupItemSelectedBackgroundColor;
        ThemeSprite VerticalIconSprite;
        ThemeSprite HorizontalIconSprite;
        float RoundedCornerMultiplier = 0;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, ContentHorizontalMarginPercent,
                         RadioRectSize, RadioSingleCenterOffset, RadioLabelMarginLeft, RadioLabelWidth,
                         RadioLabelFontSize, RadioLabelLetterSpacing, RadioLabelFont, RadioLabelColorSettings,
                         InfoIconSize, InfoIcon, GroupItemSpacing, GroupItemSize, GroupItemIconSize, GroupItemIconColor,
                         GroupItemBackgroundColor, GroupItemSelectedBackgroundColor, VerticalIconSprite,
                         HorizontalIconSprite, RoundedCornerMultiplier, PanelPrefab)
    };
    struct EditorHotkeyPanelSettings : PanelFrameSettings {
        float InputHeightPx = 0;
        float InputMarginTop = 0;
        float InputMarginLeft = 0;
        float InputMarginRight = 0;
        float AcceptButtonMarginTop = 0;
        float AcceptButtonMarginRight = 0;
        std::int32_t InputFontSize = 0;
        float InputLetterSpacing = 0;
        ThemeFont InputFont;
        ColorStateList InputFontSettings;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, InputHeightPx, InputMarginTop,
                         InputMarginLeft, InputMarginRight, AcceptButtonMarginTop, AcceptButtonMarginRight,
                         InputFontSize, InputLetterSpacing, InputFont, InputFontSettings, PanelPrefab)
    };
    // The fields both list editors' items share.
    struct ListEditorItemSettings {
        float HeightPx = 0;
        float DelimiterHeightPx = 0;
        float IconsSizePx = 0;
        engine::Color BackgroundColor;
        float NameLabelHeightPx = 0;
        engine::RectOffset NameLabelMargin;
        engine::RectOffset NameInputMargin;
        float NameInputMarginLeft = 0;
        engine::Color NameInputBackgroundColor;
        float NameInputBackgroundRoundedCornerMult = 0;
        std::int32_t NameLabelFontSize = 0;
        float NameLabelLetterSpacing = 0;
        ThemeFont NameLabelFont;
        ColorStateList NameLabelFontSettings;
        float ItemIconMarginLeft = 0;
        float DeleteIconMarginRight = 0;
        GSize PullerObjectSize;
        GSize PullerIconSize;
        std::string PlaceholderText;
        ThemeTemplate Prefab;
    };
#define PVA_LIST_EDITOR_ITEM_FIELDS                                                                                    \
    HeightPx, DelimiterHeightPx, IconsSizePx, BackgroundColor, NameLabelHeightPx, NameLabelMargin, NameInputMargin,    \
        NameInputMarginLeft, NameInputBackgroundColor, NameInputBackgroundRoundedCornerMult, NameLabelFontSize,        \
        NameLabelLetterSpacing, NameLabelFont, NameLabelFontSettings, ItemIconMarginLeft, DeleteIconMarginRight,       \
        PullerObjectSize, PullerIconSize, PlaceholderText, Prefab
    // The fields both list editors' panels share.
    struct ListEditorPanelSettings {
        float PanelDefaultHeightPx = 0;
        float PanelMaximumHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ScrollMargin;
        float AddItemButtonHeightPx = 0;
        engine::RectOffset AddItemButtonMargin;
        std::string AddItemButtonText;
        std::int32_t AddItemButtonFontSize = 0;
        float AddItemButtonLetterSpacing = 0;
        ThemeFont AddItemButtonFont;
        ColorStateList AddItemButtonFontSettings;
        std::int32_t MinMenuItemsCount = 0;
        std::int32_t MaxMenuItemsCount = 0;
        ThemeTemplate PanelPrefab;
    };
#define PVA_LIST_EDITOR_PANEL_FIELDS                                                                                   \
    PanelDefaultHeightPx, PanelMaximumHeightPx, PanelMaxWidthPx, PanelBackground, ScrollMargin, AddItemButtonHeightPx, \
        AddItemButtonMargin, AddItemButtonText, AddItemButtonFontSize, AddItemButtonLetterSpacing, AddItemButtonFont,  \
        AddItemButtonFontSettings, MinMenuItemsCount, MaxMenuItemsCount, PanelPrefab
    struct EditorContextMenuPanelItemSettings : ListEditorItemSettings {
        float ExpandIconMarginRight = 0;
        PVA_THEME_FIELDS(PVA_LIST_EDITOR_ITEM_FIELDS, ExpandIconMarginRight)
    };
    struct EditorContextMenuPanelSettings : ListEditorPanelSettings {
        std::int32_t DefaultMenuItemsCount = 0;
        float PluginSelectorCustomHeight = 0;
        engine::RectOffset PluginSelectorCustomContentPadding;
        EditorContextMenuPanelItemSettings MenuItemSettings;
        PVA_THEME_FIELDS(PVA_LIST_EDITOR_PANEL_FIELDS, DefaultMenuItemsCount, PluginSelectorCustomHeight,
                         PluginSelectorCustomContentPadding, MenuItemSettings)
    };
    struct KeystrokePanelItemSettings {
        GSize ItemSize;
        engine::RectOffset SelectedForegroundMargin;
        GSize LabelRectSize;
        engine::Color SelectedBorderColor;
        engine::Color ForegroundColor;
        engine::Color OpenOnPcSelectedBorderColor;
        std::int32_t TextFontSize = 0;
        float TextLetterSpacing = 0;
        ThemeFont TextFont;
        ColorStateList TextColorSettings;
        PVA_THEME_FIELDS(ItemSize, SelectedForegroundMargin, LabelRectSize, SelectedBorderColor, ForegroundColor,
                         OpenOnPcSelectedBorderColor, TextFontSize, TextLetterSpacing, TextFont, TextColorSettings)
    };
    struct OpenOnPcPlaceholderText {
        PcPluginHooks Type = PcPluginHooks::App;
        std::string Text;
        PVA_THEME_FIELDS(Type, Text)
    };
    struct KeystrokePanelSettings {
        float PanelHeightPx = 0;
        float OpenOnPcPanelHeightPx = 0;
        float PanelMaxWidthPx = 0;
        engine::Color PanelBackground;
        float ScrollMarginLeft = 0;
        float ScrollYPos = 0;
        float ScrollHeight = 0;
        engine::Vector2 ContentGridSpacing;
        engine::Vector2 CancelBtnPosition;
        engine::Vector2 AcceptBtnPosition;
        engine::Vector2 OpenOnPcAcceptBtnPosition;
        engine::Color AcceptBtnEnabledColor;
        GSize ClearBtnSize;
        GSize AcceptBtnSize;
        float InputHeightPx = 0;
        float OpenOnPcInputHeightPx = 0;
        float InputMarginTop = 0;
        float InputMarginBottom = 0;
        float InputMarginLeft = 0;
        float InputMarginRight = 0;
        float InputScrollWidth = 0;
        engine::RectOffset ScrollBarMarginRight;
        engine::RectOffset InputLabelMarginRight;
        std::int32_t InputFontSize = 0;
        float InputLetterSpacing = 0;
        ThemeFont InputFont;
        ThemeFont RichInputFont;
        ColorStateList InputFontSettings;
        float BackgroundRoundedCornerMultiplier = 0;
        std::vector<OpenOnPcPlaceholderText> OpenOnPcPlaceholderTexts;
        KeystrokePanelItemSettings ClipboardItemsSetting;
        ThemeTemplate PanelPrefab;
        ThemeTemplate OpenOnPcPanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, OpenOnPcPanelHeightPx, PanelMaxWidthPx, PanelBackground, ScrollMarginLeft,
                         ScrollYPos, ScrollHeight, ContentGridSpacing, CancelBtnPosition, AcceptBtnPosition,
                         OpenOnPcAcceptBtnPosition, AcceptBtnEnabledColor, ClearBtnSize, AcceptBtnSize, InputHeightPx,
                         OpenOnPcInputHeightPx, InputMarginTop, InputMarginBottom, InputMarginLeft, InputMarginRight,
                         InputScrollWidth, ScrollBarMarginRight, InputLabelMarginRight, InputFontSize,
                         InputLetterSpacing, InputFont, RichInputFont, InputFontSettings,
                         BackgroundRoundedCornerMultiplier, OpenOnPcPlaceholderTexts, ClipboardItemsSetting, PanelPrefab,
                         OpenOnPcPanelPrefab)
    };
    struct EditorEnabledPanelSettings : PanelFrameSettings {
        float TabWidthPx = 0;
        float TabIconSize = 0;
        float TabLabelWidth = 0;
        float TabLabelXPos = 0;
        float DisableTabXPos = 0;
        float InfoButtonSize = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelColorSettings;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, TabWidthPx, TabIconSize,
                         TabLabelWidth, TabLabelXPos, DisableTabXPos, InfoButtonSize, LabelFontSize, LabelLetterSpacing,
                         LabelFont, LabelColorSettings, PanelPrefab)
    };
    // The fields the anchor and the selected panels share; each has its own record type.
    struct RadioPairPanelSettings : PanelFrameSettings {
        GSize RadioRectSize;
        float RadioLabelMargin = 0;
        std::int32_t RadioLabelFontSize = 0;
        float RadioLabelLetterSpacing = 0;
        ThemeFont RadioLabelFont;
        ColorStateList RadioLabelColorSettings;
        float RoundedCornerMultiplier = 0;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, RadioRectSize,
                         RadioLabelMargin, RadioLabelFontSize, RadioLabelLetterSpacing, RadioLabelFont,
                         RadioLabelColorSettings, RoundedCornerMultiplier, PanelPrefab)
    };
    struct EditorAnchorPanelSettings : RadioPairPanelSettings {};
    struct EditorSelectedPanelSettings : RadioPairPanelSettings {};
    struct EditorRadioButtonGroupEditPanelItemSettings : ListEditorItemSettings {
        ThemeSprite IconDefault;
        ThemeSprite IconSelected;
        float ItemValueHeightPx = 0;
        PVA_THEME_FIELDS(PVA_LIST_EDITOR_ITEM_FIELDS, IconDefault, IconSelected, ItemValueHeightPx)
    };
    struct EditorRadioButtonGroupEditPanelSettings : ListEditorPanelSettings {
        EditorRadioButtonGroupEditPanelItemSettings MenuItemSettings;
        PVA_THEME_FIELDS(PVA_LIST_EDITOR_PANEL_FIELDS, MenuItemSettings)
    };
    struct EditorOrientationPanelSettings : PanelFrameSettings {
        float HorizontalTabWidthPx = 0;
        float VerticalTabWidthPx = 0;
        float TabIconSize = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelColorSettings;
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelHeightPx, PanelMaxWidthPx, PanelBackground, ContentMargin, HorizontalTabWidthPx,
                         VerticalTabWidthPx, TabIconSize, LabelFontSize, LabelLetterSpacing, LabelFont,
                         LabelColorSettings, PanelPrefab)
    };
    struct EditorPresetsPanelSettings {
        float PanelMinHeightPx = 0;
        float PanelMaxHeightPx = 0;
        float PanelMaxWidthPx = 0;
        float PanelMinWidthPx = 0;
        engine::Color PanelBackground;
        engine::RectOffset ContentMargin;
        float MenuItemMinWidth = 0;
        float MenuItemMaxWidth = 0;
        float MenuItemMinHeight = 0;
        float MenuItemMaxHeight = 0;
        float MenuItemMaxCellSize = 0;
        float MenuItemSpacing = 0;
        float MenuItemHeaderSize = 0;
        float MenuItemFooterSize = 0;
        Core::Models::ControlGroup DefaultSelectedTab = Core::Models::ControlGroup::None;
        ThemeTemplate PanelPrefab;
        ThemeTemplate HintPrefab;
        PVA_THEME_FIELDS(PanelMinHeightPx, PanelMaxHeightPx, PanelMaxWidthPx, PanelMinWidthPx, PanelBackground,
                         ContentMargin, MenuItemMinWidth, MenuItemMaxWidth, MenuItemMinHeight, MenuItemMaxHeight,
                         MenuItemMaxCellSize, MenuItemSpacing, MenuItemHeaderSize, MenuItemFooterSize,
                         DefaultSelectedTab, PanelPrefab, HintPrefab)
    };
    struct SelectWidgetPanelSettings {
        ThemeTemplate PanelPrefab;
        ThemeTemplate ItemPrefab;
        PVA_THEME_FIELDS(PanelPrefab, ItemPrefab)
    };
    // A panel drawn with another panel's getters: only its template is its own.
    struct PanelTemplateSettings {
        ThemeTemplate PanelPrefab;
        PVA_THEME_FIELDS(PanelPrefab)
    };
    struct EditorSingPanelSettings : PanelTemplateSettings {};
    struct EditorStepPanelSettings : PanelTemplateSettings {};
    struct EditorTimeSpanPanelSettings : PanelTemplateSettings {};
    struct HintPanelSettings {
        ThemeTemplate HintView;
        PVA_THEME_FIELDS(HintView)
    };
    struct OtherSettings {
        ThemeTemplate ClipboardImagePlugPrefab;
        ThemeTemplate ClipboardTextPlugPrefab;
        PVA_THEME_FIELDS(ClipboardImagePlugPrefab, ClipboardTextPlugPrefab)
    };

    explicit PanelsUiSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~PanelsUiSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    DragHandlerSettings DragHandlerSetting;
    CurrentColorPaletteSettings CurrentColorPaletteSetting;
    ColorPaletteSettings ColorPaletteSetting;
    ColorPickerSettings ColorPickerSetting;
    ClipboardImagePickerSettings ClipboardImagePickerSetting;
    ClipboardTextPickerSettings ClipboardTextPickerSetting;
    DynamicPluginSelectorSettings DynamicPluginSelectorSetting;
    EditorSizePanelSettings EditorSizePanelSetting;
    EditorAlignmentPanelSettings EditorAlignmentPanelSetting;
    EditorWrappingPanelSettings EditorWrappingPanelSetting;
    EditorCloneablePanelSettings EditorCloneablePanelSetting;
    EditorHotkeyPanelSettings EditorHotkeyPanelSetting;
    EditorContextMenuPanelSettings EditorContextMenuPanelSetting;
    KeystrokePanelSettings KeystrokePanelSetting;
    EditorEnabledPanelSettings EditorEnabledPanelSetting;
    EditorAnchorPanelSettings EditorAnchorPanelSetting;
    EditorSelectedPanelSettings EditorSelectedPanelSetting;
    EditorRadioButtonGroupEditPanelSettings EditorRadioButtonGroupEditPanelSetting;
    EditorOrientationPanelSettings EditorOrientationPanelSetting;
    EditorPresetsPanelSettings EditorPresetsPanelSetting;
    EditorSingPanelSettings EditorSingPanelSetting;
    EditorStepPanelSettings EditorStepPanelSetting;
    // Held but not bound: reached only through the accessor, or (OtherSetting) not at all.
    SelectWidgetPanelSettings SelectWidgetPanelSetting;
    HintPanelSettings HintPanelSetting;
    EditorTimeSpanPanelSettings TimeSpanPanelSettings;
    OtherSettings OtherSetting;
    PVA_THEME_FIELDS(DragHandlerSetting, CurrentColorPaletteSetting, ColorPaletteSetting, ColorPickerSetting,
                     ClipboardImagePickerSetting, ClipboardTextPickerSetting, DynamicPluginSelectorSetting,
                     EditorSizePanelSetting, EditorAlignmentPanelSetting, EditorWrappingPanelSetting,
                     EditorCloneablePanelSetting, EditorHotkeyPanelSetting, EditorContextMenuPanelSetting,
                     KeystrokePanelSetting, EditorEnabledPanelSetting, EditorAnchorPanelSetting,
                     EditorSelectedPanelSetting, EditorRadioButtonGroupEditPanelSetting, EditorOrientationPanelSetting,
                     EditorPresetsPanelSetting, EditorSingPanelSetting, EditorStepPanelSetting, SelectWidgetPanelSetting,
                     HintPanelSetting, TimeSpanPanelSettings, OtherSetting)

private:
    std::unique_ptr<PanelsUiSettings> uiSettings_;
};

} // namespace PVA::GUI
