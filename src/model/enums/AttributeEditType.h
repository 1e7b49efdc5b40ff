#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// How the editor lets the user set an attribute.
enum class AttributeEditType : std::int32_t {
    NotDefined = 0,
    Current = 1,
    Manual = 2,
    Custom = 3,
    FromClipboard = 4,
    FromPlugin = 5,
    BrowseFile = 6,
    Tint = 7,
    FromHotkey = 8,
    FromKeystroke = 9,
    OpenApplication = 10,
    OpenFile = 11,
    OpenFolder = 12,
    OpenUrl = 13,
    ContextMenu = 14,
    InnerSize = 15,
    BrowseIcon = 16,
    EditValues = 17,
    SelectWidget = 18,
    MinimizeWidget = 19,
    Info = 20,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::AttributeEditType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::AttributeEditType>, 21> Members{{
        {PVA::Core::Models::AttributeEditType::NotDefined, "NotDefined"},
        {PVA::Core::Models::AttributeEditType::Current, "Current"},
        {PVA::Core::Models::AttributeEditType::Manual, "Manual"},
        {PVA::Core::Models::AttributeEditType::Custom, "Custom"},
        {PVA::Core::Models::AttributeEditType::FromClipboard, "FromClipboard"},
        {PVA::Core::Models::AttributeEditType::FromPlugin, "FromPlugin"},
        {PVA::Core::Models::AttributeEditType::BrowseFile, "BrowseFile"},
        {PVA::Core::Models::AttributeEditType::Tint, "Tint"},
        {PVA::Core::Models::AttributeEditType::FromHotkey, "FromHotkey"},
        {PVA::Core::Models::AttributeEditType::FromKeystroke, "FromKeystroke"},
        {PVA::Core::Models::AttributeEditType::OpenApplication, "OpenApplication"},
        {PVA::Core::Models::AttributeEditType::OpenFile, "OpenFile"},
        {PVA::Core::Models::AttributeEditType::OpenFolder, "OpenFolder"},
        {PVA::Core::Models::AttributeEditType::OpenUrl, "OpenUrl"},
        {PVA::Core::Models::AttributeEditType::ContextMenu, "ContextMenu"},
        {PVA::Core::Models::AttributeEditType::InnerSize, "InnerSize"},
        {PVA::Core::Models::AttributeEditType::BrowseIcon, "BrowseIcon"},
        {PVA::Core::Models::AttributeEditType::EditValues, "EditValues"},
        {PVA::Core::Models::AttributeEditType::SelectWidget, "SelectWidget"},
        {PVA::Core::Models::AttributeEditType::MinimizeWidget, "MinimizeWidget"},
        {PVA::Core::Models::AttributeEditType::Info, "Info"},
    }};
};
