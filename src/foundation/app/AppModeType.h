#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::States {

// Using the layouts (View) or editing a widget (Editor).
enum class AppModeType : std::int32_t {
    Editor = 0,
    View = 1,
};

} // namespace PVA::Core::States

template <>
struct MerrowinLab::EnumTraits<PVA::Core::States::AppModeType> {
    static constexpr std::array<EnumMember<PVA::Core::States::AppModeType>, 2> Members{{
        {PVA::Core::States::AppModeType::Editor, "Editor"},
        {PVA::Core::States::AppModeType::View, "View"},
    }};
};
