#pragma once

#include "engine/scene/Color.h"
#include "foundation/utils/Color32.h"

#include <string>
#include <string_view>

namespace PVA::Core::Utils {

// Colours as the texts "RRGGBBAA" that layouts and the desktop exchange.
class HexConverter {
public:
    // Two upper-case hexadecimal digits per channel.
    static std::string ColorToHex(const MerrowinLab::Utils::Color32& color);
    // "0" is transparent black; '#', '[', ']', ' ' and '"' are ignored; missing channels are 0 and
    // a missing alpha is opaque; a text that is not hexadecimal gives opaque white.
    static engine::Color HexToColor(std::string_view text);
};

} // namespace PVA::Core::Utils
