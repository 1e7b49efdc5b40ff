#pragma once
// What the composed-app tests against the stand-in desktop share: the stub on free loopback ports,
// the app's shipped files pointed at it, and the host `--host 127.0.0.1` would leave cached.
#include "StubServer.h"
#include "support/TempPath.h"

#include "engine/storage/PreferenceStore.h"
#include "link/transport/LinkTestSupport.h"
#include "network/ConnectionHostData.h"
#include "network/NetworkConnectionController.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QImage>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pva_test {

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stub serving its shipped data, every port free, its request log under a fresh temporary name.
inline pvwstub::StubSettings StubOnFreePorts(const std::string& logStem)
{
    pvwstub::StubSettings settings;
    settings.TcpPort = 0;
    settings.DiscoveryPort = 0;
    settings.RelayPort = 0;
    settings.AnswerPort = chaintest::FreeUdpPort();
    settings.DataDir = PVW_STUB_DATA_DIR;
    settings.Keys = NetworkCore::ConnectionKeySettings::FromJson(ReadWholeFile(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json"));
    settings.LogPath = UniqueTempPath(logStem);
    // The tests send the desktop's answer to a widget request themselves, when they choose.
    settings.LayoutForWidgetRequest = false;
    return settings;
}

// Copies the shipped assets to `to` with the link's ports on the stub's; gives the settings folder.
inline std::filesystem::path ShippedAssetsForStub(const std::filesystem::path& to, const pvwstub::StubServer& stub,
                                                  const pvwstub::StubSettings& stubSettings)
{
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(std::filesystem::path(PVA_SOURCE_DIR) / "assets", to, std::filesystem::copy_options::recursive);
    const auto settings = to / "settings";
    auto factory = ReadWholeFile(settings / "NetworkFactory.json");
    const auto port = [&factory](const char* key, int value) {
        factory = std::regex_replace(factory, std::regex(std::string("\"") + key + "\": [0-9]+"), std::string("\"") + key + "\": " + std::to_string(value));
    };
    port("ServerPort", stub.TcpPort());
    port("RequestPort", stub.DiscoveryPort());
    port("AnswerPort", stubSettings.AnswerPort);
    std::ofstream(settings / "NetworkFactory.json") << factory;
    return settings;
}

// As `--host 127.0.0.1` leaves it: the app connects there by itself.
inline void CacheLoopbackHost(engine::PreferenceStore& preferences)
{
    preferences.SetString(PVA::Network::NetworkConnectionController::ConnectionHostKey,
        PVA::Network::ConnectionHostData{"127.0.0.1", "127.0.0.1", true, NetworkCore::NetworkConnectionType::WiFi}.ToJson());
}

// The events of that action the stub has received (LayoutDrawEnd, say), as JSON, in order.
inline std::vector<std::string> StubEvents(const pvwstub::StubServer& stub, int action)
{
    const std::string mark = "\"Action\":" + std::to_string(action) + ",";
    std::vector<std::string> out;
    for (const auto& request : stub.Requests()) {
        if (request.Request == Pavox::Network::Proto::TcpMessage::ClientToServer_EventSet && request.Json.find(mark) != std::string::npos) {
            out.push_back(request.Json);
        }
    }
    return out;
}

// The JSON of the last request of that code the stub has received; empty when none.
inline std::string LastRequestJson(const pvwstub::StubServer& stub, int request)
{
    std::string json;
    for (const auto& recorded : stub.Requests()) {
        if (recorded.Request == request) {
            json = recorded.Json;
        }
    }
    return json;
}

// Frames, each with a millisecond of real time for the loopback traffic, until the condition
// holds; false after 30 seconds.
inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& condition)
{
    return chaintest::WaitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
            return condition();
        },
        std::chrono::seconds(30));
}

#ifdef PVA_WITH_QT
// The scene drawn in software, as it stands.
inline QImage RenderScene(engine::Scene& scene)
{
    engine::qt::SceneRenderer renderer{scene};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    text.AttachTo(renderer);
    renderer.Render();
    return renderer.Image().copy();
}
// Draws the scene in software to build/screenshots/<name>.png; false when it could not be written.
inline bool SaveScreenshot(engine::Scene& scene, const std::string& name)
{
    engine::qt::SceneRenderer renderer{scene};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    text.AttachTo(renderer);
    renderer.Render();
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    return engine::qt::ScreenCapture(renderer).SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + name + ".png");
}
#endif

} // namespace pva_test
