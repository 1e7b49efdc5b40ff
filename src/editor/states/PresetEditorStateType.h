/*
 * Tells whether the preset editor is on or off.
 */
#pragma once

namespace PVA::Core::States {

enum class PresetEditorStateType {
    Disable = 0,
    Enable = 1,
};

} // namespace PVA::Core::States
