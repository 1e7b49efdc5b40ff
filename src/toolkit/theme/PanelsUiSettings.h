/*
 * Turns the attribute editor panels' authored records into values a view can use directly. Much of
 * the class is generated: a macro list names the simple getters with their types and expressions,
 * and the class expands it once, while lookups by panel type, mode or index are written out in the
 * source file. A call goes from the getter to a record, often through a short private helper, and
 * then through a ThemeRules conversion if the value is a length, margin or font size. Nothing is
 * cached or owned, so the records have to be alive at each call.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/Orientation.h"
#include "toolkit/theme/PanelsUiSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The getters the context-menu editor (P = ContextMenuEditor) and the radio-group editor
// (P = RadioButtonGroupEditor) share, over their record `rec`.
#define PVA_PANELS_LIST_EDITOR_GETTERS(GET, STATE, P, rec)                                                             \
    GET(float, Get##P##PanelHeight, R::Px(rec.PanelDefaultHeightPx))                                                   \
    GET(float, Get##P##PanelMaximumHeight, R::Px(rec.PanelMaximumHeightPx))                                            \
    GET(engine::Color, Get##P##PanelColor, rec.PanelBackground)                                                        \
    GET(engine::RectOffset, Get##P##PanelScrollMargin, R::Margin(rec.ScrollMargin))                                    \
    GET(engine::RectOffset, Get##P##PanelAddNewItemMargin, R::Margin(rec.AddItemButtonMargin))                         \
    GET(float, Get##P##PanelAddNewItemHeight, R::Px(rec.AddItemButtonHeightPx))                                        \
    GET(std::int32_t, Get##P##PanelAddItemFontSize, R::Font(rec.AddItemButtonFontSize))                                \
    GET(ThemeFont, Get##P##PanelAddItemFont, rec.AddItemButtonFont)                                                    \
    GET(float, Get##P##PanelAddItemLetterSpacing, R::Px(rec.AddItemButtonLetterSpacing))                               \
    GET(const std::string&, Get##P##PanelAddItemText, rec.AddItemButtonText)                                           \
    STATE(engine::Color, Get##P##PanelAddItemColor, R::LabelColor(rec.AddItemButtonFontSettings, state))               \
    GET(std::int32_t, Get##P##PanelMinItemsCount, rec.MinMenuItemsCount)                                               \
    GET(std::int32_t, Get##P##PanelMaxItemsCount, rec.MaxMenuItemsCount)                                               \
    GET(ThemeTemplate, Get##P##PanelItemPrefab, rec.MenuItemSettings.Prefab)                                           \
    GET(float, Get##P##PanelItemHeight, R::Px(rec.MenuItemSettings.HeightPx))                                          \
    GET(float, Get##P##PanelItemDelimiterHeight, R::Px(rec.MenuItemSettings.DelimiterHeightPx))                        \
    GET(engine::Color, Get##P##PanelItemBackgroundColor, rec.MenuItemSettings.BackgroundColor)                         \
    GET(float, Get##P##PanelItemLabelHeight, R::Px(rec.MenuItemSettings.NameLabelHeightPx))                            \
    GET(engine::RectOffset, Get##P##PanelItemLabelMargin, R::Margin(rec.MenuItemSettings.NameLabelMargin))             \
    GET(engine::RectOffset, Get##P##PanelItemInputMargin, R::Margin(rec.MenuItemSettings.NameInputMargin))             \
    GET(float, Get##P##PanelItemInputLabelMarginLeft, R::Px(rec.MenuItemSettings.NameInputMarginLeft))                 \
    GET(engine::Color, Get##P##PanelItemInputBackgroundColor, rec.MenuItemSettings.NameInputBackgroundColor)           \
    GET(std::int32_t, Get##P##PanelItemLabelFontSize, R::Font(rec.MenuItemSettings.NameLabelFontSize))                 \
    GET(ThemeFont, Get##P##PanelItemLabelFont, rec.MenuItemSettings.NameLabelFont)                                     \
    GET(float, Get##P##PanelItemLabelLetterSpacing, R::Px(rec.MenuItemSettings.NameLabelLetterSpacing))                \
    STATE(engine::Color, Get##P##PanelItemLabelColor, R::LabelColor(rec.MenuItemSettings.NameLabelFontSettings, state)) \
    GET(engine::Vector2, Get##P##PanelItemIconSize, R::SquareVec(rec.MenuItemSettings.IconsSizePx))                    \
    GET(engine::Vector2, Get##P##PanelItemPullerObjectSize, R::Vec(rec.MenuItemSettings.PullerObjectSize))             \
    GET(engine::Vector2, Get##P##PanelItemPullerIconSize, R::Vec(rec.MenuItemSettings.PullerIconSize))                 \
    GET(float, Get##P##PanelItemIconMarginLeft, R::Px(rec.MenuItemSettings.ItemIconMarginLeft))                        \
    GET(float, Get##P##PanelItemDeleteIconMarginRight, R::Px(rec.MenuItemSettings.DeleteIconMarginRight))

// The getters the anchor (P = Anchor) and the selected (P = Selected) panels share.
#define PVA_PANELS_RADIO_PAIR_GETTERS(GET, STATE, P, rec)                                                              \
    GET(float, Get##P##EditorPanelHeight, R::Px(rec.PanelHeightPx))                                                    \
    GET(engine::Color, Get##P##EditorPanelColor, rec.PanelBackground)                                                  \
    GET(engine::RectOffset, Get##P##EditorPanelContentMargin, R::Margin(rec.ContentMargin))                            \
    GET(Core::Models::GSize, Get##P##EditorPanelRadioGroupSize, R::Size(rec.RadioRectSize))                            \
    GET(float, Get##P##EditorPanelRadioLabelMargin, R::Px(rec.RadioLabelMargin))                                       \
    GET(std::int32_t, Get##P##EditorPanelRadioLabelFontSize, R::Font(rec.RadioLabelFontSize))                          \
    GET(ThemeFont, Get##P##EditorPanelRadioLabelFont, rec.RadioLabelFont)                                              \
    GET(float, Get##P##EditorPanelRadioLabelLetterSpacing, R::Px(rec.RadioLabelLetterSpacing))                         \
    STATE(engine::Color, Get##P##EditorPanelRadioLabelColor, R::LabelColor(rec.RadioLabelColorSettings, state))

// Each entry gives a return type, a method name and the expression to return. STATE expressions
// may use the name state, which the supplied macro has to declare as the parameter. Parentheses
// protect the comma in a call such as R::LabelColor(..., state), but a bare comma in a type would
// split the entry into too many arguments. Every line except the last ends in a backslash, and
// lines are joined before comments are stripped, so comments inside must use the block form: a //
// comment would swallow the entries after it. Percentages, colours and counts skip conversion.
#define PVA_PANELS_UI_SETTINGS_GETTERS(GET, STATE)                                                                     \
    GET(Core::Models::GSize, GetDragHandleSize, R::Size(_dragHandlerSetting.HandleSize))                               \
    GET(engine::RectOffset, GetDragHandlePadding, R::Margin(_dragHandlerSetting.Padding))                              \
    GET(Core::Models::GSize, GetDragHandleDotsSize, R::Size(_dragHandlerSetting.DotsSize))                             \
    GET(engine::Vector2, GetDragHandleDotsSpacing, R::Vec(_dragHandlerSetting.DotsSpacing))                            \
    GET(engine::Color, GetDragHandleDotsColor, _dragHandlerSetting.DotsColor)                                          \
    GET(ThemeTemplate, GetListableHintView, _hintPanelSettings.HintView)                                               \
    GET(ThemeTemplate, GetSelectWidgetPanelItemPrefab, _selectWidgetPanelSettings.ItemPrefab)                          \
    PVA_PANELS_LIST_EDITOR_GETTERS(GET, STATE, ContextMenuEditor, _editorContextMenuPanelSettings)                     \
    GET(std::int32_t, GetContextMenuEditorPanelDefaultItemsCount, _editorContextMenuPanelSettings.DefaultMenuItemsCount) \
    GET(float, GetContextMenuEditorPanelPluginSelectorCustomHeight,                                                    \
        R::Px(_editorContextMenuPanelSettings.PluginSelectorCustomHeight))                                             \
    GET(engine::RectOffset, GetContextMenuEditorPanelPluginSelectorCustomContentPadding,                               \
        R::Margin(_editorContextMenuPanelSettings.PluginSelectorCustomContentPadding))                                 \
    GET(float, GetContextMenuEditorPanelItemExpandIconMarginRight,                                                     \
        R::Px(_editorContextMenuPanelSettings.MenuItemSettings.ExpandIconMarginRight))                                 \
    PVA_PANELS_LIST_EDITOR_GETTERS(GET, STATE, RadioButtonGroupEditor, _editorRadioButtonGroupEditPanelSettings)       \
    GET(float, GetRadioButtonGroupPanelItemValueCustonHeight,                                                          \
        R::Px(_editorRadioButtonGroupEditPanelSettings.MenuItemSettings.ItemValueHeightPx))                            \
    /* Colour palette, current palette, colour picker and image tint. */                                              \
    GET(engine::Color, GetPaletteBackgroundColor, _colorPaletteSetting.PanelBackground)                                \
    GET(float, GetColorPalettePanelHeight, R::Px(_colorPaletteSetting.PanelHeightPx))                                  \
    GET(engine::RectOffset, GetColorPanelScrollMargin, R::Margin(_colorPaletteSetting.ScrollMargin))                   \
    GET(Core::Models::GSize, GetPaletteColorItemSize, R::Size(PaletteItem().ColorItemSize))                            \
    GET(engine::Vector2, GetPaletteColorItemSpacing, R::Vec(_colorPaletteSetting.ColorGridSpacing))                    \
    GET(const std::vector<engine::Color>&, GetPaletteColors, _colorPaletteSetting.Colors)                              \
    GET(std::int32_t, GetPaletteColorsCount, static_cast<std::int32_t>(_colorPaletteSetting.Colors.size()))            \
    GET(const std::vector<engine::Color>&, GetTintPaletteColors, _colorPaletteSetting.TintColors)                      \
    GET(std::int32_t, GetTintPaletteColorsCount, static_cast<std::int32_t>(_colorPaletteSetting.TintColors.size()))    \
    GET(std::vector<engine::Color>, GetCurrentPaletteColors, CurrentPaletteColors())                                   \
    GET(float, GetPaletteItemBackgroundCornerMultiplier, R::Corner(PaletteItem().BackgroundRoundedCornerMultiplier))   \
    GET(float, GetPaletteItemColorCornerMultiplier, R::Corner(PaletteItem().ColorRoundedCornerMultiplier))             \
    GET(engine::Color, GetPaletteItemSelectedColor, PaletteItem().SelectedBorderColor)                                 \
    GET(engine::RectOffset, GetPaletteItemForegroundMargin, R::Margin(PaletteItem().SelectedForegroundMargin))         \
    GET(engine::RectOffset, GetPaletteItemColorMargin, R::Margin(PaletteItem().ColorMargin))                           \
    GET(engine::Color, GetPickerBackgroundColor, _colorPickerSetting.PanelBackground)                                  \
    GET(float, GetColorPickerPanelHeight, R::Px(_colorPickerSetting.PanelHeightPx))                                    \
    GET(float, GetImageColorPanelHeight, R::Px(_colorPaletteSetting.ImagePanelHeightPx))                               \
    GET(engine::Vector2, GetImageColorResetTabSize, R::SquareVec(_colorPaletteSetting.ImagePanelResetTabSizePx))       \
    GET(engine::Vector2, GetImageColorResetTabIconSize, R::SquareVec(_colorPaletteSetting.ImagePanelResetTabIconSizePx)) \
    /* Clipboard image and text pickers. */                                                                           \
    GET(engine::Color, GetClipboardImagePanelColor, _clipboardImageSetting.PanelBackground)                            \
    GET(float, GetClipboardImagePanelHeight, R::Px(_clipboardImageSetting.PanelHeightPx))                              \
    GET(engine::RectOffset, GetClipboardImagePanelScrollMargin, R::Margin(_clipboardImageSetting.ScrollMargin))        \
    GET(Core::Models::GSize, GetClipboardImageItemSize, R::Size(ImageItem().ImageItemSize))                            \
    GET(engine::Vector2, GetClipboardImageItemSpacing, R::Vec(_clipboardImageSetting.ImageGridSpacing))                \
    GET(engine::Color, GetClipboardImageItemSelectedColor, ImageItem().SelectedBorderColor)                            \
    GET(engine::RectOffset, GetClipboardImageItemForegroundMargin, R::Margin(ImageItem().SelectedForegroundMargin))    \
    GET(engine::RectOffset, GetClipboardImageItemColorMargin, R::Margin(ImageItem().ImageMargin))                      \
    GET(engine::Color, GetClipboardImageItemForegroundColor, ImageItem().ForegroundColor)                              \
    GET(engine::Color, GetClipboardTextPanelColor, _clipboardTextSetting.PanelBackground)                              \
    GET(float, GetClipboardTextPanelHeight, R::Px(_clipboardTextSetting.PanelHeightPx))                                \
    GET(engine::RectOffset, GetClipboardTextPanelScrollMargin, R::Margin(_clipboardTextSetting.ScrollMargin))          \
    GET(Core::Models::GSize, GetClipboardTextItemSize, R::Size(TextItem().TextItemSize))                               \
    GET(engine::Vector2, GetClipboardTextItemSpacing, R::Vec(_clipboardTextSetting.TextGridSpacing))                   \
    GET(engine::Color, GetClipboardTextItemSelectedColor, TextItem().SelectedBorderColor)                              \
    GET(engine::RectOffset, GetClipboardTextItemForegroundMargin, R::Margin(TextItem().SelectedForegroundMargin))      \
    GET(engine::RectOffset, GetClipboardTextLabelItemMargin, R::Margin(TextItem().TextMargin))                         \
    GET(engine::Color, GetClipboardTextItemForegroundColor, TextItem().ForegroundColor)                                \
    GET(std::int32_t, GetClipboardTextItemFontSize, R::Font(TextItem().TextFontSize))                                  \
    GET(float, GetClipboardTextItemLetterSpacing, R::Px(TextItem().TextLetterSpacing))                                 \
    GET(ThemeFont, GetClipboardTextItemFont, TextItem().TextFont)                                                      \
    STATE(engine::Color, GetClipboardTextItemFontColor, R::LabelColor(TextItem().TextColorSettings, state))            \
    /* Keystroke and open-on-PC panels. */                                                                            \
    GET(engine::Color, GetKeystrokePanelColor, _keystrokePanelSettings.PanelBackground)                                \
    GET(float, GetKeystrokePanelHeight, R::Px(_keystrokePanelSettings.PanelHeightPx))                                  \
    GET(float, GetOpenOnPcPanelHeight, R::Px(_keystrokePanelSettings.OpenOnPcPanelHeightPx))                           \
    GET(float, GetKeystrokePanelBackgroundCornerRadiusMultiplier,                                                      \
        R::Corner(_keystrokePanelSettings.BackgroundRoundedCornerMultiplier))                                          \
    GET(float, GetKeystrokePanelScrollYPos, R::Px(_keystrokePanelSettings.ScrollYPos))                                 \
    GET(float, GetKeystrokePanelScrollHeight, R::Px(_keystrokePanelSettings.ScrollHeight))                             \
    GET(float, GetKeystrokePanelScrollMarginLeft, R::Px(_keystrokePanelSettings.ScrollMarginLeft))                     \
    GET(engine::RectOffset, GetKeystrokeScrollBarMargin, R::Margin(_keystrokePanelSettings.ScrollBarMarginRight))      \
    GET(engine::Vector2, GetKeystrokePanelItemSpacing, R::Vec(_keystrokePanelSettings.ContentGridSpacing))             \
    GET(engine::Vector2, GetKeystrokePanelClearButtonSize, R::Vec(_keystrokePanelSettings.ClearBtnSize))               \
    GET(engine::Vector2, GetKeystrokePanelAcceptButtonSize, R::Vec(_keystrokePanelSettings.AcceptBtnSize))             \
    GET(engine::Vector2, GetKeystrokePanelClearButtonPosition, R::Vec(_keystrokePanelSettings.CancelBtnPosition))      \
    GET(engine::Vector2, GetKeystrokePanelAcceptButtonPosition, R::Vec(_keystrokePanelSettings.AcceptBtnPosition))     \
    GET(engine::Vector2, GetOpenOnPcPanelAcceptButtonPosition,                                                         \
        R::Vec(_keystrokePanelSettings.OpenOnPcAcceptBtnPosition))                                                     \
    STATE(engine::Color, GetAcceptBtnIconColor,                                                                        \
          state == InteractableComponentStateType::Enabled ? _keystrokePanelSettings.AcceptBtnEnabledColor             \
                                                            : R::GlobalIconColor(state))                               \
    GET(float, GetKeystrokePanelInputMarginTop, R::Px(_keystrokePanelSettings.InputMarginTop))                         \
    GET(float, GetKeystrokePanelInputMarginBottom, R::Px(_keystrokePanelSettings.InputMarginBottom))                   \
    GET(float, GetKeystrokePanelInputMarginLeft, R::Px(_keystrokePanelSettings.InputMarginLeft))                       \
    GET(float, GetKeystrokePanelInputMarginRight, R::Px(_keystrokePanelSettings.InputMarginRight))                     \
    GET(engine::RectOffset, GetKeystrokePanelInputLabelMargin, R::Margin(_keystrokePanelSettings.InputLabelMarginRight)) \
    GET(float, GetKeystrokePaneInputlScrollWidth, R::Px(_keystrokePanelSettings.InputScrollWidth))                     \
    GET(float, GetOpenOnPcPanelInputHeight, R::Px(_keystrokePanelSettings.OpenOnPcInputHeightPx))                     \
    GET(std::int32_t, GetKeystrokePanelInputFontSize, R::Font(_keystrokePanelSettings.InputFontSize))                  \
    GET(ThemeFont, GetKeystrokePanelInputFont, _keystrokePanelSettings.InputFont)                                      \
    GET(ThemeFont, GetKeystrokePanelInputRichFont, _keystrokePanelSettings.RichInputFont)                              \
    GET(float, GetKeystrokePanelInputLetterSpacing, R::Px(_keystrokePanelSettings.InputLetterSpacing))                 \
    STATE(engine::Color, GetKeystrokePanelInputColor, R::LabelColor(_keystrokePanelSettings.InputFontSettings, state)) \
    GET(Core::Models::GSize, GetKeystrokePanelItemSize, R::Size(KeystrokeItem().ItemSize))                             \
    GET(engine::Color, GetKeystrokePanelItemSelectedColor, KeystrokeItem().SelectedBorderColor)                        \
    GET(engine::Color, GetKeystrokePanelItemForegroundColor, KeystrokeItem().ForegroundColor)                          \
    GET(engine::Color, GeOpenOnPcPanelItemForegroundColor, KeystrokeItem().OpenOnPcSelectedBorderColor)                \
    GET(engine::RectOffset, GetKeystrokePanelItemForegroundMargin, R::Margin(KeystrokeItem().SelectedForegroundMargin)) \
    GET(engine::Vector2, GetKeystrokePanelItemLabelSize, R::Vec(KeystrokeItem().LabelRectSize))                        \
    GET(std::int32_t, GetKeystrokePanelItemLabelFontSize, R::Font(KeystrokeItem().TextFontSize))                       \
    GET(ThemeFont, GetKeystrokePanelItemLabelFont, KeystrokeItem().TextFont)                                           \
    GET(float, GetKeystrokePanelItemLabelLetterSpacing, R::Px(KeystrokeItem().TextLetterSpacing))                      \
    STATE(engine::Color, GetKeystrokePanelItemLabelColor, R::LabelColor(KeystrokeItem().TextColorSettings, state))     \
    /* Hotkey panel. */                                                                                               \
    GET(float, GetHotkeyEditorPanelHeight, R::Px(_editorHotkeyPanelSettings.PanelHeightPx))                            \
    GET(engine::RectOffset, GetHotkeyEditorPanelContentMargin, R::Margin(_editorHotkeyPanelSettings.ContentMargin))    \
    GET(float, GetHotkeyEditorPanelInputHeight, R::Px(_editorHotkeyPanelSettings.InputHeightPx))                       \
    GET(float, GetHotkeyEditorPanelInputMarginTop, R::Px(_editorHotkeyPanelSettings.InputMarginTop))                   \
    GET(float, GetHotkeyEditorPanelInputMarginLeft, R::Px(_editorHotkeyPanelSettings.InputMarginLeft))                 \
    GET(float, GetHotkeyEditorPanelInputMarginRight, R::Px(_editorHotkeyPanelSettings.InputMarginRight))               \
    GET(std::int32_t, GetHotkeyEditorPanelInputFontSize, R::Font(_editorHotkeyPanelSettings.InputFontSize))            \
    GET(ThemeFont, GetHotkeyEditorPanelInputFont, _editorHotkeyPanelSettings.InputFont)                                \
    GET(float, GetHotkeyEditorPanelInputLetterSpacing, R::Px(_editorHotkeyPanelSettings.InputLetterSpacing))           \
    STATE(engine::Color, GetHotkeyEditorPanelInputColor, R::LabelColor(_editorHotkeyPanelSettings.InputFontSettings, state)) \
    /* Size panel. */                                                                                                 \
    GET(engine::Color, GetSizeEditorPanelColor, Size().PanelBackground)                                                \
    GET(float, GetSizeEditorPanelHeight, R::Px(Size().PanelHeightPx))                                                  \
    GET(engine::RectOffset, GetSizeEditorPanelContentMargin, R::Margin(Size().ContentMargin))                          \
    GET(float, GetSizeEditorPaneContentHorizontalMarginPercent, Size().ContentHorizontalMarginPercent)                 \
    GET(float, GetSizeEditorTabSize, R::Px(Size().TabSize))                                                            \
    GET(float, GetSizeEditorTabIconSize, R::Px(Size().TabIconSize))                                                    \
    GET(float, GetSizeEditorPanelTabIconMarginTop, R::Px(Size().TabIconMarginTop))                                     \
    GET(float, GetSizeEditorPanelTabLabelMarginBot, R::Px(Size().TabLabelMarginBot))                                   \
    GET(ThemeSprite, GetSizeEditorPanelResetIcon, Size().ResetTabIcon)                                                 \
    GET(std::int32_t, GetSizeEditorPanelTabsFontSize, R::Font(Size().SecondaryTabsFontSize))                           \
    GET(ThemeFont, GetSizeEditorPanelTabsFont, Size().SecondaryTabsLabelFont)                                          \
    GET(float, GetSizeEditorPanelTabsLetterSpacing, R::Px(Size().SecondaryTabsLabelLetterSpacing))                     \
    STATE(engine::Color, GetSizeEditorPanelTabsLabelColor, R::LabelColor(Size().SecondaryTabsLabelSettings, state))    \
    GET(std::int32_t, GetSizeEditorPanelValueFieldFontSize, R::Font(Size().InteractivePanelFontSize))                  \
    GET(ThemeFont, GetSizeEditorPanelValueFieldFont, Size().InteractivePanelLabelFont)                                 \
    GET(float, GetSizeEditorPanelValueFieldLetterSpacing, R::Px(Size().InteractivePanelLabelLetterSpacing))            \
    STATE(engine::Color, GetSizeEditorPanelValueFieldLabelColor,                                                       \
          R::LabelColor(Size().InteractivePanelLabelSettings, state))                                                  \
    GET(Core::Models::GSize, GetSizeEditorInteractiveButtonsSize, R::Size(Size().InteractivePanelButtonsSize))         \
    GET(Core::Models::GSize, GetSizeEditorInteractiveButtonsIconSize, R::Size(Size().InteractivePanelButtonsIconSize)) \
    GET(engine::Color, GetSizeEditorInteractivePanelColor, Size().InteractivePanelColor)                               \
    GET(engine::Color, GetSizeEditorInteractivePanelButtonsColor, Size().InteractivePanelButtonsColor)                 \
    GET(ThemeSprite, GetSizeEditorInteractivePanelMinusIcon, Size().InteractivePanelMinusIcon)                        \
    GET(ThemeSprite, GetSizeEditorInteractivePanelPlusIcon, Size().InteractivePanelPlusIcon)                          \
    GET(float, GetSizeEditorPanelRoundedCornerMultiplier, R::Corner(Size().RoundedCornerMultiplier))                   \
    /* Alignment panel. */                                                                                            \
    GET(float, GetAlignmentEditorPanelHeight, R::Px(Align().PanelHeightPx))                                            \
    GET(engine::Color, GetAlignEditorPanelColor, Align().PanelBackground)                                              \
    GET(engine::RectOffset, GetAlignEditorPanelContentMargin, R::Margin(Align().ContentMargin))                        \
    GET(float, GetAlignEditorPanelGroupWidth, R::Px(Align().GroupWidth))                                               \
    GET(float, GetAlignEditorPanelGroupCenterMarginPercent, Align().GroupCenterMarginPercent)                          \
    GET(float, GetAlignEditorPanelGroupItemSpacing, R::Px(Align().GroupItemSpacing))                                   \
    GET(engine::Vector2, GetAlignEditorPanelGroupItemSize, R::Vec(Align().GroupItemSize))                              \
    GET(engine::Vector2, GetAlignEditorPanelGroupItemIconSize, R::Vec(Align().GroupItemIconSize))                      \
    /* A chosen tile is filled with the accent: its icon takes the panel's dark colour. */                         \
    STATE(engine::Color, GetAlignEditorPanelGroupItemIconColor,                                                        \
          IsSelected(state) ? Align().PanelBackground : Align().GroupItemIconColor)                                    \
    STATE(engine::Color, GetAlignEditorPanelGroupItemIconBackgroundColor,                                              \
          IsSelected(state) ? Align().PanelBackground : Align().GroupItemBackgroundColor)                              \
    STATE(engine::Color, GetAlignEditorPanelGroupItemIconSelectedBackgroundColor,                                      \
          IsSelected(state) ? Align().GroupItemSelectedBackgroundColor : Align().GroupItemBackgroundColor)             \
    GET(float, GetAlignEditorPanelRoundedCornerMultiplier, R::Corner(Align().RoundedCornerMultiplier))                 \
    /* Wrapping panel. */                                                                                             \
    GET(float, GetWrappingEditorPanelHeight, R::Px(Wrap().PanelHeightPx))                                              \
    GET(engine::Color, GetWrapEditorPanelColor, Wrap().PanelBackground)                                                \
    GET(engine::RectOffset, GetWrapEditorPanelContentMargin, R::Margin(Wrap().ContentMargin))                          \
    GET(float, GetWrapEditorPanelContentWidth, R::Px(Wrap().ContextWidthPx))                                           \
    GET(float, GetWrapEditorPanelGroupItemSpacing, R::Px(Wrap().ContentSpacing))                                       \
    GET(Core::Models::GSize, GetWrapEditorTabSize, R::Square(Wrap().TabSize))                                          \
    GET(Core::Models::GSize, GetWrapEditorTabIconSize, R::Square(Wrap().TabIconSize))                                  \
    GET(float, GetWrapEditorPanelTabIconMarginTop, R::Px(Wrap().TabIconMarginTop))                                     \
    GET(float, GetWrapEditorPanelTabLabelMarginBot, R::Px(Wrap().TabLabelMarginBot))                                   \
    STATE(engine::Color, GetWrapEditorPanelGroupItemIconColor,                                                         \
          IsSelected(state) ? Wrap().PanelBackground : R::GlobalIconColor(state))                                      \
    STATE(engine::Color, GetWrapEditorPanelGroupItemIconBackgroundColor,                                               \
          IsSelected(state) ? Wrap().PanelBackground : Wrap().TabBackgroundColor)                                      \
    STATE(engine::Color, GetWrapEditorPanelGroupItemIconSelectedBackgroundColor,                                       \
          IsSelected(state) ? Wrap().TabSelectedBackgroundColor : Wrap().TabBackgroundColor)                           \
    GET(float, GetWrapEditorPanelRoundedCornerMultiplier, R::Corner(Wrap().RoundedCornerMultiplier))                   \
    /* Cloneable panel. */                                                                                            \
    GET(float, GetCloneableEditorPanelHeight, R::Px(Clone().PanelHeightPx))                                            \
    GET(engine::Color, GetCloneableEditorPanelColor, Clone().PanelBackground)                                          \
    GET(engine::RectOffset, GetCloneableEditorPanelContentMargin, R::Margin(Clone().ContentMargin))                    \
    GET(float, GetCloneableEditorPaneContentHorizontalMarginPercent, Clone().ContentHorizontalMarginPercent)           \
    GET(Core::Models::GSize, GetCloneableEditorPanelRadioGroupSize, R::Size(Clone().RadioRectSize))                    \
    GET(float, GetCloneableEditorPanelRadioLabelMarginLeft, R::Px(Clone().RadioLabelMarginLeft))                       \
    GET(float, GetCloneableEditorPanelRadioLabelWidth, R::Px(Clone().RadioLabelWidth))                                 \
    GET(std::int32_t, GetCloneableEditorPanelRadioLabelFontSize, R::Font(Clone().RadioLabelFontSize))                  \
    GET(ThemeFont, GetCloneableEditorPanelRadioLabelFont, Clone().RadioLabelFont)                                      \
    GET(float, GetCloneableEditorPanelRadioLabelLetterSpacing, R::Px(Clone().RadioLabelLetterSpacing))                 \
    STATE(engine::Color, GetCloneableEditorPanelRadioLabelColor, R::LabelColor(Clone().RadioLabelColorSettings, state)) \
    GET(Core::Models::GSize, GetCloneableEditorPanelInfoIconSize, R::Size(Clone().InfoIconSize))                       \
    GET(float, GetCloneableEditorPanelGroupItemSpacing, R::Px(Clone().GroupItemSpacing))                               \
    GET(engine::Vector2, GetCloneableEditorPanelGroupItemSize, R::Vec(Clone().GroupItemSize))                          \
    GET(engine::Vector2, GetCloneableEditorPanelGroupItemIconSize, R::Vec(Clone().GroupItemIconSize))                  \
    GET(ThemeSprite, GetCloneableEditorPanelGroupVerticalItemIcon, Clone().VerticalIconSprite)                         \
    GET(ThemeSprite, GetCloneableEditorPanelGroupHorizontalItemIcon, Clone().HorizontalIconSprite)                     \
    STATE(engine::Color, GetCloneableEditorPanelGroupItemIconColor,                                                    \
          state == InteractableComponentStateType::Disabled ? R::GlobalIconColor(state)                                \
          : IsSelected(state)                               ? Clone().PanelBackground                                  \
                                                            : Clone().GroupItemIconColor)                              \
    STATE(engine::Color, GetCloneableEditorPanelGroupItemIconBackgroundColor, Clone().GroupItemBackgroundColor)        \
    STATE(engine::Color, GetCloneableEditorPanelGroupItemIconSelectedBackgroundColor,                                  \
          IsSelected(state) ? Clone().GroupItemSelectedBackgroundColor : Clone().GroupItemBackgroundColor)             \
    GET(float, GetCloneableEditorPanelRoundedCornerMultiplier, R::Corner(Clone().RoundedCornerMultiplier))             \
    /* Orientation panel. */                                                                                          \
    GET(float, GetOrientationEditorPanelHeight, R::Px(_editorOrientationPanelSettings.PanelHeightPx))                  \
    GET(engine::Color, GetOrientationEditorPanelColor, _editorOrientationPanelSettings.PanelBackground)                \
    GET(engine::RectOffset, GetOrientationEditorPanelContentMargin,                                                    \
        R::Margin(_editorOrientationPanelSettings.ContentMargin))                                                      \
    GET(float, GetOrientationEditorTabIconSize, R::Px(_editorOrientationPanelSettings.TabIconSize))                    \
    GET(std::int32_t, GetOrientationEditorPanelTabLabelFontSize, R::Font(_editorOrientationPanelSettings.LabelFontSize)) \
    GET(ThemeFont, GetOrientationEditorPanelTabLabelFont, _editorOrientationPanelSettings.LabelFont)                   \
    GET(float, GetOrientationEditorPanelTabLetterSpacing, R::Px(_editorOrientationPanelSettings.LabelLetterSpacing))   \
    STATE(engine::Color, GetOrientationEditorPanelTabLabelColor,                                                       \
          R::LabelColor(_editorOrientationPanelSettings.LabelColorSettings, state))                                    \
    /* Enabled panel. */                                                                                              \
    GET(float, GetEnabledEditorPanelHeight, R::Px(Enabled().PanelHeightPx))                                            \
    GET(engine::Color, GetEnabledEditorPanelColor, Enabled().PanelBackground)                                          \
    GET(engine::RectOffset, GetEnabledEditorPanelContentMargin, R::Margin(Enabled().ContentMargin))                    \
    GET(float, GetEnabledEditorPanelTabWidth, R::Px(Enabled().TabWidthPx))                                             \
    GET(float, GetEnabledEditorTabIconSize, R::Px(Enabled().TabIconSize))                                              \
    GET(float, GetEnabledEditorTabLabelWidth, R::Px(Enabled().TabLabelWidth))                                          \
    GET(float, GetEnabledEditorTabLabelXPos, R::Px(Enabled().TabLabelXPos))                                            \
    GET(float, GetEnabledEditorPanelDisabledTabXPos, R::Px(Enabled().DisableTabXPos))                                  \
    GET(float, GetEnabledEditorInfoButtonSize, R::Px(Enabled().InfoButtonSize))                                        \
    GET(std::int32_t, GetEnabledEditorPanelTabLabelFontSize, R::Font(Enabled().LabelFontSize))                         \
    GET(ThemeFont, GetEnabledEditorPanelTabLabelFont, Enabled().LabelFont)                                             \
    GET(float, GetEnabledEditorPanelTabLetterSpacing, R::Px(Enabled().LabelLetterSpacing))                             \
    STATE(engine::Color, GetEnabledEditorPanelTabLabelColor, R::LabelColor(Enabled().LabelColorSettings, state))       \
    PVA_PANELS_RADIO_PAIR_GETTERS(GET, STATE, Anchor, _editorAnchorPanelSettings)                                      \
    PVA_PANELS_RADIO_PAIR_GETTERS(GET, STATE, Selected, _editorSelectedPanelSettings)                                  \
    /* Presets panel. */                                                                                              \
    GET(engine::Color, GetPresetsPanelColor, Presets().PanelBackground)                                                \
    GET(float, GetPresetsPanelHeight, R::Px(Presets().PanelMaxHeightPx))                                               \
    GET(float, GetPresetsPanelMinHeight, R::Px(Presets().PanelMinHeightPx))                                            \
    GET(float, GetPresetsPanelMinWidth, R::Px(Presets().PanelMinWidthPx))                                              \
    GET(float, GetPresetsPanelMaxWidth, R::Px(Presets().PanelMaxWidthPx))                                              \
    GET(engine::RectOffset, GetPresetsPanelContentMargin, R::Margin(Presets().ContentMargin))                          \
    GET(float, GetPresetsPanelMenuItemMinWidth, R::Px(Presets().MenuItemMinWidth))                                     \
    GET(float, GetPresetsPanelMenuItemMaxWidth, R::Px(Presets().MenuItemMaxWidth))                                     \
    GET(float, GetPresetsPanelMenuItemMinHeight, R::Px(Presets().MenuItemMinHeight))                                   \
    GET(float, GetPresetsPanelMenuItemMaxHeight, R::Px(Presets().MenuItemMaxHeight))                                   \
    GET(float, GetPresetsPanelMenuItemMaxCellSize, R::Px(Presets().MenuItemMaxCellSize))                               \
    GET(float, GetPresetPanelMenuItemSpacing, R::Px(Presets().MenuItemSpacing))                                        \
    GET(float, GetPresetsPanelMenuItemHeaderSize, R::Px(Presets().MenuItemHeaderSize))                                 \
    GET(float, GetPresetsPanelMenuItemFooterSize, R::Px(Presets().MenuItemFooterSize))

