#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// The kind of value an attribute holds.
enum class AttributeType : std::int32_t {
    None = 0,
    Color = 1,
    Size = 2,
    Font = 3,
    Alignment = 4,
    Text = 5,
    Action = 6,
    ImageSource = 7,
    NumericValue = 8,
    RangeValue = 9,
    Orientation = 10,
    NumericValueArray = 11,
    TextArray = 12,
    BestFit = 13,
    BooleanValue = 14,
    Tag = 15,
    Offset = 16,
    CellSize = 17,
    Enabled = 18,
    Placeholder = 19,
    CharacterLimit = 20,
    ContentType = 21,
    Shape = 22,
    Focused = 23,
    Hidden = 24,
    Cloneable = 25,
    ImageColor = 26,
    SortingOrder = 27,
    Overflow = 28,
    Wrapping = 29,
    Extend = 30,
    Selected = 31,
    Anchor = 32,
    CloneableMacrotype = 33,
    CloneableSelectedId = 34,
    Sign = 35,
    Step = 36,
    Locked = 37,
    Thickness = 38,
    RepeatTimeSpan = 39,
    DisableTimeSpan = 40,
    DisableCycles = 41,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::AttributeType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::AttributeType>, 42> Members{{
        {PVA::Core::Models::AttributeType::None, "None"},
        {PVA::Core::Models::AttributeType::Color, "Color"},
        {PVA::Core::Models::AttributeType::Size, "Size"},
        {PVA::Core::Models::AttributeType::Font, "Font"},
        {PVA::Core::Models::AttributeType::Alignment, "Alignment"},
        {PVA::Core::Models::AttributeType::Text, "Text"},
        {PVA::Core::Models::AttributeType::Action, "Action"},
        {PVA::Core::Models::AttributeType::ImageSource, "ImageSource"},
        {PVA::Core::Models::AttributeType::NumericValue, "NumericValue"},
        {PVA::Core::Models::AttributeType::RangeValue, "RangeValue"},
        {PVA::Core::Models::AttributeType::Orientation, "Orientation"},
        {PVA::Core::Models::AttributeType::NumericValueArray, "NumericValueArray"},
        {PVA::Core::Models::AttributeType::TextArray, "TextArray"},
        {PVA::Core::Models::AttributeType::BestFit, "BestFit"},
        {PVA::Core::Models::AttributeType::BooleanValue, "BooleanValue"},
        {PVA::Core::Models::AttributeType::Tag, "Tag"},
        {PVA::Core::Models::AttributeType::Offset, "Offset"},
        {PVA::Core::Models::AttributeType::CellSize, "CellSize"},
        {PVA::Core::Models::AttributeType::Enabled, "Enabled"},
        {PVA::Core::Models::AttributeType::Placeholder, "Placeholder"},
        {PVA::Core::Models::AttributeType::CharacterLimit, "CharacterLimit"},
        {PVA::Core::Models::AttributeType::ContentType, "ContentType"},
        {PVA::Core::Models::AttributeType::Shape, "Shape"},
        {PVA::Core::Models::AttributeType::Focused, "Focused"},
        {PVA::Core::Models::AttributeType::Hidden, "Hidden"},
        {PVA::Core::Models::AttributeType::Cloneable, "Cloneable"},
        {PVA::Core::Models::AttributeType::ImageColor, "ImageColor"},
        {PVA::Core::Models::AttributeType::SortingOrder, "SortingOrder"},
        {PVA::Core::Models::AttributeType::Overflow, "Overflow"},
        {PVA::Core::Models::AttributeType::Wrapping, "Wrapping"},
        {PVA::Core::Models::AttributeType::Extend, "Extend"},
        {PVA::Core::Models::AttributeType::Selected, "Selected"},
        {PVA::Core::Models::AttributeType::Anchor, "Anchor"},
        {PVA::Core::Models::AttributeType::CloneableMacrotype, "CloneableMacrotype"},
        {PVA::Core::Models::AttributeType::CloneableSelectedId, "CloneableSelectedId"},
        {PVA::Core::Models::AttributeType::Sign, "Sign"},
        {PVA::Core::Models::AttributeType::Step, "Step"},
        {PVA::Core::Models::AttributeType::Locked, "Locked"},
        {PVA::Core::Models::AttributeType::Thickness, "Thickness"},
        {PVA::Core::Models::AttributeType::RepeatTimeSpan, "RepeatTimeSpan"},
        {PVA::Core::Models::AttributeType::DisableTimeSpan, "DisableTimeSpan"},
        {PVA::Core::Models::AttributeType::DisableCycles, "DisableCycles"},
    }};
};
