#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// Which popup hint to show.
enum class PopupHintType : std::int32_t {
    None = 0,
    DisabledWidgetHint = 1,
    SetAttributeHint = 2,
    LayoutRefreshed = 3,
    HiddenControlDeleted = 4,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::PopupHintType> {
    static constexpr std::array<EnumMember<PVA::GUI::PopupHintType>, 5> Members{{
        {PVA::GUI::PopupHintType::None, "None"},
        {PVA::GUI::PopupHintType::DisabledWidgetHint, "DisabledWidgetHint"},
        {PVA::GUI::PopupHintType::SetAttributeHint, "SetAttributeHint"},
        {PVA::GUI::PopupHintType::LayoutRefreshed, "LayoutRefreshed"},
        {PVA::GUI::PopupHintType::HiddenControlDeleted, "HiddenControlDeleted"},
    }};
};