// The attribute editor panels' theme accessor: sizes, margins, fonts, icons, templates, counts,
// texts and state colours of every panel, converted for the device.
class PanelsUiSettings : public Core::Controllers::Singleton<PanelsUiSettings> {
public:
    using Installer = PanelsUiSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    PanelsUiSettings(const Installer::DragHandlerSettings& dragHandlerSetting,
                     const Installer::CurrentColorPaletteSettings& currentColorPaletteSetting,
                     const Installer::ColorPaletteSettings& colorPaletteSetting,
                     const Installer::ColorPickerSettings& colorPickerSetting,
                     const Installer::ClipboardImagePickerSettings& clipboardImageSetting,
                     const Installer::ClipboardTextPickerSettings& clipboardTextSetting,
                     const Installer::DynamicPluginSelectorSettings& pluginSelectorSetting,
                     const Installer::EditorSizePanelSettings& editorSizePanelSettings,
                     const Installer::EditorAlignmentPanelSettings& editorAlignPanelSettings,
                     const Installer::EditorWrappingPanelSettings& editorWrapPanelSettings,
                     const Installer::EditorCloneablePanelSettings& editorCloneablePanelSettings,
                     const Installer::EditorHotkeyPanelSettings& editorHotkeyPanelSettings,
                     const Installer::EditorContextMenuPanelSettings& editorContextMenuPanelSettings,
                     const Installer::KeystrokePanelSettings& keystrokePanelSettings,
                     const Installer::EditorEnabledPanelSettings& editorEnabledPanelSettings,
                     const Installer::EditorAnchorPanelSettings& editorAnchorPanelSettings,
                     const Installer::EditorSelectedPanelSettings& editorSelectedPanelSettings,
                     const Installer::EditorRadioButtonGroupEditPanelSettings& editorRadioButtonGroupEditPanelSettings,
                     const Installer::EditorOrientationPanelSettings& editorOrientationPanelSettings,
                     const Installer::EditorPresetsPanelSettings& editorPresetsPanelSettings,
                     const Installer::SelectWidgetPanelSettings& selectWidgetPanelSettings,
                     const Installer::EditorSingPanelSettings& editorSingPanelSettings,
                     const Installer::EditorStepPanelSettings& editorStepPanelSettings,
                     const Installer::HintPanelSettings& hintPanelSettings,
                     const Installer::EditorTimeSpanPanelSettings& timeSpanPanelSettings);

