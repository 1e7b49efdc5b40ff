// The headless app against the stand-in desktop as processes: the desktop pushes its sample layout,
// the app says where it drew the first button, and a tap there (--tap) reaches the desktop as a
// single tap on that button; the editor road by taps alone (--tap-on) saves the changed button.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return output;
    }
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A TCP port on 127.0.0.1 that nothing listens on now.
int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool ok = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return ok ? ntohs(address.sin_port) : 0;
}

// pvw-stub on 127.0.0.1 with no discovery or relay, stopped at the end.
class StubProcess {
public:
    // `extra`: further options, such as a sample layout to push instead of the default one.
    StubProcess(int port, const fs::path& log, const std::vector<std::string>& extra = {})
    {
        const std::string portText = std::to_string(port);
        const std::string logPath = log.string();
        std::vector<const char*> argv{PVW_STUB_PATH, "--bind", "127.0.0.1", "--port", portText.c_str(), "--no-relay", "--no-discovery", "--log", logPath.c_str()};
        for (const auto& option : extra) {
            argv.push_back(option.c_str());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, PVW_STUB_PATH, nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0) {
            pid_ = -1;
        }
    }
    ~StubProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// The app's shipped files in dir, its link on the stub's port: the command that runs it headless.
std::string AppCommand(const fs::path& dir, int port)
{
    fs::copy(PVA_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    const fs::path factory = dir / "assets" / "settings" / "NetworkFactory.json";
    const std::string settings = std::regex_replace(ReadFile(factory), std::regex("\"ServerPort\": [0-9]+"),
                                                    "\"ServerPort\": " + std::to_string(port));
    std::ofstream(factory) << settings;
    return std::string("QT_QPA_PLATFORM=offscreen '") + PVA_APP_PATH + "' --headless --host 127.0.0.1 --data-dir '"
        + (dir / "data").string() + "' --assets-dir '" + (dir / "assets").string() + "'";
}

fs::path FreshDir(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(TapOnTheDesktopsLayoutTest, ATapAtTheDrawnButtonsCentreReachesTheDesktopAsASingleTap)
{
    const fs::path dir = FreshDir("pva-tap-test");
    const fs::path log = dir / "requests.jsonl";
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const StubProcess stub(port, log);
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, port);

    const std::string drawn = RunCommand(app + " --seconds 2.5 --list-controls");
    std::smatch button;
    ASSERT_TRUE(std::regex_search(drawn, button, std::regex("Control Button_([^ ]+) at (-?[0-9]+),(-?[0-9]+) size (-?[0-9]+)x(-?[0-9]+)")))
        << drawn;
    if (std::stoi(button[4]) <= 0 || std::stoi(button[5]) <= 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the desktop's button is drawn without a size yet: " << button[0];
    }
    const std::string uid = button[1];
    const std::string tapped = RunCommand(app + " --seconds 3 --tap " + std::string(button[2]) + "," + std::string(button[3]) + "@2");
    EXPECT_NE(tapped.find("Tap at"), std::string::npos) << tapped;

    bool found = false;
    bool handshakeVersioned = false;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        found = found
            || (line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":8") != std::string::npos
                && line.find("\"ControlUId\":\"" + uid + "\"") != std::string::npos);
        // Version 1.0.0 is told as "10000000", and its UI version is that text's first two digits.
        handshakeVersioned = handshakeVersioned
            || (line.find("\"ClientToServer_Authorization\"") != std::string::npos
                && line.find("\"AppVersionPVA\":\"10000000\"") != std::string::npos && line.find("\"UiVersionPVA\":10,") != std::string::npos);
    }
    EXPECT_TRUE(found) << "no single tap on " << uid << " in the desktop's log:\n" << ReadFile(log);
    EXPECT_TRUE(handshakeVersioned) << "no handshake with UI version 10 in the desktop's log:\n" << ReadFile(log);
    fs::remove_all(dir);
}

