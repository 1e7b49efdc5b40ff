/*
 * Numbers the property groups from 0 to 29 and gives them names through an EnumTraits table. Other
 * code uses these values as keys: LayoutModel.cpp, for example, asks a widget for its General
 * property to reach the Focused attribute. The enum and the table are two separate lists, so a new
 * group has to be entered in both.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// The named group a property stands for.
enum class PropertyType : std::int32_t {
    // Zero, so a value-initialized PropertyType{} names no group.
    None = 0,
    Border = 1,
    Background = 2,
    Text = 3,
    Action = 4,
    Image = 5,
    Foreground = 6,
    Value = 7,
    SelectedState = 8,
    DeselectedState = 9,
    Group = 10,
    Grid = 11,
    Scroll = 12,
    IsEliminated = 13,
    Input = 14,
    Padding = 15,
    General = 16,
    Icon = 17,
    Corner = 18,
    CellDensity = 19,
    State = 20,
    Position = 21,
    Track = 22,
    Thumb = 23,
    ValueLabel = 24,
    // The digit in the name is not the value: State0 is 25 and State1 is 26, while plain State is
    // 20.
    State0 = 25,
    State1 = 26,
    RippleFX = 27,
    Info = 28,
    // Highest value. A new group takes 30; putting one in the middle and renumbering would change
    // the meaning of any number already kept outside the program.
    Repeat = 29,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::PropertyType> {
    // Thirty rows cover the values 0 to 29, in the same order as the enum, so row i holds the
    // value i: Members[7] is Value. Raise the size with each new row; a size larger than the
    // number of rows would still compile and leave default-filled rows at the end.
    static constexpr std::array<EnumMember<PVA::Core::Models::PropertyType>, 30> Members{{
        {PVA::Core::Models::PropertyType::None, "None"},
        {PVA::Core::Models::PropertyType::Border, "Border"},
        {PVA::Core::Models::PropertyType::Background, "Background"},
        {PVA::Core::Models::PropertyType::Text, "Text"},
        {PVA::Core::Models::PropertyType::Action, "Action"},
        {PVA::Core::Models::PropertyType::Image, "Image"},
        {PVA::Core::Models::PropertyType::Foreground, "Foreground"},
        {PVA::Core::Models::PropertyType::Value, "Value"},
        {PVA::Core::Models::PropertyType::SelectedState, "SelectedState"},
        {PVA::Core::Models::PropertyType::DeselectedState, "DeselectedState"},
        {PVA::Core::Models::PropertyType::Group, "Group"},
        {PVA::Core::Models::PropertyType::Grid, "Grid"},
        {PVA::Core::Models::PropertyType::Scroll, "Scroll"},
        {PVA::Core::Models::PropertyType::IsEliminated, "IsEliminated"},
        {PVA::Core::Models::PropertyType::Input, "Input"},
        {PVA::Core::Models::PropertyType::Padding, "Padding"},
        {PVA::Core::Models::PropertyType::General, "General"},
        {PVA::Core::Models::PropertyType::Icon, "Icon"},
        {PVA::Core::Models::PropertyType::Corner, "Corner"},
        {PVA::Core::Models::PropertyType::CellDensity, "CellDensity"},
        {PVA::Core::Models::PropertyType::State, "State"},
        {PVA::Core::Models::PropertyType::Position, "Position"},
        {PVA::Core::Models::PropertyType::Track, "Track"},
        {PVA::Core::Models::PropertyType::Thumb, "Thumb"},
        {PVA::Core::Models::PropertyType::ValueLabel, "ValueLabel"},
        {PVA::Core::Models::PropertyType::State0, "State0"},
        {PVA::Core::Models::PropertyType::State1, "State1"},
        {PVA::Core::Models::PropertyType::RippleFX, "RippleFX"},
        {PVA::Core::Models::PropertyType::Info, "Info"},
        {PVA::Core::Models::PropertyType::Repeat, "Repeat"},
    }};
};
