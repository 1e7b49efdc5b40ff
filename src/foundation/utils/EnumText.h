#pragma once

#include "foundation/utils/EnumUtils.h"

#include <string>
#include <type_traits>

namespace PVA::Core::Models {

// The text of an enumeration value as logs and texts show it: the member's name, or the number's
// digits when no member has that value.
template <MerrowinLab::ReflectedEnum E>
std::string EnumText(E value)
{
    if (const auto name = MerrowinLab::EnumUtils::GetName(value)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

} // namespace PVA::Core::Models
