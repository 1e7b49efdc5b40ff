/*
 * Loads the settings installers from JSON folders and checks both the good path and the refusals.
 * The shipped files are loaded, installed into a container and reached through SettingsManager,
 * which must hand out the installers' own records. Two parameterized suites then write damaged
 * files to a temporary folder, build an installer on it and compare the SettingsLoadError text:
 * one uses small input settings texts, the other shipped files with a single value replaced. The
 * last tests fill settings records by hand and check their lookup functions without any file.
 */
#include "engine/container/Container.h"
#include "engine/container/ResolveError.h"
#include "foundation/settings/AndroidSettingsInstaller.h"
#include "app/settings/AppSettingsInstaller.h"
#include "app/settings/GuiSettingsInstaller.h"
#include "foundation/settings/InputInstaller.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "foundation/settings/SettingsLoadError.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/ToastrSettingsInstaller.h"
#include "shell/FontSizeConstants.h"
#include "toolkit/ToastrUiSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace SettingsInstallersTest {
namespace {

namespace fs = std::filesystem;
using namespace PVA::Installers;
using PVA::GUI::ToastType;

// PVA_SOURCE_DIR has to be supplied by the build as a string, so the tests find the assets
// whatever the working directory is.
const fs::path Shipped = fs::path(PVA_SOURCE_DIR) / "assets" / "settings";

TEST(SettingsInstallersTest, ShippedSettingsLoadBindAndReachTheManager)
{
    // The installers own the records and are declared before the container and the manager, so
    // they are destroyed after both.
    AppSettingsInstaller app(Shipped);
    GuiSettingsInstaller gui(Shipped);
    InputInstaller input(Shipped);
    ToastrSettingsInstaller toastr(Shipped);
    AndroidSettingsInstaller android(Shipped);
    PluginSettingsInstaller plugins(Shipped);

    engine::Container container;
    for (engine::IInstaller* installer :
         std::initializer_list<engine::IInstaller*>{&app, &gui, &input, &toastr, &android, &plugins}) {
        container.Install(*installer);
    }
    // The manager resolves its records while it is being constructed, so the installers have to be
    // installed before this line.
    PVA::Core::SettingsManager manager(container);

    EXPECT_EQ(PVA::Core::SettingsManager::Instance(), &manager);
    // These checks compare addresses, not values: a container or manager that copied a record
    // would fail here even if the contents were equal.
    EXPECT_EQ(&manager.AppSettings(), &app.AppSettings);
    EXPECT_EQ(&manager.NetSettings(), &app.NetworkSettings);
    EXPECT_EQ(&manager.GuiSettings(), &gui.GuiSettings);
    EXPECT_EQ(&manager.InputSettings(), &input.InputSettings);
    EXPECT_EQ(&manager.ToastSettings(), &toastr.ToastrSettings);
    EXPECT_EQ(&manager.PluginSettings(), &plugins.PluginSettings);
    EXPECT_EQ(&container.Resolve<ServicesInstallerSettings>(), &app.ServicesSettings);
    EXPECT_EQ(&container.Resolve<AndroidSettingsInstallerSettings>(), &android.AndroidSettings);
    EXPECT_EQ(&PVA::GUI::ToastrUiSettings::Instance()->Settings(), &toastr.ToastrSettings);

    EXPECT_EQ(app.NetworkSettings.LastNetworkType, NetworkCore::NetworkConnectionType::WiFi);
    EXPECT_EQ(app.AppSettings.screenSize, PVA::Core::Models::GSize(1080, 1920));
    // An alpha byte of FF becomes exactly 1.0, so a plain equality check on the float is enough.
    EXPECT_EQ(app.AppSettings.PresetEditorMainPanelColor.a, 1.0f);
    EXPECT_EQ(input.InputSettings.AutoRepeatRate, 100);
    EXPECT_EQ(PVA::GUI::FontSizeConstants::GetPreset(PVA::GUI::FontPresetType::Title).FontSize, 20);
    EXPECT_EQ(PVA::GUI::FontSizeConstants::GetPreset(PVA::GUI::FontPresetType::Custom).FontSize,
              PVA::GUI::FontSizeConstants::DefaultFontSizeInPt);
    // Every context that can be shown has a configured toast.
    EXPECT_TRUE(toastr.ToastrSettings.GetToast(ToastContextType::NewAppVersionAvailable).has_value());
    // A context without a configured toast is not an error; the lookup gives an empty optional.
    EXPECT_FALSE(toastr.ToastrSettings.GetToast(ToastContextType::GeneralException).has_value());
}

TEST(SettingsInstallersTest, ManagerWithoutASettingsRecordFailsToResolve)
{
    AppSettingsInstaller app(Shipped);
    engine::Container container;
    container.Install(app);
    // Only the records of AppSettingsInstaller are bound, so the constructor throws when it asks
    // for one of the others, and no manager comes into being.
    EXPECT_THROW(PVA::Core::SettingsManager manager(container), engine::ResolveError);
}

// Each case breaks the shipped input settings file (or writes its own) and names the message.
struct BrokenFile {
    // Serves as the gtest case name and as part of the folder name, so it must be unique within
    // the suite and hold only letters, digits or underscores.
    const char* name;
    // An empty string means that no file is written at all, not that an empty file is written.
    std::string content;
    // The text expected right after the quoted file path, including its leading space or colon.
    std::string message;
    // Puts a directory where the file should be, so the path exists but cannot be read as a file.
    bool folderInItsPlace = false;
};

class BrokenSettings : public ::testing::TestWithParam<BrokenFile> {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // One folder per case keeps cases that run in parallel from deleting each other's files.
    // GetParam() can be used in a member initializer because gtest sets the parameter before it
    // constructs the fixture.
    fs::path folder = fs::temp_directory_path() / ("pva-settings-test-" + std::string(GetParam().name));
};

TEST_P(BrokenSettings, FailsNamingTheFileAndTheField)
{
    const fs::path file = folder / InputInstaller::FileName;
    if (GetParam().folderInItsPlace) {
        fs::create_directories(file);
    } else if (!GetParam().content.empty()) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the installer opens it.
        std::ofstream(file) << GetParam().content;
    }
    try {
        InputInstaller installer(folder);
        // Reached only if the constructor accepted the broken file; FAIL also leaves the test
        // body.
        FAIL() << "loaded";
    } catch (const SettingsLoadError& error) {
        // The JSON parser's own detail may follow.
        const std::string expected = "Settings file \"" + file.string() + "\"" + GetParam().message;
        // Only as many characters as expected has are compared, so a case can give just the start
        // of a message: " cannot be read" also matches when a system reason follows.
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
    }
}

