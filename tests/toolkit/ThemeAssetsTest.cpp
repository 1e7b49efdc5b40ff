/*
 * Builds settings records from ShippedSettings and walks their fields to prove that the icons,
 * templates and fonts they name can be resolved. One AssetWalk is passed through all the listed
 * installers and gathers its findings, which the first test turns into failures at the end. The
 * toast settings are checked apart from that walk, by a loop over their types. A second test
 * compares the icons within a few menus, so that two rows of the same list cannot show the same
 * one.
 */
#include "ThemeCheck.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"
#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"
#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"
#include "toolkit/theme/ControlProgressBarSettingsInstaller.h"
#include "toolkit/theme/ControlSelectionSettingInstaller.h"
#include "toolkit/theme/ControlSliderSettingsInstaller.h"
#include "toolkit/theme/GlobalUiSettingsInstaller.h"
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/MainGridSettingsInstaller.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"
#include "toolkit/theme/PanelsUiSettingsInstaller.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"
#include "toolkit/theme/PluginSelectorSettingsInstaller.h"
#include "toolkit/theme/PopupHintSettingsInstaller.h"
#include "toolkit/theme/SimpleDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRecordReader.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"
#include "toolkit/theme/TransitionAnimationSettingsInstaller.h"
#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"
#include "app/settings/ToastrSettingsInstaller.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace ThemeTests {
namespace {

using namespace PVA::GUI;

// Lets Walk recognise a vector at compile time. T is deduced without const there, so a plain
// std::vector matches; one with a custom allocator does not.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Every asset reference in a record, with its field path.
struct AssetWalk {
    // Findings are collected instead of asserted in place, so one run lists every broken reference
    // with its path.
    std::vector<std::string> problems;
    // Counts the sprite fields reached, including the unset ones, so it measures how far the walk
    // got and not how many icons are in use.
    int icons = 0;
    int templates = 0;

    // Descends through records and vectors until it reaches an asset, extending the path on the
    // way: the Icon of the third element of Rows ends in ".Rows[2].Icon". A type that fits no
    // branch, such as a number or a string, is passed over silently, so a new kind of asset
    // reference needs its own branch here.
    template <class T>
    void Walk(const std::string& path, const T& value)
    {
        if constexpr (ThemeRecord<const T>) {
            value.VisitFields([&](const char* name, const auto& field) { Walk(path + "." + name, field); });
        } else if constexpr (IsVector<T>::value) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                Walk(path + "[" + std::to_string(i) + "]", value[i]);
            }
        } else if constexpr (std::is_same_v<T, ThemeSprite>) {
            ++icons;
            // An unset sprite is accepted. Templates and fonts have no such exemption: their keys
            // are looked up even when empty.
            if (value.IsSet() && !IconExists(value.Key)) {
                problems.push_back(path + " names the missing icon \"" + value.Key + "\"");
            }
        } else if constexpr (std::is_same_v<T, ThemeTemplate>) {
            ++templates;
            if (!ThemeTemplateKeys::Contains(value.Key)) {
                problems.push_back(path + " names the unknown template \"" + value.Key + "\"");
            }
        } else if constexpr (std::is_same_v<T, ThemeFont>) {
            if (!FontKnown(value.Key)) {
                problems.push_back(path + " names the font \"" + value.Key + "\"");
            }
        }
    }
};

// The fold runs one Walk per installer, left to right. Each installer is a temporary that lives
// until its own walk is done, and FileName becomes the root of the reported paths.
template <class... Installer>
void WalkShipped(AssetWalk& walk)
{
    (walk.Walk(Installer::FileName, Installer(ShippedSettings)), ...);
}

