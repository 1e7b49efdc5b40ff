#pragma once

#include <cstdint>

namespace PVA::Core::States {

// What a Simple dialog asks the user to confirm.
enum class SimpleDialogType : std::int32_t {
    ExitApplication = 0,
    ExitEditor = 1,
    DeleteEmptyWidget = 2,
    Reset = 3,
    EditorNetworkDisconnect = 4,
    PresetEditorExit = 5,
    UserSignIn = 6,
    RemovePluginLink = 7,
    DeleteWidget = 8,
    DeletePreset = 9,
    NotificationOk = 10,
};

} // namespace PVA::Core::States
