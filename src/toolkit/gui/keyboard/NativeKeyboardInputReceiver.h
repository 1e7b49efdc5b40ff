#pragma once

#include "engine/scene/Handle.h"

namespace engine {
class InputField;
class SoftKeyboard;
} // namespace engine

namespace PVA::GUI {

// Copies typed text, caret and selection between the open keyboard and a field, one step a
// frame. Lengths and positions count UTF-16 units.
class NativeKeyboardInputReceiver {
public:
    NativeKeyboardInputReceiver(engine::InputField& field, engine::SoftKeyboard& keyboard) : _customInputField(&field), _keyboard(&keyboard) {}

    void Step();

private:
    engine::Handle<engine::InputField> _customInputField;
    engine::SoftKeyboard* _keyboard;
};

} // namespace PVA::GUI
