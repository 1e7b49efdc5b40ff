/*
 * Gives the editor's sub-states fixed numbers and pairs each one with its own spelling as text,
 * for code that works through EnumTraits.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>

namespace PVA::Core::States {

// The editor's sub-state.
enum class EditorStateType {
    Default = 0,
    SelectControls = 1,
    SwipeWidget = 2,
    Disconnect = 3,
    PresetEdit = 4,
    ControlProperties = 5,
    ControlPropertyAttributes = 6,
    ControlPropertyAttributeEdit = 7,
    Initial = 8,
    ControlInnerSizeEdit = 9,
    ControlPresets = 10,
    SelectChildren = 11,
};

} // namespace PVA::Core::States

template <>
struct MerrowinLab::EnumTraits<PVA::Core::States::EditorStateType> {
    using E = PVA::Core::States::EditorStateType;
    // The count is written by hand and has to grow with the enum. One row too many does not
    // compile, but a count larger than the rows does: the array then ends in blank entries.
    static constexpr std::array<EnumMember<E>, 12> Members{{
        {E::Default, "Default"},
        {E::SelectControls, "SelectControls"},
        {E::SwipeWidget, "SwipeWidget"},
        {E::Disconnect, "Disconnect"},
        {E::PresetEdit, "PresetEdit"},
        {E::ControlProperties, "ControlProperties"},
        {E::ControlPropertyAttributes, "ControlPropertyAttributes"},
        {E::ControlPropertyAttributeEdit, "ControlPropertyAttributeEdit"},
        {E::Initial, "Initial"},
        {E::ControlInnerSizeEdit, "ControlInnerSizeEdit"},
        {E::ControlPresets, "ControlPresets"},
        {E::SelectChildren, "SelectChildren"},
    }};
};
