// The headless app and the stand-in desktop as processes on 127.0.0.1: starting them, the taps a
// user makes on the app's screens, and what the desktop logged.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pva_process_test {

namespace fs = std::filesystem;

// The first button of the desktop's sample layout.
inline constexpr const char* kFirstButton = "c0000001";

inline std::string RunCommand(const std::string& command)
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

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A port on 127.0.0.1 that nothing is bound to now, for TCP (SOCK_STREAM) or UDP (SOCK_DGRAM).
inline int FreePort(int type = SOCK_STREAM)
{
    const int probe = socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool ok = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return ok ? ntohs(address.sin_port) : 0;
}

// Polls the app's log (bounded) until it holds `text`.
inline bool LogShows(const fs::path& log, const std::string& text, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ReadFile(log).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The desktop's link port and its discovery's request and answer ports (0: no discovery).
struct StubPorts {
    int server = 0;
    int request = 0;
    int answer = 0;
};

// pvw-stub on 127.0.0.1 with no relay, stopped at the end.
class StubProcess {
public:
    // `extra`: further options, such as a sample layout to push instead of the default one.
    StubProcess(const StubPorts& ports, const fs::path& log, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args{"--bind", "127.0.0.1", "--port", std::to_string(ports.server), "--no-relay", "--log", log.string()};
        if (ports.request > 0) {
            args.insert(args.end(), {"--discovery-port", std::to_string(ports.request), "--answer-port", std::to_string(ports.answer)});
        } else {
            args.emplace_back("--no-discovery");
        }
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv{const_cast<char*>(PVW_STUB_PATH)};
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, PVW_STUB_PATH, nullptr, nullptr, argv.data(), environ) != 0) {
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
    StubProcess(const StubProcess&) = delete;
    StubProcess& operator=(const StubProcess&) = delete;
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// The app's shipped files in dir, its link (and discovery, when the stub has it) on the stub's
// ports: the command that runs it headless, with no host given.
inline std::string AppCommand(const fs::path& dir, const StubPorts& ports)
{
    fs::copy(PVA_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    const fs::path factory = dir / "assets" / "settings" / "NetworkFactory.json";
    std::string settings = ReadFile(factory);
    const auto setPort = [&](const std::string& name, int port) {
        settings = std::regex_replace(settings, std::regex("\"" + name + "\": [0-9]+"), "\"" + name + "\": " + std::to_string(port));
    };
    setPort("ServerPort", ports.server);
    if (ports.request > 0) {
        setPort("RequestPort", ports.request);
        setPort("AnswerPort", ports.answer);
    }
    std::ofstream(factory) << settings;
    return std::string("QT_QPA_PLATFORM=offscreen '") + PVA_APP_PATH + "' --headless --data-dir '" + (dir / "data").string()
        + "' --assets-dir '" + (dir / "assets").string() + "'";
}

inline fs::path FreshDir(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// --tap-on options for the shown texts or #names, tapped in this order.
inline std::string TapsOn(const std::vector<std::string>& targets)
{
    std::string options;
    for (const auto& target : targets) {
        options += " --tap-on '" + target + "'";
    }
    return options;
}

// One step of the app's scripted input: its option and value, as --tap-on and "Edit".
struct Step {
    std::string option;
    std::string value;
};

inline std::string Options(const std::vector<Step>& steps)
{
    std::string options;
    for (const auto& step : steps) {
        options += " " + step.option + " '" + step.value + "'";
    }
    return options;
}

// Where the demo's pictures go: build/demo/NAME.png, or under PVA_DEMO_OUT when it is set.
inline fs::path DemoPicture(const std::string& name)
{
    const char* out = std::getenv("PVA_DEMO_OUT");
    const fs::path dir = out && *out ? fs::path(out) : fs::path(PVA_SOURCE_DIR) / "build" / "demo";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// A first start shows the onboarding slides: the user taps through them first.
inline const std::vector<std::string> kOnboardingTaps{"NEXT", "NEXT", "GET STARTED"};

// The editor road by taps once the layout is drawn: the widget menu, Edit (the desktop grants
// it), the first button, the tool bar's tabs to a panel and its tap; then back the two levels
// (attribute, property) to the control, whose bar holds the editor's menu, and leave it saving.
inline std::vector<std::string> EditorRoadTaps(const std::vector<std::string>& toPanel, const std::string& panelTap)
{
    std::vector<std::string> taps{"#RightMenuIcon@after:Layout drawn", "Edit", std::string("#Button_") + kFirstButton + "@after:App mode now Editor"};
    taps.insert(taps.end(), toPanel.begin(), toPanel.end());
    taps.insert(taps.end(), {panelTap, "#ExitEditorIcon", "#ExitEditorIcon", "#RightMenuEditorIcon", "Leave the editor", "Save"});
    return taps;
}

// The first button's initial value of `parameter` in the last saved widget the desktop logged.
inline std::optional<std::string> SavedParameter(const std::string& log, const std::string& parameter)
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
                if (param.value("ControlUId", "") == kFirstButton && param.value("IParamName", "") == parameter) {
                    value = param.value("IParamValue", "");
                }
            }
        }
    }
    return value;
}

// A control line of a run's control list: its view's name, its centre and size (y counted up
// from the bottom) and the texts its view draws.
struct ListedControl {
    std::string name;
    std::array<int, 4> place{};
    std::vector<std::string> texts;
};

// Every listed control whose view's name matches the pattern `name` ("Label_[^ ]*"), in listing order.
inline std::vector<ListedControl> ListedControls(const std::string& drawn, const std::string& name)
{
    std::vector<ListedControl> found;
    const std::regex line("Control (" + name + ") at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)((?: text \"[^\"]*\")*)");
    const std::regex text(" text \"([^\"]*)\"");
    for (std::sregex_iterator it(drawn.begin(), drawn.end(), line), end; it != end; ++it) {
        ListedControl control{(*it)[1], {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])}, {}};
        const std::string texts = (*it)[6];
        for (std::sregex_iterator t(texts.begin(), texts.end(), text); t != std::sregex_iterator(); ++t) {
            control.texts.push_back((*t)[1]);
        }
        found.push_back(std::move(control));
    }
    return found;
}

// A control's line of a run's control list, by its view's name ("Toggle_b1000002"): its centre
// and size, y counted up from the bottom.
inline std::optional<std::array<int, 4>> ControlPlace(const std::string& drawn, const std::string& name)
{
    const auto found = ListedControls(drawn, name);
    return found.empty() ? std::nullopt : std::optional(found.front().place);
}

// The first button's line of a run's control list: its centre and size.
inline std::optional<std::array<int, 4>> ButtonPlace(const std::string& drawn) { return ControlPlace(drawn, std::string("Button_") + kFirstButton); }

// How many single taps (action 8) on the control of `uid` the desktop logged.
inline int SingleTapsOn(const std::string& log, const std::string& uid)
{
    int taps = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        taps += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":8") != std::string::npos
            && line.find("\"ControlUId\":\"" + uid + "\"") != std::string::npos;
    }
    return taps;
}

} // namespace pva_process_test
