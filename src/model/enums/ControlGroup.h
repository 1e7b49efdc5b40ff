#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Palette group a control is offered in.
enum class ControlGroup : std::int32_t {
    None = 0,
    Button = 1,
    Label = 2,
    Value = 3,
    Panel = 4,
    Toggle = 5,
    Slider = 6,
    Progress = 7,
    Widgets = 8,
    Favourites = 9,
    Hidden = 10,
    Input = 11,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlGroup> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlGroup>, 12> Members{{
        {PVA::Core::Models::ControlGroup::None, "None"},
        {PVA::Core::Models::ControlGroup::Button, "Button"},
        {PVA::Core::Models::ControlGroup::Label, "Label"},
        {PVA::Core::Models::ControlGroup::Value, "Value"},
        {PVA::Core::Models::ControlGroup::Panel, "Panel"},
        {PVA::Core::Models::ControlGroup::Toggle, "Toggle"},
        {PVA::Core::Models::ControlGroup::Slider, "Slider"},
        {PVA::Core::Models::ControlGroup::Progress, "Progress"},
        {PVA::Core::Models::ControlGroup::Widgets, "Widgets"},
        {PVA::Core::Models::ControlGroup::Favourites, "Favourites"},
        {PVA::Core::Models::ControlGroup::Hidden, "Hidden"},
        {PVA::Core::Models::ControlGroup::Input, "Input"},
    }};
};
