#pragma once

#include <cstdint>

namespace PVA::Core::Controllers {

// What a preset container sent to the desktop asks of it.
enum class PresetEncodeAction : std::int32_t { None = 0, Create = 1, Update = 2, Delete = 3 };

} // namespace PVA::Core::Controllers
