#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// The edit kind stored on an attribute and in legacy records.
enum class AttributeEditTypeLegacy : std::int32_t {
    NotDefined = 0,
    Manually = 1,
    FromPlugin = 2,
    FromControl = 3,
    Hotkey = 4,
    Keystroke = 5,
    SetPopupMenu = 6,
    OpenApp = 7,
    OpenFile = 8,
    OpenFolder = 9,
    OpenUrl = 10,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::AttributeEditTypeLegacy> {
    static constexpr std::array<EnumMember<PVA::Core::Models::AttributeEditTypeLegacy>, 11> Members{{
        {PVA::Core::Models::AttributeEditTypeLegacy::NotDefined, "NotDefined"},
        {PVA::Core::Models::AttributeEditTypeLegacy::Manually, "Manually"},
        {PVA::Core::Models::AttributeEditTypeLegacy::FromPlugin, "FromPlugin"},
        {PVA::Core::Models::AttributeEditTypeLegacy::FromControl, "FromControl"},
        {PVA::Core::Models::AttributeEditTypeLegacy::Hotkey, "Hotkey"},
        {PVA::Core::Models::AttributeEditTypeLegacy::Keystroke, "Keystroke"},
        {PVA::Core::Models::AttributeEditTypeLegacy::SetPopupMenu, "SetPopupMenu"},
        {PVA::Core::Models::AttributeEditTypeLegacy::OpenApp, "OpenApp"},
        {PVA::Core::Models::AttributeEditTypeLegacy::OpenFile, "OpenFile"},
        {PVA::Core::Models::AttributeEditTypeLegacy::OpenFolder, "OpenFolder"},
        {PVA::Core::Models::AttributeEditTypeLegacy::OpenUrl, "OpenUrl"},
    }};
};
