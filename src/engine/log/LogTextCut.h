#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The most bytes of one logged text; a peer's texts can be megabytes long.
inline constexpr std::size_t MaxLogTextBytes = 400;

// The text, or its first bytes up to a whole UTF-8 character within `maxBytes`, followed by how much was cut.
std::string CutLogText(std::string text, std::size_t maxBytes = MaxLogTextBytes);

} // namespace engine
