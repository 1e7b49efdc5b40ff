#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// The kind of a control; also its code in the desktop's records.
enum class ControlType : std::int32_t {
    None = 0,
    MainPanel = 1,
    Panel = 2,
    ScrollPanel = 3,
    Button = 4,
    Label = 5,
    DesktopMainPanel = 6,
    ApplicationsPanel = 7,
    TaskbarPanel = 8,
    ClipboardManagerMainPanel = 9,
    ClipboardManagerContentPanel = 10,
    ClipboardManagerAppFilterPanel = 11,
    ClipboardManagerContentFilterPanel = 12,
    ProgressBar = 13,
    BarGraph = 14,
    Slider = 15,
    Checkbox = 16,
    Radiobutton = 17,
    InputField = 18,
    Toggle = 19,
    Widget = 20,
    Switch = 21,
    RadioButtonGroup = 22,
    ToggleSwitch = 23,
    KeyboardInputEmulator = 24,
    TouchpadInputEmulator = 25,
    Tabs = 26,
    Tab = 27,
    ToggleBar = 28,
    Stepper = 29,
    Line = 30,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlType>, 31> Members{{
        {PVA::Core::Models::ControlType::None, "None"},
        {PVA::Core::Models::ControlType::MainPanel, "MainPanel"},
        {PVA::Core::Models::ControlType::Panel, "Panel"},
        {PVA::Core::Models::ControlType::ScrollPanel, "ScrollPanel"},
        {PVA::Core::Models::ControlType::Button, "Button"},
        {PVA::Core::Models::ControlType::Label, "Label"},
        {PVA::Core::Models::ControlType::DesktopMainPanel, "DesktopMainPanel"},
        {PVA::Core::Models::ControlType::ApplicationsPanel, "ApplicationsPanel"},
        {PVA::Core::Models::ControlType::TaskbarPanel, "TaskbarPanel"},
        {PVA::Core::Models::ControlType::ClipboardManagerMainPanel, "ClipboardManagerMainPanel"},
        {PVA::Core::Models::ControlType::ClipboardManagerContentPanel, "ClipboardManagerContentPanel"},
        {PVA::Core::Models::ControlType::ClipboardManagerAppFilterPanel, "ClipboardManagerAppFilterPanel"},
        {PVA::Core::Models::ControlType::ClipboardManagerContentFilterPanel, "ClipboardManagerContentFilterPanel"},
        {PVA::Core::Models::ControlType::ProgressBar, "ProgressBar"},
        {PVA::Core::Models::ControlType::BarGraph, "BarGraph"},
        {PVA::Core::Models::ControlType::Slider, "Slider"},
        {PVA::Core::Models::ControlType::Checkbox, "Checkbox"},
        {PVA::Core::Models::ControlType::Radiobutton, "Radiobutton"},
        {PVA::Core::Models::ControlType::InputField, "InputField"},
        {PVA::Core::Models::ControlType::Toggle, "Toggle"},
        {PVA::Core::Models::ControlType::Widget, "Widget"},
        {PVA::Core::Models::ControlType::Switch, "Switch"},
        {PVA::Core::Models::ControlType::RadioButtonGroup, "RadioButtonGroup"},
        {PVA::Core::Models::ControlType::ToggleSwitch, "ToggleSwitch"},
        {PVA::Core::Models::ControlType::KeyboardInputEmulator, "KeyboardInputEmulator"},
        {PVA::Core::Models::ControlType::TouchpadInputEmulator, "TouchpadInputEmulator"},
        {PVA::Core::Models::ControlType::Tabs, "Tabs"},
        {PVA::Core::Models::ControlType::Tab, "Tab"},
        {PVA::Core::Models::ControlType::ToggleBar, "ToggleBar"},
        {PVA::Core::Models::ControlType::Stepper, "Stepper"},
        {PVA::Core::Models::ControlType::Line, "Line"},
    }};
};
