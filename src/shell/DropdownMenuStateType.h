#pragma once

#include <cstdint>

namespace PVA::GUI {

// The dropdown menus the app opens by kind; Default closes the open one.
enum class DropdownMenuStateType : std::int32_t {
    Default = 0,
    LayoutEntityInfo = 7,
    UserSettings = 12,
};

} // namespace PVA::GUI
