#pragma once

namespace PVA::GUI {

// Which value of the colour picker a slider or the colour box reads and writes.
enum class ColorChannel { R, G, B, A, H, S, V };

} // namespace PVA::GUI
