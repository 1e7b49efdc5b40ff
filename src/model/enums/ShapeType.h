#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Services {

// Shape drawn by a shape attribute.
enum class ShapeType : std::int32_t {
    // Zero, so a value-initialized ShapeType{} is no shape rather than a circle.
    None = 0,
    Circle = 1,
    Rectangle = 2,
    Triangle = 3,
    Checkmark = 4,
    Star = 5,
};

} // namespace PVA::Core::Services

// Gives the six shapes their text names. The rows follow the enum's order, so a row's index equals
// the shape's number, as with Star at 5.
template <>
struct MerrowinLab::EnumTraits<PVA::Core::Services::ShapeType> {
    static constexpr std::array<EnumMember<PVA::Core::Services::ShapeType>, 6> Members{{
        {PVA::Core::Services::ShapeType::None, "None"},
        {PVA::Core::Services::ShapeType::Circle, "Circle"},
        {PVA::Core::Services::ShapeType::Rectangle, "Rectangle"},
        {PVA::Core::Services::ShapeType::Triangle, "Triangle"},
        {PVA::Core::Services::ShapeType::Checkmark, "Checkmark"},
        {PVA::Core::Services::ShapeType::Star, "Star"},
    }};
};
