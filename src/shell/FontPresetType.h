/*
 * Numbers the text styles that the font presets are looked up by, and pairs each with its name as
 * text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The named text styles; None applies no preset, Custom keeps the element's own size.
enum class FontPresetType : std::int32_t {
    // Zero is Title and not None, so a field of this type needs an explicit None to start without
    // a preset.
    Title = 0,
    Subtitle = 1,
    Label = 2,
    Button = 3,
    Input = 4,
    ListItem = 5,
    Important = 6,
    None = 7,
    Tiny = 8,
    // The own size is honoured by FontSizeFixerLegacy; FontSizeFixer treats Custom like any other
    // preset type.
    Custom = 9,
};

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::FontPresetType> {
    static constexpr std::array<EnumMember<PVA::GUI::FontPresetType>, 10> Members{{
        {PVA::GUI::FontPresetType::Title, "Title"},
        {PVA::GUI::FontPresetType::Subtitle, "Subtitle"},
        {PVA::GUI::FontPresetType::Label, "Label"},
        {PVA::GUI::FontPresetType::Button, "Button"},
        {PVA::GUI::FontPresetType::Input, "Input"},
        {PVA::GUI::FontPresetType::ListItem, "ListItem"},
        {PVA::GUI::FontPresetType::Important, "Important"},
        {PVA::GUI::FontPresetType::None, "None"},
        {PVA::GUI::FontPresetType::Tiny, "Tiny"},
        {PVA::GUI::FontPresetType::Custom, "Custom"},
    }};
};
