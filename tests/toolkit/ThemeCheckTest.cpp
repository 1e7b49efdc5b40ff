/*
 * Calls the getters of the theme's accessors against the shipped theme, at several densities, and
 * checks that each answer is usable. The three parameterised tests split the accessors into
 * general settings, shell parts and menus. Each sets the metrics first, then opens one block per
 * accessor, where the getter table is expanded through the macros of ThemeCheck.h and getters that
 * need other arguments are called by hand. Answers that ThemeValueCheck does not judge, such as
 * texts, integers and pointers, get direct assertions.
 */
#include "ShippedTheme.h"
#include "ThemeCheck.h"

#include "engine/container/Container.h"
#include "app/settings/ToastrSettingsInstaller.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/ToastrUiSettings.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/AddToFavouriteDialogMenuUiSettings.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"
#include "toolkit/theme/ControlProgressBarUiSettings.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"
#include "toolkit/theme/ControlSliderUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/MainGridUiSettings.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/PopupHintUiSettings.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"

namespace ThemeTests {
namespace {

using namespace PVA::GUI;

// Joins the shipped theme fixture with a float parameter, which each test passes to SetMetrics as
// the density. It adds no members, so all shared state comes from ShippedTheme.
class ThemeCheckTest : public ShippedTheme, public ::testing::WithParamInterface<float> {};

// Covers the global, drawer, toast, control, panel and plugin accessors, then a few lookups that
// need no getter table. A failed ASSERT in any block ends the whole test for that density, so the
// blocks after it do not run.
TEST_P(ThemeCheckTest, EveryGetterAnswersAtTheDensity)
{
    // The metrics are set before an accessor is requested, so that the answers below belong to
    // this density. The second argument stays at 1.3 in every run, which leaves density as the one
    // thing that varies.
    SetMetrics(GetParam(), 1.3f);
    {
        // Each block declares its own accessor and check, the two names the getter macros expect.
        // The braces allow them to be reused for the next type.
        const auto& accessor = Built<GlobalUiSettings>();
        const ThemeValueCheck check{"GlobalUiSettings"};
        PVA_GLOBAL_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        for (const auto state : AllStates) {
            // Four kinds times four states gives 16 colours. The kinds are listed by hand, so a
            // new one is covered only when added here.
            for (const auto kind : {UiComponentType::Icon, UiComponentType::Label, UiComponentType::Overlay,
                                    UiComponentType::Outline}) {
                check("GetStateColor", accessor.GetStateColor(kind, state));
            }
            // The active flag is varied independently of the state, so combinations such as
            // Disabled with active true must also give a valid colour.
            for (const bool active : {false, true}) {
                for (const auto part : {SwitchComponentType::Track, SwitchComponentType::Thumb}) {
                    // The caller's colour is a default-constructed one. Whatever the getter does
                    // with it, the result has to lie within range and differ from the magenta
                    // marker.
                    check("GetSwitchStateColor", accessor.GetSwitchStateColor(state, part, engine::Color{}, active));
                }
                check("GetRadiobuttonColor", accessor.GetRadiobuttonColor(state, engine::Color{}, active));
                check("GetCheckboxColor", accessor.GetCheckboxColor(state, engine::Color{}, active));
            }
            for (const auto style : {UiButtonType::Primary, UiButtonType::Secondary}) {
                // The fill, label and icon colours are looked up separately, so each one is
                // checked for both styles in all four states.
                check("GetButtonColor", accessor.GetButtonColor(style, state));
                check("GetButtonLabelColor", accessor.GetButtonLabelColor(style, state));
                check("GetButtonIconColor", accessor.GetButtonIconColor(style, state));
            }
        }
        for (const auto style : {UiButtonType::Primary, UiButtonType::Secondary}) {
            // Fatal on purpose: the getters below rely on this style having settings, and the font
            // is dereferenced two lines later.
            ASSERT_TRUE(accessor.GetButtonComponentSettings(style)) << "button style " << static_cast<int>(style);
            ASSERT_TRUE(accessor.GetButtonFont(style));
            check("GetButtonFont", *accessor.GetButtonFont(style));
            check("GetButtonCornerRadius", accessor.GetButtonCornerRadius(style));
            // ThemeValueCheck would accept a size of zero, so the positive size is asserted
            // directly.
            EXPECT_GT(accessor.GetButtonFontSize(style), 0);
            check("GetButtonLetterSpacing", accessor.GetButtonLetterSpacing(style));
        }
    }
    {
        const auto& accessor = Built<InfoDialogMenuUiSettings>();
        const ThemeValueCheck check{"InfoDialogMenuUiSettings"};
        PVA_INFO_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
    }
    {
        const auto& accessor = Built<NavigationDrawerUiSettings>();
        const ThemeValueCheck check{"NavigationDrawerUiSettings"};
        PVA_NAVIGATION_DRAWER_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetNavMenuViewItemPrefab());
        // The prefab comes back as something that may be empty. It is passed on dereferenced,
        // because the functor chooses its check from the ThemeTemplate type itself.
        check("GetNavMenuViewItemPrefab", *accessor.GetNavMenuViewItemPrefab());
        // The authored items supply the arguments, so only types and contexts that really occur in
        // the drawer are asked for.
        for (const auto& item : accessor.GetNavMenuViewItemsSetting()) {
            // The height is looked up by the item's Type, but the icon colour by its ContextType.
            // The two keys are not interchangeable.
            check("GetNavMenuViewItemHeight", accessor.GetNavMenuViewItemHeight(item.Type));
            for (const auto state : AllStates) {
                check("GetNavMenuViewItemIconColor", accessor.GetNavMenuViewItemIconColor(item.ContextType, state));
            }
            // Delimiters are left out because the functor rejects an icon that has no file, even
            // an unset one.
            if (item.Type != UiMenuItemType::Delimiter) {
                check("Items.Icon", item.Icon);
            }
        }
        // Each of the four listed connection types must have an icon; an empty answer ends the
        // test before the dereference.
        for (const auto type : {NetworkCore::NetworkConnectionType::Default, NetworkCore::NetworkConnectionType::WiFi,
                                NetworkCore::NetworkConnectionType::Bluetooth, NetworkCore::NetworkConnectionType::Internet}) {
            ASSERT_TRUE(accessor.GetConnectionTypeIcon(type));
            check("GetConnectionTypeIcon", *accessor.GetConnectionTypeIcon(type));
        }
    }
    {
        const auto& accessor = Built<ToastrUiSettings>();
        const ThemeValueCheck check{"ToastrUiSettings"};
        PVA_TOASTR_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        EXPECT_TRUE(FontKnown(accessor.GetToastTextItemFont()));
        // These answers are keys in their own right and go straight to the lookups, without the
        // ThemeFont or ThemeTemplate wrapper that would let the functor check them.
        EXPECT_TRUE(FontKnown(accessor.GetToastActionTextItemFont()));
        EXPECT_TRUE(ThemeTemplateKeys::Contains(accessor.GetHintPrefab()));
        EXPECT_TRUE(ThemeTemplateKeys::Contains(accessor.GetToastPrefab()));
    }
    {
        const auto& accessor = Built<ControlProgressBarUiSettings>();
        const ThemeValueCheck check{"ControlProgressBarUiSettings"};
        PVA_CONTROL_PROGRESS_BAR_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
    }
    {
        const auto& accessor = Built<ControlSliderUiSettings>();
        const ThemeValueCheck check{"ControlSliderUiSettings"};
        PVA_CONTROL_SLIDER_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
    }
    {
        const auto& accessor = Built<ControlSelectionUiSettings>();
        const ThemeValueCheck check{"ControlSelectionUiSettings"};
        PVA_CONTROL_SELECTION_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
    }
    {
        const auto& accessor = Built<PanelsUiSettings>();
        const ThemeValueCheck check{"PanelsUiSettings"};
        PVA_PANELS_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        for (int type = 0; type <= static_cast<int>(AttributeEditorPanelType::TimeSpan); ++type) {
            // The loop casts every number from 0 up to TimeSpan, so it relies on the enum having
            // no gaps and on TimeSpan being its last value. A panel type added after TimeSpan
            // would not be visited.
            const auto panel = static_cast<AttributeEditorPanelType>(type);
            check("GetPanelMaxWidth", accessor.GetPanelMaxWidth(panel));
            // Tabs is asked for its width but not for a prefab; every other panel type in the
            // range must have one.
            if (panel != AttributeEditorPanelType::Tabs) {
                ASSERT_TRUE(accessor.GetPanelPrefab(panel)) << type;
                check("GetPanelPrefab", *accessor.GetPanelPrefab(panel));
            }
        }
        // Strings are not judged by the functor, so the default names are tested for being
        // non-empty here, using 1 as a sample argument.
        EXPECT_FALSE(accessor.GetContextMenuEditorPanelItemNameDefaultText(1).empty());
        EXPECT_FALSE(accessor.GetRadioButtonGroupEditorPanelItemNameDefaultText(1).empty());
        for (const auto state : AllStates) {
            check("GetRadioButtonGroupEditorPanelItemIconSelected", accessor.GetRadioButtonGroupEditorPanelItemIconSelected(state));
        }
        for (const auto hook : {PcPluginHooks::App, PcPluginHooks::File, PcPluginHooks::Folder, PcPluginHooks::Url}) {
            // Each of the listed hooks needs a placeholder text of its own accord, since an empty
            // one would pass through the functor unnoticed.
            EXPECT_FALSE(accessor.GetKeystrokePanelOpenOnPcPlaceholderText(hook).empty());
        }
        for (const auto mode : {SizePanelMode::Default, SizePanelMode::InnerSize}) {
            // The icon and the interactive panel size both depend on the mode, so both modes are
            // asked.
            check("GetSizeEditorPanelAutoFitIcon", accessor.GetSizeEditorPanelAutoFitIcon(mode));
            check("GetSizeEditorInteractivePanelSize", accessor.GetSizeEditorInteractivePanelSize(mode));
        }
        // Starts at 1, so the enum's zero value is not asked for an icon. Center is taken as the
        // last value; anything after it would be missed.
        for (int model = 1; model <= static_cast<int>(AlignmentEditorItemModel::Center); ++model) {
            check("GetAlignEditorPanelGroupItemIcon",
                  accessor.GetAlignEditorPanelGroupItemIcon(static_cast<AlignmentEditorItemModel>(model)));
        }
        // Loops over the enum's member table need no upper bound, unlike the casting loops above,
        // and follow the enum when a value is added to that table.
        for (const auto& member : MerrowinLab::EnumTraits<PVA::Core::Models::TextWrapOption>::Members) {
            check("GetWrapEditorPanelGroupItemIcon", accessor.GetWrapEditorPanelGroupItemIcon(member.Value));
        }
        for (const auto orientation : {PVA::Core::Models::Orientation::Vertical, PVA::Core::Models::Orientation::Horizontal}) {
            check("GetOrientationEditorPanelTabWidth", accessor.GetOrientationEditorPanelTabWidth(orientation));
        }
        // Each comparison adds 0 or 1, so the sum is the number of groups shown as selected.
        int selectedGroups = 0;
        for (const auto& member : MerrowinLab::EnumTraits<PVA::Core::Models::ControlGroup>::Members) {
            selectedGroups += accessor.GetPresetsPanelState(member.Value) == InteractableComponentStateType::Selected;
        }
        // Exactly one preset group must start out selected: a sum of 0 means that none is, and 2
        // or more that the choice is ambiguous.
        EXPECT_EQ(selectedGroups, 1);
    }
    {
        const auto& accessor = Built<PluginSelectorUiSettings>();
        const ThemeValueCheck check{"PluginSelectorUiSettings"};
        PVA_PLUGIN_SELECTOR_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        check("GetPlayStopIcon", accessor.GetPlayStopIcon(true));
        // The flag picks between two icons, so both values are needed to see both.
        check("GetPlayStopIcon", accessor.GetPlayStopIcon(false));
    }
    {
        const auto& accessor = Built<PluginCatalogMenuUiSettings>();
        const ThemeValueCheck check{"PluginCatalogMenuUiSettings"};
        PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetMenuItemPrefab());
        check("GetMenuItemPrefab", *accessor.GetMenuItemPrefab());
        // Every plugin entity type has to give valid answers to all the getters that take a type,
        // whether they come from the table or are called by hand below.
        for (const auto& member : MerrowinLab::EnumTraits<NetworkPluginEntityType>::Members) {
            const auto type = member.Value;
// These getters take the entity type as an extra argument, which the shared macros cannot supply.
// The local pair picks up type from the enclosing loop, and is undefined right after use because
// macros ignore block scope.
#define PVA_CHECK_KIND(Type, Name, ...) check(#Name, accessor.Name(type));
#define PVA_CHECK_KIND_STATE(Type, Name, ...)                                                                          \
    for (const auto state : AllStates) {                                                                               \
        check(#Name, accessor.Name(type, state));                                                                      \
    }
            PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_KIND_GETTERS(PVA_CHECK_KIND, PVA_CHECK_KIND_STATE)
#undef PVA_CHECK_KIND
#undef PVA_CHECK_KIND_STATE
            check("GetMenuItemInfoIconMarginRight", accessor.GetMenuItemInfoIconMarginRight(type));
            check("GetMenuItemForwardIconMarginRight", accessor.GetMenuItemForwardIconMarginRight(type));
            check("GetMenuItemLabelHeight", accessor.GetMenuItemLabelHeight(type));
            check("GetMenuItemDescriptionFontSize", accessor.GetMenuItemDescriptionFontSize(type));
            check("GetMenuItemDescriptionFont", accessor.GetMenuItemDescriptionFont(type));
            for (const auto state : AllStates) {
                check("GetMenuItemInfoIconColor", accessor.GetMenuItemInfoIconColor(type, state));
                check("GetMenuItemForwardIconColor", accessor.GetMenuItemForwardIconColor(type, state));
                // Some combinations of type and state may have no info icon, so an empty answer is
                // accepted. When an icon is given, it has to exist.
                if (const auto icon = accessor.GetMenuItemInfoIcon(type, state)) {
                    check("GetMenuItemInfoIcon", *icon);
                }
            }
            // Asks for the two listed directions only. As with the info icon, a missing answer
            // passes and a given one must resolve.
            for (const auto direction : {PVA::Network::PluginParamDirection::Input, PVA::Network::PluginParamDirection::Both}) {
                if (const auto icon = accessor.GetMenuItemIcon(type, direction)) {
                    check("GetMenuItemIcon", *icon);
                }
            }
        }
    }
    // Only the presence of settings is required for these three animations; their contents are not
    // examined here.
    for (const auto type : {TransitionAnimationType::Fade, TransitionAnimationType::ColorAlpha, TransitionAnimationType::Slide}) {
        EXPECT_TRUE(Built<TransitionAnimationUiSettings>().GetTransitionAnimationSettings(type));
    }
    // An entry whose Type is None stands for a property missing from the catalogue. None itself is
    // therefore skipped, as it could never differ from that marker.
    for (const auto& member : MerrowinLab::EnumTraits<PVA::Core::Models::PropertyType>::Members) {
        if (member.Value != PVA::Core::Models::PropertyType::None) {
            EXPECT_NE(Built<ControlPropertyUiSettings>().GetPropertySettings(member.Value)->Type,
                      PVA::Core::Models::PropertyType::None)
                << "no catalogue entry for " << member.Name;
        }
    }
    // The grid colour is read straight from the record and compared with the marker by hand. Its
    // channels are not range-checked here.
    EXPECT_NE(Built<MainGridUiSettings>().MainGridSettings().CellColor, ThemeRules::Magenta);
}

// Covers the action bar, icon picker, popup hint and tool bar accessors. Many of their getters
// take an authored record or a tab state, so the loops draw their arguments from the installed
// settings or from the enums.
TEST_P(ThemeCheckTest, EveryShellGetterAnswersAtTheDensity)
{
    // Set again because each test starts from its own fixture object and cannot rely on the
    // metrics of the test before it.
    SetMetrics(GetParam(), 1.3f);
    {
        const auto& accessor = Built<ActionBarUiSettings>();
        const ThemeValueCheck check{"ActionBarUiSettings"};
        PVA_ACTION_BAR_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        using Records = ActionBarSettingsInstaller;
        // The authored component lists come from the installer in the same theme. They provide the
        // label and icon records that the getters below take as arguments.
        const auto& components = InstallerOf<Records>(theme_).Components;
        for (const auto& member : MerrowinLab::EnumTraits<ActionBarComponentType>::Members) {
            // Every component the bar can hold has authored settings: a missing one throws.
            const auto& record = accessor.GetComponentSetting(member.Value);
            check("GetActionBarComponentColor", accessor.GetActionBarComponentColor(record));
            // Kept in a variable because it is tested twice: the functor only asks for finite
            // numbers, so a negative height has to be ruled out separately.
            const auto size = accessor.GetActionBarComponentSize(record);
            check("GetActionBarComponentSize", size);
            EXPECT_GE(size.height, 0.0f) << member.Name;
        }
        // Font, size and letter spacing belong to labels only, so the loop runs over the authored
        // labels and not over every component type.
        for (const auto& label : components.Labels) {
            check("GetActionBarComponentFont", accessor.GetActionBarComponentFont(label));
            // An integer size would pass the functor unseen, and a size of zero would leave the
            // label without visible text.
            EXPECT_GT(accessor.GetActionBarComponentFontSize(label), 0);
            check("GetActionBarComponentLetterSpacing", accessor.GetActionBarComponentLetterSpacing(label));
        }
        for (const auto& icon : components.Icons) {
            check("GetActionBarWidgetIcon", accessor.GetActionBarWidgetIcon(icon));
        }
        for (const auto& text : components.StateCustomText) {
            // Each state with a custom text must answer for both the title and the search
            // placeholder. Only presence is required, so the texts themselves may be empty.
            ASSERT_TRUE(accessor.GetCustomTitleText(text.State));
            ASSERT_TRUE(accessor.GetCustomTitleSearchPlaceholder(text.State));
        }
        EXPECT_GT(accessor.GetInputTextLeftMargin(), 0.0f) << "the title input has no authored margin";
    }
    {
        const auto& accessor = Built<AppIconPickerMenuUiSettings>();
        const ThemeValueCheck check{"AppIconPickerMenuUiSettings"};
        PVA_APP_ICON_PICKER_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        EXPECT_GT(accessor.GetMenuPanelItemColumns(PVA::Core::States::ApplicationOrientation::P), 0);
    }
    {
        const auto& accessor = Built<PopupHintUiSettings>();
        const ThemeValueCheck check{"PopupHintUiSettings"};
        PVA_POPUP_HINT_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        for (const auto& hint : InstallerOf<PopupHintSettingsInstaller>(theme_).PopupHintSettings.Hints) {
            // Sizes and heights are worked out per hint, so each authored hint is put through all
            // three getters.
            check("GetHintSize", accessor.GetHintSize(hint));
            check("GetTitleHeight", accessor.GetTitleHeight(hint));
            check("GetMessageHeight", accessor.GetMessageHeight(hint));
        }
    }
    {
        const auto& accessor = Built<ToolBarUiSettings>();
        const ThemeValueCheck check{"ToolBarUiSettings"};
        PVA_TOOL_BAR_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        for (const bool pinned : {false, true}) {
            // Pinned and unpinned tabs are sized by the same getters, so both flags are tried.
            check("GetToolBarViewTabIconPanelSize", accessor.GetToolBarViewTabIconPanelSize(pinned));
            check("GetToolBarViewTabWidgetIconSize", accessor.GetToolBarViewTabWidgetIconSize(pinned));
            check("GetToolBarViewTabAppIconSize", accessor.GetToolBarViewTabAppIconSize(pinned));
            // Two visible flags, two pinned flags and four states give 16 calls for each colour
            // getter.
            for (const bool visible : {false, true}) {
                for (const auto state : AllStates) {
                    check("GetToolBarViewTabAppIconColor", accessor.GetToolBarViewTabAppIconColor(visible, pinned, state));
                    check("GetToolBarViewTabLabelColor", accessor.GetToolBarViewTabLabelColor(visible, pinned, state));
                    // Passing std::nullopt leaves the optional last argument out, so the getter
                    // must produce a valid colour without it.
                    check("GetToolBarViewTabWidgetIconColor",
                          accessor.GetToolBarViewTabWidgetIconColor(visible, pinned, state, std::nullopt));
                }
            }
        }
        // Every tab list and single tab the bar can show names an existing icon.
        std::vector<ToolBarTabEditorModel> tabs{accessor.GetToolBarEditorNavigationBackTab(), accessor.GetToolBarEditorResetTab(),
            accessor.GetToolBarEditorPresetsTab(), accessor.GetToolBarEditorNavigationBackTabOverride(PVA::Network::ActionCommandParser::CommandType::UiNavigateBack)};
        // Adds the tabs of every state from 0 to EditorSelectChildren to the single tabs gathered
        // above. The range again depends on a gapless enum with that value last. A state without
        // tabs adds nothing and does not fail.
        for (int state = 0; state <= static_cast<int>(ToolBarStateType::EditorSelectChildren); ++state) {
            for (auto& tab : accessor.GetEditorTabViewModels(static_cast<ToolBarStateType>(state), false)) {
                tabs.push_back(std::move(tab));
            }
        }
        // Only the icons are checked. An unset one fails, because the functor has no exemption for
        // it.
        for (const auto& tab : tabs) {
            check("tab icon", tab.TabIcon);
        }
        EXPECT_FALSE(accessor.GetToolBarViewCreateWidgetViewModel().Text.empty());
    }
}

// Covers the dialogs and dropdown menus. Besides the getter tables, it checks that menus have rows
// and that texts are real entries and not error markers.
TEST_P(ThemeCheckTest, EveryMenuGetterAnswersAtTheDensity)
{
    SetMetrics(GetParam(), 1.3f);
    {
        const auto& accessor = Built<SimpleDialogMenuUiSettings>();
        const ThemeValueCheck check{"SimpleDialogMenuUiSettings"};
        PVA_SIMPLE_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        // Every dialog kind has its own texts, never the marker of a missing entry.
        for (int kind = 0; kind <= static_cast<int>(PVA::Core::States::SimpleDialogType::NotificationOk); ++kind) {
            // The kinds run from 0 to NotificationOk by cast, so a kind added after that value
            // would go untested.
            const auto type = static_cast<PVA::Core::States::SimpleDialogType>(kind);
            // All four texts are searched for the marker, but only the title has to be non-empty.
            // A dialog may thus leave its message or a button text blank.
            for (const auto& text : {accessor.GetDialogTitleText(type), accessor.GetDialogMessageText(type),
                                     accessor.GetDialogAcceptButtonText(type), accessor.GetDialogCancelButtonText(type)}) {
                // A lookup without an entry shows itself by "-> null!" in the returned text, so
                // finding that fragment anywhere means that the kind has no text of its own.
                EXPECT_EQ(text.find("-> null!"), std::string::npos) << "dialog kind " << kind;
            }
            EXPECT_FALSE(accessor.GetDialogTitleText(type).empty()) << "dialog kind " << kind;
        }
    }
    {
        const auto& accessor = Built<AddToFavouriteDialogMenuUiSettings>();
        const ThemeValueCheck check{"AddToFavouriteDialogMenuUiSettings"};
        PVA_ADD_TO_FAVOURITE_DIALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        EXPECT_FALSE(accessor.GetDialogTitleText().empty());
    }
    {
        const auto& accessor = Built<WidgetViewDropdownMenuUiSettings>();
        const ThemeValueCheck check{"WidgetViewDropdownMenuUiSettings"};
        PVA_WIDGET_VIEW_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetMenuItemTemplate());
        check("GetMenuItemTemplate", *accessor.GetMenuItemTemplate());
        // A sample menu of one ordinary row and one delimiter, so that both row types take part in
        // the size.
        check("GetDropdownMenuSize", accessor.GetDropdownMenuSize({UiMenuItemType::ItemDefault, UiMenuItemType::Delimiter}));
    }
    {
        const auto& accessor = Built<WidgetContextDropdownMenuUiSettings>();
        const ThemeValueCheck check{"WidgetContextDropdownMenuUiSettings"};
        PVA_WIDGET_CONTEXT_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetDropdownItemTemplate());
        check("GetDropdownItemTemplate", *accessor.GetDropdownItemTemplate());
        // Every mode must produce rows, since a mode without any would open an empty dropdown.
        for (const auto& member : MerrowinLab::EnumTraits<WidgetContextDropdownMode>::Members) {
            const auto rows = accessor.GetDropdownItemSettings(member.Value);
            EXPECT_FALSE(rows.empty()) << member.Name << " has no rows";
            check("GetDropdownSize", accessor.GetDropdownSize(member.Value));
            for (const auto& row : rows) {
                // Other row types, such as delimiters, are not required to have an icon.
                if (row.Type == DropdownMenuItemType::Item) {
                    // The icon is looked up by context and mode together, so each row is checked
                    // in the mode that lists it. The assertion comes first because the next line
                    // dereferences the answer.
                    ASSERT_TRUE(accessor.GetDropdownItemIcon(row.ContextType, member.Value));
                    check("GetDropdownItemIcon", *accessor.GetDropdownItemIcon(row.ContextType, member.Value));
                }
            }
        }
        // The delimiter size is requested directly, whether or not a mode above happens to contain
        // one.
        check("GetDropdownItemSize", accessor.GetDropdownItemSize(DropdownMenuItemType::Delimiter));
    }
    {
        const auto& accessor = Built<WidgetEditorDropdownMenuUiSettings>();
        const ThemeValueCheck check{"WidgetEditorDropdownMenuUiSettings"};
        PVA_WIDGET_EDITOR_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetMenuItemTemplate());
        check("GetMenuItemTemplate", *accessor.GetMenuItemTemplate());
        for (const bool preset : {false, true}) {
            // The preset and the ordinary menu have separate row lists, and neither may be empty.
            EXPECT_FALSE(accessor.GetMenuItemSettings(preset).empty());
            check("GetMenuPanelSize", accessor.GetMenuPanelSize(preset));
        }
    }
    {
        const auto& accessor = Built<LayoutEntityInfoDropdownMenuUiSettings>();
        const ThemeValueCheck check{"LayoutEntityInfoDropdownMenuUiSettings"};
        PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetMenuItemTemplate());
        check("GetMenuItemTemplate", *accessor.GetMenuItemTemplate());
        for (const auto role : {LayoutEntityInfoDropdownContextType::Description, LayoutEntityInfoDropdownContextType::ControlProperty}) {
// The role getters take no state, so one macro is enough here. It reads role from the enclosing
// loop.
#define PVA_CHECK_ROLE(Type, Name, ...) check(#Name, accessor.Name(role));
            PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_ROLE_GETTERS(PVA_CHECK_ROLE)
#undef PVA_CHECK_ROLE
            for (const auto state : AllStates) {
                // State comes before role in this call, the reverse of the plugin catalogue
                // getters, which take the type first.
                check("GetMenuItemLabelDescriptionColor", accessor.GetMenuItemLabelDescriptionColor(state, role));
            }
            EXPECT_GT(accessor.GetMenuItemDescriptionFontSize(role), 0);
        }
        // The app and the widget variant each have their own list of items, and both must be
        // filled.
        EXPECT_FALSE(accessor.AppItems().Items.empty());
        EXPECT_FALSE(accessor.WidgetItems().Items.empty());
    }
    {
        const auto& accessor = Built<WidgetPropertiesDropdownMenuUiSettings>();
        const ThemeValueCheck check{"WidgetPropertiesDropdownMenuUiSettings"};
        PVA_WIDGET_PROPERTIES_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        ASSERT_TRUE(accessor.GetMenuItemTemplate());
        check("GetMenuItemTemplate", *accessor.GetMenuItemTemplate());
        EXPECT_FALSE(accessor.GetMenuItemSettings().empty());
        for (const auto type : {PropertyAttributeOptionType::Boolean, PropertyAttributeOptionType::Numeric}) {
            // Heights are compared with zero directly because the functor would let a collapsed
            // height of 0 through.
            EXPECT_GT(accessor.GetMenuItemOptionPanelHeight(type), 0.0f);
            EXPECT_GT(accessor.GetMenuItemOptionHeight(type), 0.0f);
            check("GetMenuItemOptionFont", accessor.GetMenuItemOptionFont(type));
            EXPECT_GT(accessor.GetMenuItemOptionFontSize(type), 0);
            for (const auto state : AllStates) {
                check("GetMenuItemOptionFontColor", accessor.GetMenuItemOptionFontColor(state, type));
            }
        }
        // None is no real option and is skipped. For the others, the word "Error" in the text
        // marks an option without an entry.
        for (const auto& member : MerrowinLab::EnumTraits<WidgetPropertyAttributeSetOption>::Members) {
            if (member.Value != WidgetPropertyAttributeSetOption::None) {
                EXPECT_EQ(accessor.GetMenuItemOptionText(member.Value, false).find("Error"), std::string::npos) << member.Name;
            }
        }
    }
    {
        const auto& accessor = Built<NetworkConnectionMenuUiSettings>();
        const ThemeValueCheck check{"NetworkConnectionMenuUiSettings"};
        PVA_NETWORK_CONNECTION_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        EXPECT_GT(accessor.GetConnectionMenuItemHeight(), 0.0f);
    }
    {
        const auto& accessor = Built<WidgetInfoEditorMenuUiSettings>();
        const ThemeValueCheck check{"WidgetInfoEditorMenuUiSettings"};
        PVA_WIDGET_INFO_EDITOR_MENU_UI_SETTINGS_GETTERS(PVA_THEME_CHECK_GETTER, PVA_THEME_CHECK_STATE_GETTER)
        EXPECT_EQ(accessor.GetAdditionalPanelHeightPerInputTextLines(1), 0.0f);
        EXPECT_GT(accessor.GetAdditionalPanelHeightPerInputTextLines(2), 0.0f);
    }
}

// Three tests at three densities make nine runs. The fractional densities matter for whole-number
// offsets: 3 times 2.625 is 7.875, which the RectOffset check rejects unless it is rounded, while
// at 1.0 the same 3 would pass either way.
INSTANTIATE_TEST_SUITE_P(Densities, ThemeCheckTest, ::testing::Values(1.0f, 2.625f, 3.5f));

} // namespace
} // namespace ThemeTests
