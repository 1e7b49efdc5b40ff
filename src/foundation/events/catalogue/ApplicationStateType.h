/*
 * Defines the lifecycle states that AppStateChangedEvent carries as its current and previous
 * state, and pairs each with its text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::States {

// The app's lifecycle state.
enum class ApplicationStateType : std::int32_t {
    // Zero, so a default-constructed payload reports Default for both states.
    Default = 0,
    Launching = 1,
    EnterApp = 2,
    ExitApp = 3,
    Background = 4,
};

} // namespace PVA::Core::States

template <>
struct MerrowinLab::EnumTraits<PVA::Core::States::ApplicationStateType> {
    // Rows repeat the enumerator names by hand, so a rename must be made in both places.
    static constexpr std::array<EnumMember<PVA::Core::States::ApplicationStateType>, 5> Members{{
        {PVA::Core::States::ApplicationStateType::Default, "Default"},
        {PVA::Core::States::ApplicationStateType::Launching, "Launching"},
        {PVA::Core::States::ApplicationStateType::EnterApp, "EnterApp"},
        {PVA::Core::States::ApplicationStateType::ExitApp, "ExitApp"},
        {PVA::Core::States::ApplicationStateType::Background, "Background"},
    }};
};
