#pragma once

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
class Scene;
class SceneObject;
class Scheduler;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

class NetworkConnectionMenuView;

// Builds the connection screen's scene under the GUI layer: the panel, the version label, the
// Connections screen with its Wi-Fi, Internet and Bluetooth panels, and the Wi-Fi list's parts.
class NetworkConnectionMenuViewBuilder {
public:
    struct Services {
        engine::Scene& Scene;
        engine::Scheduler& Frames;
        engine::TweenManager& Tweens;
        engine::PreferenceStore& Preferences;
        // Seconds without an answer before the list says no desktop is there.
        float SearchTimeoutSeconds;
        std::string Version;
        // Where a connection code connects: the Internet relay.
        std::string RelayAddress;
        int RelayPort;
    };

    // Built hidden; the screen's machine shows it.
    static NetworkConnectionMenuView& Build(engine::SceneObject& parent, const Services& services);
};

} // namespace PVA::GUI
