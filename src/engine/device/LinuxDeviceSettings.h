#pragma once

#include "engine/device/ScreenSize.h"
#include "engine/device/SoftKeyboardState.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What a Linux machine does not know about itself as a phone, and where it learns the rest.
struct LinuxDeviceSettings {
    // The screen when no window reports one (headless runs).
    ScreenSize screen{1080, 1920, 420.0f};
    float fontScale = 1.0f;
    int apiLevel = 0;
    std::string externalStorageDirectory;
    std::string installerPackageName;
    std::filesystem::path networkInterfaces = "/sys/class/net";
    // Its modification time stands for the date the app was installed or last updated.
    std::filesystem::path executable = "/proc/self/exe";

    // The window's screen, when there is a window.
    std::function<std::optional<ScreenSize>()> windowScreen;
    // The text-input layer's keyboard; without it there is none.
    std::function<SoftKeyboardState()> softKeyboard;
    // The desktop's URL opener (the app wires the Qt backend here); without it nothing opens.
    std::function<bool(const std::string& url)> openUrl;
};

} // namespace engine