    // Expands the whole list into member functions of this class. The entries carry no semicolons,
    // so the two supplied macros must yield complete members by themselves. The expressions use
    // private helpers and fields declared further down. Names in the shared lists are pasted from
    // a prefix: Get##P##PanelHeight gives GetContextMenuEditorPanelHeight for ContextMenuEditor
    // and GetRadioButtonGroupEditorPanelHeight for RadioButtonGroupEditor. Adding a field to a
    // shared list therefore means that both records need a member of that name.
    PVA_PANELS_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // None, with an error line, for Tabs and for values outside the panel types.
    std::optional<ThemeTemplate> GetPanelPrefab(AttributeEditorPanelType type) const;
    // 0 for the panels that report no maximum width.
    float GetPanelMaxWidth(AttributeEditorPanelType type) const;

    // The placeholder with the index as its {0}.
    std::string GetContextMenuEditorPanelItemNameDefaultText(int index) const;
    // Reads its own placeholder, separate from the context menu's, so the two lists can be worded
    // differently while sharing the substitution. A format of "Option {0}" with index 2 gives
    // "Option 2"; the index is inserted as passed, without adding one for display.
    std::string GetRadioButtonGroupEditorPanelItemNameDefaultText(int index) const;
    // The selected icon for Active and Selected, the default icon otherwise.
    ThemeSprite GetRadioButtonGroupEditorPanelItemIconSelected(InteractableComponentStateType state) const;
    // The hint for the kind of target chosen in the open-on-PC panel. The texts form an authored
    // list keyed by type, not one field per type, so a kind can lack an entry; the caller then
    // receives an empty string and no error line is written.
    std::string GetKeystrokePanelOpenOnPcPlaceholderText(PcPluginHooks type) const;

