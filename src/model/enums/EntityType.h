#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Which level of the model tree a node is.
enum class EntityType : std::int32_t {
    None = 0,
    Layout = 1,
    Widget = 2,
    Control = 3,
    Property = 4,
    Attribute = 5,
    Application = 6,
    SubProperty = 7,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::EntityType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::EntityType>, 8> Members{{
        {PVA::Core::Models::EntityType::None, "None"},
        {PVA::Core::Models::EntityType::Layout, "Layout"},
        {PVA::Core::Models::EntityType::Widget, "Widget"},
        {PVA::Core::Models::EntityType::Control, "Control"},
        {PVA::Core::Models::EntityType::Property, "Property"},
        {PVA::Core::Models::EntityType::Attribute, "Attribute"},
        {PVA::Core::Models::EntityType::Application, "Application"},
        {PVA::Core::Models::EntityType::SubProperty, "SubProperty"},
    }};
};
