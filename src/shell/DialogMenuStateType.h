#pragma once

#include <cstdint>

namespace PVA::GUI {

// The dialogs the app opens by kind; Default closes whatever dialog is open.
enum class DialogMenuStateType : std::int32_t {
    Default = 0,
    Simple = 1,
    Info = 3,
    Support = 9,
};

} // namespace PVA::GUI