    // The auto-fit tab has a separate icon for each mode because the same panel edits either the
    // control's size or its inner size. The reset, plus and minus icons do not depend on the mode
    // and come from plain generated getters.
    ThemeSprite GetSizeEditorPanelAutoFitIcon(SizePanelMode mode) const;
    // The value panel's size also depends on the mode: InnerSize selects the inner-size field,
    // everything else the ordinary one. The choice is made on the authored sizes and the chosen
    // one is then converted, so both fields have to be authored in the same units.
    Core::Models::GSize GetSizeEditorInteractivePanelSize(SizePanelMode mode) const;
    // Finds the button's item in the alignment record by its model and returns that item's icon.
    // The sprite takes no account of the button's state; highlighting comes from the state colour
    // getters, so a tinted button needs both this call and GetAlignEditorPanelGroupItemIconColor.
    ThemeSprite GetAlignEditorPanelGroupItemIcon(AlignmentEditorItemModel model) const;
    // The wrapping counterpart of the alignment lookup, keyed by the model's text wrap option
    // instead of a button enum of the theme. As there, the state affects the colour and not the
    // sprite.
    ThemeSprite GetWrapEditorPanelGroupItemIcon(Core::Models::TextWrapOption model) const;
    // The two tabs have separately authored widths, so the width has to be asked for per
    // orientation, whereas the getters for the tab's icon size, font and label colour serve both
    // tabs. The result is already scaled to pixels.
    float GetOrientationEditorPanelTabWidth(Core::Models::Orientation orientation) const;
    // Selected for the authored default tab's group, Enabled for every other.
    InteractableComponentStateType GetPresetsPanelState(Core::Models::ControlGroup type) const;

