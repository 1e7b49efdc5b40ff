#include "ThemeFixture.h"
#include "foundation/settings/SettingsLoadError.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ThemeTests {
namespace {

namespace fs = std::filesystem;

// One authored value broken in a copy of the shipped settings, and what the failure must name.
struct BrokenValue {
    const char* name;
    const char* file;
    const char* find;
    const char* replace;
    const char* fieldPath;
    const char* problem;
};

void PrintTo(const BrokenValue& value, std::ostream* out) { *out << value.name; }

class ThemeLoadTest : public ::testing::TestWithParam<BrokenValue> {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("pva-theme-" + std::string(GetParam().name));
        fs::remove_all(root_);
        folder_ = root_ / "settings";
        fs::create_directories(folder_);
        fs::copy(ShippedSettings, folder_);
        fs::copy(ShippedIcons, root_ / "icons");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Break(const BrokenValue& value) const
    {
        const fs::path file = folder_ / value.file;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        if (*value.find == '\0') {
            content = value.replace;  // the whole file
        } else {
            const auto at = content.find(value.find);
            ASSERT_NE(at, std::string::npos) << value.find;
            content.replace(at, std::string(value.find).size(), value.replace);
        }
        std::ofstream(file, std::ios::trunc) << content;
    }

    fs::path root_;
    fs::path folder_;
};

TEST_P(ThemeLoadTest, TheStartFailsNamingTheFileAndTheField)
{
    const BrokenValue& value = GetParam();
    Break(value);
    try {
        PVA::GUI::ThemeSettingsInstallers theme(folder_);
        FAIL() << "the broken theme loaded";
    } catch (const PVA::Installers::SettingsLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(value.file), std::string::npos) << message;
        if (*value.fieldPath) {
            EXPECT_NE(message.find(std::string("\"") + value.fieldPath + "\""), std::string::npos) << message;
        }
        EXPECT_NE(message.find(value.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Broken, ThemeLoadTest,
    ::testing::Values(
        BrokenValue{"Missing", "GlobalUiSettingsInstaller.json", "\"InputHeightPx\": 48,", "",
                    "Components.DropdownInputField.InputHeightPx", "is missing"},
        BrokenValue{"WrongKind", "AppIconPickerMenuSettingsInstaller.json", "\"Columns\": 5", "\"Columns\": \"five\"",
                    "IconsPanel.Columns", "must be a whole number"},
        BrokenValue{"UnknownMember", "TransitionAnimationSettingsInstaller.json", "\"Type\": \"Slide\"",
                    "\"Type\": \"Glide\"", "Settings.Transitions[2].Type", "unknown value \"Glide\""},
        BrokenValue{"UnknownTemplate", "NavigationDrawerSettingsInstaller.json", "\"NavigationDrawerMenuItemView\"",
                    "\"NoSuchView\"", "View.MenuItems.OverallSettings.MenuItemPrefab", "unknown view template"},
        BrokenValue{"BadColourInList", "PanelsUiSettingsInstaller.json", "\"#FFFFFFFF\",", "\"white\",",
                    "CurrentColorPaletteSetting.Colors[0]", "must be a colour"},
        BrokenValue{"MissingIcon", "ControlPropertyUiSettingsInstaller.json", "\"DefaultIcon\": \"image_crop_free\"",
                    "\"DefaultIcon\": \"no_such_icon\"", "PropertiesSetting.Properties[0].DefaultIcon",
                    "names the missing icon \"no_such_icon\""},
        BrokenValue{"NotAnObject", "PluginCatalogMenuSettingsInstaller.json", "", "[1, 2]", "", "must hold a JSON object"},
        BrokenValue{"NotJson", "PluginCatalogMenuSettingsInstaller.json", "{", "", "", "is not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ThemeTests
