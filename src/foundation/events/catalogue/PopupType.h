#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Signals {

// Which popup to show or hide.
enum class PopupType : std::int32_t {
    None = 0,
    LayoutSettings = 1,
    PresetsMenu = 2,
    ControlSettings = 3,
    ControlMatrix = 4,
    LayoutSelector = 5,
    GlobalContext = 6,
    BooleanQuestion = 7,
    AppSettings = 8,
    PluginManager = 9,
    HiddenControlsMenu = 10,
    FileBrowser = 11,
    AttributeWindow = 12,
    EditorExit = 13,
    HotkeySelector = 14,
    OpenApplicationPlugin = 15,
    KeystrokeSelector = 16,
    PluginSelector = 17,
    ControlContextMenuEditor = 18,
    UserSettings = 19,
};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::PopupType> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::PopupType>, 20> Members{{
        {PVA::Core::Signals::PopupType::None, "None"},
        {PVA::Core::Signals::PopupType::LayoutSettings, "LayoutSettings"},
        {PVA::Core::Signals::PopupType::PresetsMenu, "PresetsMenu"},
        {PVA::Core::Signals::PopupType::ControlSettings, "ControlSettings"},
        {PVA::Core::Signals::PopupType::ControlMatrix, "ControlMatrix"},
        {PVA::Core::Signals::PopupType::LayoutSelector, "LayoutSelector"},
        {PVA::Core::Signals::PopupType::GlobalContext, "GlobalContext"},
        {PVA::Core::Signals::PopupType::BooleanQuestion, "BooleanQuestion"},
        {PVA::Core::Signals::PopupType::AppSettings, "AppSettings"},
        {PVA::Core::Signals::PopupType::PluginManager, "PluginManager"},
        {PVA::Core::Signals::PopupType::HiddenControlsMenu, "HiddenControlsMenu"},
        {PVA::Core::Signals::PopupType::FileBrowser, "FileBrowser"},
        {PVA::Core::Signals::PopupType::AttributeWindow, "AttributeWindow"},
        {PVA::Core::Signals::PopupType::EditorExit, "EditorExit"},
        {PVA::Core::Signals::PopupType::HotkeySelector, "HotkeySelector"},
        {PVA::Core::Signals::PopupType::OpenApplicationPlugin, "OpenApplicationPlugin"},
        {PVA::Core::Signals::PopupType::KeystrokeSelector, "KeystrokeSelector"},
        {PVA::Core::Signals::PopupType::PluginSelector, "PluginSelector"},
        {PVA::Core::Signals::PopupType::ControlContextMenuEditor, "ControlContextMenuEditor"},
        {PVA::Core::Signals::PopupType::UserSettings, "UserSettings"},
    }};
};
