#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Services {

// The kinds of busy indicator; also the binding id of each preloader and its view.
enum class PreloaderType : std::int32_t {
    None = 0,
    GuiGlobal = 1,
    GuiLocal = 2,
    Pvw = 3,
    Control = 4,
    Editor = 5,
};

} // namespace PVA::Core::Services

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Services::PreloaderType> {
    static constexpr std::array<EnumMember<PVA::Core::Services::PreloaderType>, 6> Members{{
        {PVA::Core::Services::PreloaderType::None, "None"},
        {PVA::Core::Services::PreloaderType::GuiGlobal, "GuiGlobal"},
        {PVA::Core::Services::PreloaderType::GuiLocal, "GuiLocal"},
        {PVA::Core::Services::PreloaderType::Pvw, "Pvw"},
        {PVA::Core::Services::PreloaderType::Control, "Control"},
        {PVA::Core::Services::PreloaderType::Editor, "Editor"},
    }};
};
