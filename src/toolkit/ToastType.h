#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The look of a toast card (background, icon) and its reading-speed coefficient.
enum class ToastType : std::int32_t {
    None = 0,
    Info = 1,
    Error = 2,
    Warning = 3,
    Success = 4,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::ToastType> {
    static constexpr std::array<EnumMember<PVA::GUI::ToastType>, 5> Members{{
        {PVA::GUI::ToastType::None, "None"},
        {PVA::GUI::ToastType::Info, "Info"},
        {PVA::GUI::ToastType::Error, "Error"},
        {PVA::GUI::ToastType::Warning, "Warning"},
        {PVA::GUI::ToastType::Success, "Success"},
    }};
};
