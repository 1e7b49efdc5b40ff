/*
 * Numbers the view states explicitly, so reordering them keeps their values.
 */
#pragma once

namespace PVA::Core::States {

enum class ViewStateType {
    Default = 0,
    SettingsWindow = 1,
    Disconnected = 2,
};

} // namespace PVA::Core::States