    // Where the current palette's colours come from: the action bar's app-icon colours, installed
    // by the GUI shell. Without a source the palette is empty.
    static void SetCurrentPaletteColorsSource(std::function<std::vector<engine::Color>()> source);

private:
    // Tests for Selected alone. The alignment, wrapping and cloneable colour getters depend on
    // this, so an Active button keeps its unselected colours there, whereas
    // GetRadioButtonGroupEditorPanelItemIconSelected treats Active like Selected. Widening the
    // test would change the colours of all three panels at once. It is static, as it needs no
    // record.
    static bool IsSelected(InteractableComponentStateType state) { return state == InteractableComponentStateType::Selected; }
    // Returns by value because the source hands over a new vector for each call; a reference would
    // point at a temporary that is gone when the getter returns. GetPaletteColors and
    // GetTintPaletteColors differ: they refer to vectors stored in the palette record. Code that
    // needs the list several times, for example for its size and its items, should keep one
    // result, as two calls can give different colours.
    static std::vector<engine::Color> CurrentPaletteColors();
    // Short path to the swatch settings nested in the palette record. They cover the swatch's
    // size, corner multipliers, selection border and margins. The getters offer a single set of
    // these, with no separate one for the tint colours or the current palette, so a change here
    // affects every view that styles its swatches through them.
    const Installer::ColorPaletteItemSettings& PaletteItem() const { return _colorPaletteSetting.ColorItemsSetting; }
    // The image picker's cell settings, one level below the panel record. Panel-wide values such
    // as height, scroll margin and grid spacing are read from the record itself, so a getter for a
    // new per-cell value belongs with this helper.
    const Installer::ClipboardImagePickerItemSettings& ImageItem() const { return _clipboardImageSetting.ImageItemsSetting; }
    // The text picker's cell settings. They mirror the image cell's size, selection border,
    // margins and foreground, and add a font, its size, letter spacing and state-dependent label
    // colours for the text. Font size goes through R::Font and letter spacing through R::Px, so
    // the two are not converted by the same rule.
    const Installer::ClipboardTextPickerItemSettings& TextItem() const { return _clipboardTextSetting.TextItemsSetting; }
    // The record calls these ClipboardItemsSetting, yet the getters here style the keystroke cells
    // with them. The same nested record also carries OpenOnPcSelectedBorderColor, the colour read
    // for open-on-PC items, so both panels depend on it.
    const Installer::KeystrokePanelItemSettings& KeystrokeItem() const { return _keystrokePanelSettings.ClipboardItemsSetting; }
    // Used by the generated getters and by the two mode-dependent methods. Lengths pass through
    // R::Px or R::Size, but ContentHorizontalMarginPercent is returned as authored: a proportion
    // does not change with display density, and scaling it would make the layout differ from
    // screen to screen.
    const Installer::EditorSizePanelSettings& Size() const { return _editorSizePanelSettings; }
    // Three state getters choose colours from this record. For Selected, the icon colour and the
    // icon background are both PanelBackground, and the selected-background getter gives
    // GroupItemSelectedBackgroundColor. For any other state they give GroupItemIconColor,
    // GroupItemBackgroundColor and again GroupItemBackgroundColor. Recolouring the panel
    // background therefore also recolours the chosen button's icon. GroupCenterMarginPercent is
    // passed on unscaled.
    const Installer::EditorAlignmentPanelSettings& Align() const { return _editorAlignPanelSettings; }
    // Its colour rules follow the alignment panel's with one difference: an unselected icon takes
    // R::GlobalIconColor(state), so its colour may vary between the unselected states, where the
    // alignment icon has one fixed colour for all of them. Tab and icon sizes go through
    // R::Square, which makes a two-dimensional size from one authored value. The content width is
    // read from ContextWidthPx.
    const Installer::EditorWrappingPanelSettings& Wrap() const { return _editorWrapPanelSettings; }
    // The icon colour has three outcomes here: Disabled takes the global icon colour, Selected
    // takes PanelBackground, and the rest take GroupItemIconColor. The plain icon background
    // ignores the state, while the selected background switches to
    // GroupItemSelectedBackgroundColor for Selected. The vertical and horizontal icons are
    // separate fields with a getter each, so no lookup by orientation is involved.
    const Installer::EditorCloneablePanelSettings& Clone() const { return _editorCloneablePanelSettings; }
    // Positions as well as sizes come from this record: TabLabelXPos and DisableTabXPos are scaled
    // by R::Px just like the widths, so that offsets and sizes keep their proportions at any
    // density. The label colour follows the state, the panel background does not.
    const Installer::EditorEnabledPanelSettings& Enabled() const { return _editorEnabledPanelSettings; }
    // Feeds the layout limits and the initial tab choice. Several values come in minimum and
    // maximum pairs, which are scaled separately and not compared here. GetPresetsPanelHeight
    // returns PanelMaxHeightPx, so the panel's height and its upper limit are one value.
    // PanelMaxWidthPx is reachable both through GetPresetsPanelMaxWidth and through
    // GetPanelMaxWidth, with the same result.
    const Installer::EditorPresetsPanelSettings& Presets() const { return _editorPresetsPanelSettings; }

