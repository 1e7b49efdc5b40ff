// What the open-on-PC panel accepts for each kind, and how an address is corrected.
#include "PluginCatalogTestKit.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "link/info/GatewayParamItem.h"
#include "plugins/openonpc/Url_PcPluginHookStrategy.h"

namespace {

using namespace PVA::Network;
using Kind = PcPluginHooks;

class OpenOnPcChecksTest : public ::testing::Test {
protected:
    bool Accepts(Kind kind, const std::string& text) const { return factory.Create(kind, nullptr)->IsValidArg(text); }

    NetworkPluginCatalogService catalog{nullptr, nullptr, [] { return nullptr; }};
    PcPluginHookStrategyFactory factory{catalog, nullptr};
};

TEST_F(OpenOnPcChecksTest, EveryKindAcceptsItsOwnForms)
{
    struct Case {
        Kind kind;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases{
        {Kind::App, R"(c:\tools\run.bat -v)", true},
        {Kind::App, "notepad.exe", true},
        {Kind::App, "my (old) note-pad.exe", true},
        {Kind::App, "app2.exe", false},
        {Kind::App, "my_app.exe", false},
        {Kind::App, R"(d:\my_app\run.exe)", true},
        {Kind::App, "/usr/bin/run.bat", true},
        {Kind::App, "run.com", false},
        {Kind::App, R"(c:\tools\)", false},
        {Kind::File, R"(c:\docs\report.pdf)", true},
        {Kind::File, R"(c:\docs\)", false},
        {Kind::File, "report.pdf", false},
        {Kind::Folder, R"(c:\docs\)", true},
        {Kind::Folder, "%appdata%", true},
        {Kind::Folder, R"(c:\docs\a.txt)", false},
        {Kind::Folder, "c:", true},
        {Kind::Folder, R"(\\server\share)", true},
        {Kind::Folder, "./relative/dir", true},
        {Kind::App, R"(c:\a|b\x.exe)", false},
        {Kind::File, R"(c:\a|b\x.pdf)", false},
        {Kind::Folder, R"(c:\a|b\x)", false},
        {Kind::Folder, "c:\\a\x01b", false},
        {Kind::Url, "name.tld", true},
        {Kind::Url, "https://example.org/a", true},
        {Kind::Url, "a.b", false},
        {Kind::Url, "name.", false},
        {Kind::Url, "name", false},
        {Kind::Url, "ab", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Accepts(each.kind, each.text), each.accepted) << static_cast<int>(each.kind) << " " << each.text;
    }
}

TEST_F(OpenOnPcChecksTest, AnAddressWithoutASchemeGetsOneAndARefusalIsExplained)
{
    const auto url = factory.Create(Kind::Url, nullptr);
    const std::vector<std::pair<std::string, std::string>> corrections{
        {"name.tld", "http://name.tld"},
        {"https://example.org", "https://example.org"},
        {"ftp://files.example.org", "ftp://files.example.org"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
    };
    for (const auto& [typed, submitted] : corrections) {
        auto text = typed;
        url->TransfromCombinationToValid(text);
        EXPECT_EQ(text, submitted);
    }
    auto path = std::string("c:\\x");
    factory.Create(Kind::Folder, nullptr)->TransfromCombinationToValid(path);
    EXPECT_EQ(path, "c:\\x");

    std::vector<std::pair<PVA::Installers::ToastContextType, std::string>> toasts;
    auto watch = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&](const auto& data) { toasts.emplace_back(data.ContextType, data.Message); });
    factory.Create(Kind::App, nullptr)->OnIncorrectInput();
    EXPECT_TRUE(toasts.empty());
    url->OnIncorrectInput();
    ASSERT_EQ(toasts.size(), 1U);
    EXPECT_EQ(toasts.front().first, PVA::Installers::ToastContextType::GeneralWarning);
    EXPECT_EQ(toasts.front().second, "Please provide a domain name\n(for example, .com)");
}

TEST_F(OpenOnPcChecksTest, AnUnknownKindIsAnArgumentError)
{
    try {
        factory.Create(static_cast<Kind>(7), nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "There is no strategy with type 7");
    }
    EXPECT_EQ(factory.Create(Kind::File, nullptr)->HookType(), Kind::File);
}

// Values that arrive with a layout on a gateway to a built-in open plugin pass the same checks,
// lower-cased; other gateways and empty values are not checked.
TEST(OpenOnPcValueCheckTest, ArrivingValuesPassTheirKindsCheck)
{
    PVA::Installers::PluginSettingsInstallerSettings settings;
    settings.ApplicationOpenPluginParamUid = "0a990001";
    settings.DocumentOpenPluginParamUid = "0d0c0001";
    settings.FolderOpenPluginParamUid = "0f010001";
    settings.UrlOpenPluginParamUid = "00710001";
    NetworkPluginCatalogService catalog{&settings, nullptr, [] { return nullptr; }};
    const OpenOnPcValueCheck check(catalog);
    const auto gateway = [](const std::string& pluginParam, const std::string& value) {
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = "9a7e0101";
        values.GatewayServiceInCode = "PVA";
        values.OParamUId = pluginParam;
        values.IParamValue = value;
        return NetworkCore::GatewayParamItem(values);
    };
    struct Case {
        std::string pluginParam;
        std::string value;
        std::optional<Kind> kind;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"0a990001", "NOTEPAD.EXE", Kind::App, true},
        {"0a990001", "app2.exe", Kind::App, false},
        {"0d0c0001", R"(C:\Docs\Report.PDF)", Kind::File, true},
        {"0d0c0001", R"(c:\docs\)", Kind::File, false},
        {"0f010001", "%APPDATA%", Kind::Folder, true},
        {"0f010001", R"(c:\a|b\x)", Kind::Folder, false},
        {"00710001", "Example.ORG", Kind::Url, true},
        {"00710001", "name.", Kind::Url, false},
        {"00710001", "", Kind::Url, true},
        {"e0000002", "name.", std::nullopt, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pluginParam + " " + each.value);
        EXPECT_EQ(check.KindOf(gateway(each.pluginParam, each.value)), each.kind);
        EXPECT_EQ(check.Accepts(gateway(each.pluginParam, each.value)), each.accepted);
    }
}

} // namespace
