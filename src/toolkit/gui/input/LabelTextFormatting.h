/*
 * Case choices for label text, stored as 32-bit integers with fixed values.
 */
#pragma once

#include <cstdint>

namespace PVA::GUI {

enum class LabelTextFormatting : std::int32_t { None = 0, Uppercase = 1, Lowercase = 2 };

} // namespace PVA::GUI