    // Styles the drag handle rather than a panel, so neither the template nor the width lookup has
    // a case for it. Sizes, padding and spacing are converted; the dot colour is returned as
    // authored.
    const Installer::DragHandlerSettings& _dragHandlerSetting;
    // Supplies the current palette panel's template. The colours for that palette do not come from
    // this record but from the installed source, and the width lookup answers 0 for this panel.
    const Installer::CurrentColorPaletteSettings& _currentColorPaletteSetting;
    // Serves two panels: the colour palette and the image tint panel, which has its own template,
    // height, reset tab sizes and TintColors here. The count getters take the size of the vectors,
    // so a count cannot drift from its list.
    const Installer::ColorPaletteSettings& _colorPaletteSetting;
    // Gives the picker's template, width limit, height and background. The background is a field
    // of its own, so recolouring the palette panel leaves the picker as it was.
    const Installer::ColorPickerSettings& _colorPickerSetting;
    // Its PanelMaxWidthPx also limits the image tint panel, so it cannot be changed for the image
    // picker alone.
    const Installer::ClipboardImagePickerSettings& _clipboardImageSetting;
    // Panel values are read directly and cell values through TextItem(); the template and width
    // limit are reached by panel type.
    const Installer::ClipboardTextPickerSettings& _clipboardTextSetting;
    // Read for the template and width limit. The custom selector height and padding used for the
    // context menu editor are authored in the context menu's record.
    const Installer::DynamicPluginSelectorSettings& _pluginSelectorSetting;
    // Reached through Size() for the detailed values and by panel type for the template and width
    // limit, so a renamed field can affect either path.
    const Installer::EditorSizePanelSettings& _editorSizePanelSettings;
    // Besides its plain fields it offers GetItem, through which the icon for an
    // AlignmentEditorItemModel value is found.
    const Installer::EditorAlignmentPanelSettings& _editorAlignPanelSettings;
    // Has an item lookup for the wrapping options too, and separate background colours for
    // selected and unselected tabs.
    const Installer::EditorWrappingPanelSettings& _editorWrapPanelSettings;
    // Lays out the radio group, its label, the info icon and the direction buttons; the horizontal
    // margin is a percentage and is returned unscaled.
    const Installer::EditorCloneablePanelSettings& _editorCloneablePanelSettings;
    // Has no shorthand helper, so the generated getters name it in full. They describe the panel
    // height, content margin and input field; the input's text colour depends on the state, its
    // font and size do not.
    const Installer::EditorHotkeyPanelSettings& _editorHotkeyPanelSettings;
    // Shares a getter list with the radio group editor, so both records need the same member names
    // for the common part. Values particular to the context menu, such as DefaultMenuItemsCount
    // and ExpandIconMarginRight, have separate entries after that list. Counts are returned as
    // authored because they are not lengths.
    const Installer::EditorContextMenuPanelSettings& _editorContextMenuPanelSettings;
    // Covers the keystroke and open-on-PC panels. The latter has its own template, height, input
    // height and accept button position; other fields, such as the button sizes, have one getter
    // for both. The accept icon uses AcceptBtnEnabledColor when Enabled and the global icon colour
    // otherwise. The clear button's position is stored as CancelBtnPosition. Neither panel has a
    // case in the width lookup, so both report 0.
    const Installer::KeystrokePanelSettings& _keystrokePanelSettings;
    // Reached through Enabled(), which returns this record and is not a test of any state,
    // although InteractableComponentStateType has a value of the same name.
    const Installer::EditorEnabledPanelSettings& _editorEnabledPanelSettings;
    // Shares its getter list with the selected panel; the prefix Anchor yields names such as
    // GetAnchorEditorPanelHeight.
    const Installer::EditorAnchorPanelSettings& _editorAnchorPanelSettings;
    // Uses the same getter list as the anchor panel over a separate record, so the two may look
    // different. The prefix Selected names the panel here, not a control state:
    // GetSelectedEditorPanelColor is the panel's background.
    const Installer::EditorSelectedPanelSettings& _editorSelectedPanelSettings;
    // Beyond the shared list it supplies the item's value height and a pair of icons, IconSelected
    // and IconDefault, chosen by state. Its placeholder text is numbered per item.
    const Installer::EditorRadioButtonGroupEditPanelSettings& _editorRadioButtonGroupEditPanelSettings;
    // Keeps one width per orientation, plus the icon size and label style common to both tabs.
    const Installer::EditorOrientationPanelSettings& _editorOrientationPanelSettings;
    // Besides sizes it holds DefaultSelectedTab, the control group against which
    // GetPresetsPanelState compares its argument.
    const Installer::EditorPresetsPanelSettings& _editorPresetsPanelSettings;
    // Provides two templates, one for the panel itself and one for its items; the width lookup has
    // no case for it and gives 0.
    const Installer::SelectWidgetPanelSettings& _selectWidgetPanelSettings;
    // Read for the Sign panel's template; the width limit of that panel is reported as 0.
    const Installer::EditorSingPanelSettings& _editorSingPanelSettings;
    const Installer::EditorStepPanelSettings& _editorStepPanelSettings;
    // Supplies the hint template through GetListableHintView, as no panel type stands for the
    // hint.
    const Installer::HintPanelSettings& _hintPanelSettings;
    // Read for the TimeSpan template; like Sign, the panel reports 0 as its maximum width.
    const Installer::EditorTimeSpanPanelSettings& _timeSpanPanelSettings;
};

} // namespace PVA::GUI
