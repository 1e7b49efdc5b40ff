/*
 * Names the drawer's two states: 0 is closed, 1 is open.
 */
#pragma once

#include <cstdint>

namespace PVA::GUI {

enum class NavigationDrawerStateType : std::int32_t { Default = 0, ViewSettings = 1 };

} // namespace PVA::GUI