TEST(ThemeAssetsTest, EveryNamedIconTemplateAndFontExists)
{
    AssetWalk walk;
    // A record is covered only if its installer is listed here, so a new installer with asset
    // fields has to be added by hand.
    WalkShipped<GlobalUiSettingsInstaller, InfoDialogMenuSettingsInstaller, NavigationDrawerSettingsInstaller,
                MainGridSettingsInstaller, TransitionAnimationSettingsInstaller, ControlProgressBarSettingsInstaller,
                ControlSelectionSettingInstaller, ControlSliderSettingsInstaller, ActionBarSettingsInstaller,
                AppIconPickerMenuSettingsInstaller, PopupHintSettingsInstaller, ToolBarSettingsInstaller,
                AddToFavouriteDialogMenuSettingsInstaller, SimpleDialogMenuSettingsInstaller,
                LayoutEntityInfoDropdownMenuSettingsInstaller, WidgetContextDropdownMenuSettingsInstaller,
                WidgetEditorDropdownMenuSettingsInstaller, WidgetInfoEditorMenuSettingsInstaller,
                WidgetPropertiesDropdownMenuSettingsInstaller, WidgetViewDropdownMenuSettingInstaller,
                NetworkConnectionMenuSettingsInstaller, PanelsUiSettingsInstaller, PluginSelectorSettingsInstaller,
                PluginCatalogMenuSettingsInstaller>(walk);
    // ADD_FAILURE does not stop the test, so each problem gets its own message and the toast check
    // below still runs.
    for (const std::string& problem : walk.problems) {
        ADD_FAILURE() << problem;
    }
    // Guards against an empty success: a walk that reached no fields would also report no
    // problems. These are lower bounds, so adding assets does not disturb them.
    EXPECT_GT(walk.icons, 50);
    EXPECT_GT(walk.templates, 30);

    // The toast record predates the field lists; its references are checked by name.
    const PVA::Installers::ToastrSettingsInstaller toastr(ShippedSettings);
    for (const auto& type : toastr.ToastrSettings.Types) {
        std::string icon = type.Icon;
        // IconExists appends ".svg" itself, so the ending is cut first: "info.svg" has 8
        // characters and becomes "info". A bare ".svg" has only 4 and is left as it is.
        if (icon.size() > 4 && icon.ends_with(".svg")) {
            icon.resize(icon.size() - 4);
        }
        // A toast type without an icon is accepted. The message shows the authored name, before
        // the ending was cut.
        EXPECT_TRUE(icon.empty() || IconExists(icon)) << "toast icon " << type.Icon;
    }
}

// Within one menu no two rows share an icon, so Cut, Copy and Duplicate read apart at a glance.
template <class Item>
void ExpectEachRowItsOwnIcon(const std::string& menu, const std::vector<Item>& rows)
{
    // Maps an icon key to the text of the first row that used it. emplace leaves an existing entry
    // alone, so on a clash the iterator still points at the earlier row and the message can name
    // both.
    std::map<std::string, std::string> rowOf;
    for (const auto& row : rows) {
        if (!row.Icon.IsSet()) {
            continue;
        }
        const auto [at, fresh] = rowOf.emplace(row.Icon.Key, row.Text);
        EXPECT_TRUE(fresh) << menu << ": \"" << row.Text << "\" shares the icon " << row.Icon.Key << " with \"" << at->second << "\"";
    }
}

TEST(ThemeAssetsTest, TheRowsOfEachMenuHaveTheirOwnIcons)
{
    const WidgetContextDropdownMenuSettingsInstaller context(ShippedSettings);
    // Each call starts with a fresh map, so the same icon may appear in two different lists.
    ExpectEachRowItsOwnIcon("control menu", context.DropdownItemsSettings.Items);
    ExpectEachRowItsOwnIcon("preset menu", context.DropdownItemsSettings.PresetItems);
    ExpectEachRowItsOwnIcon("hidden control menu", context.DropdownItemsSettings.HiddenControlItems);
    const WidgetViewDropdownMenuSettingInstaller view(ShippedSettings);
    ExpectEachRowItsOwnIcon("widget menu", view.DropdownItemsSettings.Items);
}

} // namespace
} // namespace ThemeTests