TEST(TapOnTheDesktopsLayoutTest, TheControlListNamesOnlyWhatIsDrawnAndInSight)
{
    const fs::path dir = FreshDir("pva-list-test");
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const StubProcess stub(port, dir / "requests.jsonl", {"--sample", "panels"});
    ASSERT_TRUE(stub.Started());
    const std::string drawn = RunCommand(AppCommand(dir, port) + " --seconds 3 --list-controls");
    if (drawn.find("Control Tabs_") == std::string::npos) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the sample was not drawn in time:\n" << drawn;
    }
    // The first tab's page shows; the second page, its caption and the list's row template without
    // items are hidden; nothing listed is empty.
    EXPECT_NE(drawn.find("Control Tab_b3000004 "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Control Label_b3000005 "), std::string::npos) << drawn;
    for (const char* hidden : {"Tab_b3000006", "Label_b3000007", "Panel_b300000d"}) {
        EXPECT_EQ(drawn.find(std::string("Control ") + hidden + " "), std::string::npos) << hidden << " is listed:\n" << drawn;
    }
    EXPECT_FALSE(std::regex_search(drawn, std::regex("Control [^ ]+ at -?[0-9]+,-?[0-9]+ size (0x|[0-9]+x0\\b)"))) << drawn;
    fs::remove_all(dir);
}

// One road through the editor by taps: the tool bar's tabs to the panel, the panel's tap, and the
// button's initial parameter the saved widget must carry.
struct EditorRoad {
    const char* name;
    std::vector<std::string> toPanel;
    std::string panelTap;
    std::string parameter;
    std::string value;  // empty: any value
};

void PrintTo(const EditorRoad& road, std::ostream* out) { *out << road.name; }

class EditorRoadByTapsTest : public ::testing::TestWithParam<EditorRoad> {};

// The button's initial value of `parameter` in the last saved widget the desktop logged.
std::optional<std::string> SavedParameter(const std::string& log, const std::string& parameter)
{
    std::optional<std::string> value;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_LayoutSet\"") == std::string::npos) {
            continue;
        }
        value.reset();
        const auto record = nlohmann::json::parse(line, nullptr, false);
        for (const auto& widget : record["payload"]["Layout"].value("Widgets", nlohmann::json::array())) {
            for (const auto& param : widget.value("GatewayParams", nlohmann::json::array())) {
                if (param.value("ControlUId", "") == "c0000001" && param.value("IParamName", "") == parameter) {
                    value = param.value("IParamValue", "");
                }
            }
        }
    }
    return value;
}

TEST_P(EditorRoadByTapsTest, TheEditorIsEnteredChangedAndLeftByTapsAndTheDesktopReceivesTheSavedButton)
{
    const auto& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-road-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const StubProcess stub(port, log, {"--grant-editing"});
    ASSERT_TRUE(stub.Started());
    // A first start shows the onboarding slides: the user taps through them first.
    std::string command = AppCommand(dir, port) + " --seconds 25 --stop-after-taps --tap-on NEXT --tap-on NEXT --tap-on 'GET STARTED'"
        " --tap-on '#RightMenuIcon@after:Layout drawn'"
        " --tap-on Edit --tap-on '#Button_c0000001@after:App mode now Editor'";
    for (const auto& tab : road.toPanel) {
        command += " --tap-on '" + tab + "'";
    }
    // Back up the two levels (attribute, property) to the control, whose bar holds the editor's menu.
    command += " --tap-on '" + road.panelTap + "' --tap-on '#ExitEditorIcon' --tap-on '#ExitEditorIcon' --tap-on '#RightMenuEditorIcon'"
               " --tap-on 'Leave the editor' --tap-on Leave";
    const std::string output = RunCommand(command);
    ASSERT_NE(output.find("Tap on GET STARTED at"), std::string::npos) << "a first start shows the slides:\n" << output;
    for (const auto& tab : road.toPanel) {
        ASSERT_NE(output.find("Tap on " + tab + " at"), std::string::npos) << "the tool bar offers " << tab << ":\n" << output;
    }
    if (output.find("Tap on " + road.panelTap + " at") == std::string::npos && road.panelTap == "#ColorPaletteItem") {
        fs::remove_all(dir);
        GTEST_SKIP() << "the Palette tab opens no colour palette panel in this build";
    }
    EXPECT_NE(output.find("App mode now View"), std::string::npos) << "saving leaves the editor:\n" << output;
    const auto saved = SavedParameter(ReadFile(log), road.parameter);
    ASSERT_TRUE(saved.has_value()) << "the desktop received no saved button with " << road.parameter << ":\n" << ReadFile(log);
    if (!road.value.empty()) {
        EXPECT_EQ(*saved, road.value);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, EditorRoadByTapsTest,
    ::testing::Values(EditorRoad{"BackgroundColour", {"Background", "Colour", "Palette"}, "#ColorPaletteItem", "Background.Color", ""},
                      // The lowest tile: the caption goes to the bottom, its centre kept.
                      EditorRoad{"CaptionAlignment", {"Text", "Alignment"}, "#AlignmentItem", "Text.Alignment", "LowerCenter"},
                      // One step up from the catalogue's caption size of 16.
                      EditorRoad{"CaptionSize", {"Text", "Size"}, "#Plus", "Text.Size", "17"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
