/*
 * Defines the variants a ShowPopupEvent payload can carry in Mode, next to the popup's type, and
 * pairs each with its text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Signals {

// The variant of a popup.
enum class CustomMode : std::int32_t {
    // The value Mode has when the sender sets none, since the payload initialises it to zero.
    None = 0,
    ControlContext = 1,
    Editor = 2,
    PresetEditor = 3,
    ClearCloneable = 4,
    AddToFavourite = 5,
};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::CustomMode> {
    // A seventh enumerator needs its own row and a length of 7; a surplus row does not compile.
    static constexpr std::array<EnumMember<PVA::Core::Signals::CustomMode>, 6> Members{{
        {PVA::Core::Signals::CustomMode::None, "None"},
        {PVA::Core::Signals::CustomMode::ControlContext, "ControlContext"},
        {PVA::Core::Signals::CustomMode::Editor, "Editor"},
        {PVA::Core::Signals::CustomMode::PresetEditor, "PresetEditor"},
        {PVA::Core::Signals::CustomMode::ClearCloneable, "ClearCloneable"},
        {PVA::Core::Signals::CustomMode::AddToFavourite, "AddToFavourite"},
    }};
};