// The base text for the single-fault cases below. Each text they replace occurs once in it, so
// each case breaks exactly one field.
const std::string Valid = R"({"InputSettings": {"pressDelayTime": 0.08, "pressDelayTimeEditor": 0.15,
  "millisecondsForDoubleClick": 300, "longTapDelayTime": 0.5, "AutoRepeatDelay": 500, "AutoRepeatRate": 100}})";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced. If the text is not found, find gives npos and replace
    // throws std::out_of_range, so a pattern that no longer matches stops the test instead of
    // letting it run on undamaged settings.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The cases run from file level to field level: reading, parsing, nesting, the root object, the
// record, then single fields. NestedTooDeeply puts 200 arrays inside one object, 201 levels
// against a limit of 128, and its brackets are balanced so that depth is the only fault.
// MissingField misspells a key, which shows that the absent name is reported rather than the
// unknown one. NotWhole turns 500 into 500.5, and TooLarge uses 3000000000, which is above
// 2147483647, the largest signed 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettings,
    ::testing::Values(
        BrokenFile{"Missing", "", " cannot be read"},
        BrokenFile{"NotJson", "{\"InputSettings\": ", " is not valid JSON"},
        BrokenFile{"AFolder", "", " cannot be read: Is a directory", true},
        BrokenFile{"TextAfterTheValue", "{} {}", " is not valid JSON"},
        BrokenFile{"NestedTooDeeply", "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}",
                   " is nested deeper than 128 levels"},
        BrokenFile{"NotAnObject", "[1]", " must hold a JSON object"},
        BrokenFile{"MissingRecord", "{}", ": field \"InputSettings\" is missing"},
        BrokenFile{"MissingField", Replace(Valid, "\"AutoRepeatRate\": 100", "\"AutoRepeatRat\": 100"),
                   ": field \"InputSettings.AutoRepeatRate\" is missing"},
        BrokenFile{"WrongKind", Replace(Valid, "0.08", "\"fast\""),
                   ": field \"InputSettings.pressDelayTime\" must be a number"},
        BrokenFile{"NotWhole", Replace(Valid, "500", "500.5"),
                   ": field \"InputSettings.AutoRepeatDelay\" must be a whole number"},
        BrokenFile{"TooLarge", Replace(Valid, "500", "3000000000"),
                   ": field \"InputSettings.AutoRepeatDelay\" is out of range"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// A shipped file with one value replaced.
std::string ShippedWith(const char* file, const std::string& from, const std::string& to)
{
    // A shipped file that cannot be opened gives an empty text, and Replace then throws because it
    // finds nothing to replace.
    std::ifstream in(Shipped / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Replace(text, from, to);
}

// One damaged value in a shipped file, with the installer that must refuse it and the exact
// complaint.
struct BrokenValue {
    const char* name;
    // Names both the shipped source and the damaged copy, so it has to be the name the installer
    // in load opens.
    const char* file;
    // Must occur in the shipped file. Its first occurrence is the one changed, so field has to be
    // the path of that occurrence.
    std::string from;
    std::string to;
    // Dotted path from the root record; list entries are counted from zero.
    std::string field;
    std::string problem;
    // Builds the matching installer on the given folder; the expected exception comes out of this
    // call.
    std::function<void(const fs::path&)> load;
};

class BrokenValues : public ::testing::TestWithParam<BrokenValue> {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // The prefix differs from the one in BrokenSettings, so cases of the two suites never share a
    // folder.
    fs::path folder = fs::temp_directory_path() / ("pva-settings-value-" + std::string(GetParam().name));
};

TEST_P(BrokenValues, AreRefusedWithTheirPath)
{
    const BrokenValue& c = GetParam();
    std::ofstream(folder / c.file) << ShippedWith(c.file, c.from, c.to);
    try {
        c.load(folder);
        FAIL() << "loaded";
    } catch (const SettingsLoadError& error) {
        // The whole message is compared here, not just its start, so any added detail makes the
        // case fail.
        EXPECT_EQ(error.what(), "Settings file \"" + (folder / c.file).string() + "\": field \"" + c.field + "\" " + c.problem);
    }
}

// Constructing the installer is what reads and checks the file, so these loaders build one and
// drop it at once.
const auto LoadApp = [](const fs::path& folder) { AppSettingsInstaller installer(folder); };
const auto LoadGui = [](const fs::path& folder) { GuiSettingsInstaller installer(folder); };
const auto LoadToastr = [](const fs::path& folder) { ToastrSettingsInstaller installer(folder); };

// Changing "WiFi" to "Wifi" shows that enum names are matched with their case. SizeComponent
// renames width to w, so the path goes one level deeper, to the missing component. Indexes depend
// on the order in the shipped files: Toasts[11] is the twelfth toast, and FontPresets[7] is the
// eighth preset, which becomes a second Title. Range sets Min to 80 against a Max of 72, and the
// error names the pair rather than one of its members. Reordering or editing the shipped lists
// means updating these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenValues,
    ::testing::Values(
        BrokenValue{"Colour", "AppSettingsInstaller.json", "\"#263238FF\"", "\"263238\"",
                    "AppSettings.PresetEditorMainPanelColor", "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"", LoadApp},
        BrokenValue{"ConnectionType", "AppSettingsInstaller.json", "\"WiFi\"", "\"Wifi\"",
                    "NetworkSettings.LastNetworkType", "has the unknown value \"Wifi\"", LoadApp},
        BrokenValue{"SizeComponent", "AppSettingsInstaller.json", "\"screenSize\": { \"width\": 1080,",
                    "\"screenSize\": { \"w\": 1080,", "AppSettings.screenSize.width", "is missing", LoadApp},
        BrokenValue{"ListEntry", "ToastrSettingsInstaller.json", "\"ContextType\": \"Connected\"",
                    "\"ContextType\": \"Connect\"", "ToastrSettings.Toasts[11].ContextType",
                    "has the unknown value \"Connect\"", LoadToastr},
        BrokenValue{"DuplicatePreset", "GuiSettingsInstaller.json", "\"Preset\": \"Tiny\"", "\"Preset\": \"Title\"",
                    "GuiSettings.FontPresets[7].Preset", "repeats a preset listed before", LoadGui},
        BrokenValue{"Range", "GuiSettingsInstaller.json", "{ \"Min\": 8, \"Max\": 72 }", "{ \"Min\": 80, \"Max\": 72 }",
                    "GuiSettings.FontSizeConstraints", "must have Min no greater than Max", LoadGui}),
    [](const ::testing::TestParamInfo<BrokenValue>& info) { return std::string(info.param.name); });

// Holds duplicates on purpose: two toasts for one context and two entries for one type, so a
// lookup that picked the last match would be noticed.
ToastrSettingsInstallerSettings ToastSettings()
{
    ToastrSettingsInstallerSettings settings;
    PVA::GUI::Toast first;
    first.Id = 7;
    first.ContextType = ToastContextType::Connected;
    first.Message = "first";
    // Copies the context and Id 7 as well, so only the message tells the two toasts apart.
    PVA::GUI::Toast second = first;
    second.Message = "second";
    settings.Toasts = {first, second};
    settings.Types = {{ToastType::Error, {}, "first.svg", {}}, {ToastType::Error, {}, "second.svg", {}}};
    settings.ToastImportance = {{ToastType::Error, 1.6f}};
    return settings;
}

TEST(ToastSettingsLookups, CopiesTheFirstMatchAndDefaultsTheCoefficient)
{
    const ToastrSettingsInstallerSettings settings = ToastSettings();
    auto one = settings.GetToast(ToastContextType::Connected);
    auto two = settings.GetToast(ToastContextType::Connected);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->Message, "first");
    // The stored toast has Id 7, but the copy handed out has 0: the configured id is not carried
    // over.
    EXPECT_EQ(one->Id, 0);
    // Changing one result must alter neither an earlier result nor the stored toast, since each
    // call makes its own copy.
    one->Message = "changed";
    EXPECT_EQ(two->Message, "first");
    EXPECT_EQ(settings.Toasts[0].Message, "first");
    EXPECT_FALSE(settings.GetToast(ToastContextType::Disconnected).has_value());

    ASSERT_NE(settings.GetToastSetting(ToastType::Error), nullptr);
    EXPECT_EQ(settings.GetToastSetting(ToastType::Error)->Icon, "first.svg");
    // This lookup gives a pointer, so a type without an entry is null, where GetToast gives an
    // empty optional.
    EXPECT_EQ(settings.GetToastSetting(ToastType::Info), nullptr);
    EXPECT_FLOAT_EQ(settings.GetToastImportanceCoefficient(ToastType::Error), 1.6f);
    // Warning has no importance entry and gets the neutral factor 1.
    EXPECT_FLOAT_EQ(settings.GetToastImportanceCoefficient(ToastType::Warning), 1.0f);
}

TEST(GuiSettingsLookups, PopupAndAttributeWindowTemplates)
{
    using PVA::Core::Models::AttributeType;
    using PVA::Core::Signals::PopupType;
    GuiInstallerSettings settings;
    // Settings that were never filled in answer both lookups with an empty optional.
    EXPECT_FALSE(settings.GetPopupTemplate(PopupType::PresetsMenu).has_value());
    EXPECT_FALSE(settings.GetAttributeWindowTemplate(AttributeType::Color).has_value());

    // Two entries share PresetsMenu, so the first has to win, and one entry has no type at all.
    settings.Popups = std::vector<GuiInstallerSettings::PopupTemplate>{
        {"NoPopupView", std::nullopt}, {"PresetsA", PopupType::PresetsMenu}, {"PresetsB", PopupType::PresetsMenu}};
    EXPECT_EQ(settings.GetPopupTemplate(PopupType::PresetsMenu), "PresetsA");
    // An entry without a type does not count as PopupType::None, so NoPopupView is not returned.
    EXPECT_FALSE(settings.GetPopupTemplate(PopupType::None).has_value());

    // Holds an absent name and one that differs from the right one only in its first letter;
    // neither may be returned for Color.
    settings.AttributeWindows = std::vector<std::optional<std::string>>{std::nullopt, "colorAttributeWindow", "ColorAttributeWindow",
                                                                        "ImageColorAttributeWindow"};
    EXPECT_EQ(settings.GetAttributeWindowTemplate(AttributeType::Color), "ColorAttributeWindow");
    EXPECT_EQ(settings.GetAttributeWindowTemplate(AttributeType::ImageColor), "ImageColorAttributeWindow");
}

} // namespace
} // namespace SettingsInstallersTest
