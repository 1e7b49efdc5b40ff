#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// The user action an Action attribute answers.
enum class ActionType : std::int32_t {
    None = 0,
    Tap = 1,
    LongTap = 2,
    Slide = 3,
    KeyboardInput = 4,
    VerticalScroll = 5,
    HorizontalScroll = 6,
    Drag = 7,
    Hold = 8,
    Submit = 9,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ActionType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ActionType>, 10> Members{{
        {PVA::Core::Models::ActionType::None, "None"},
        {PVA::Core::Models::ActionType::Tap, "Tap"},
        {PVA::Core::Models::ActionType::LongTap, "LongTap"},
        {PVA::Core::Models::ActionType::Slide, "Slide"},
        {PVA::Core::Models::ActionType::KeyboardInput, "KeyboardInput"},
        {PVA::Core::Models::ActionType::VerticalScroll, "VerticalScroll"},
        {PVA::Core::Models::ActionType::HorizontalScroll, "HorizontalScroll"},
        {PVA::Core::Models::ActionType::Drag, "Drag"},
        {PVA::Core::Models::ActionType::Hold, "Hold"},
        {PVA::Core::Models::ActionType::Submit, "Submit"},
    }};
};
