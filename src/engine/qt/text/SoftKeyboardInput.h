#pragma once

#include "engine/qt/KeyInput.h"
#include "engine/scene/input/KeyPress.h"

#include <optional>

namespace engine {
class SoftKeyboard;
}

namespace engine::qt {

class WindowHost;

// Feeds the keys typed on the real keyboard to the soft keyboard stand-in.
class SoftKeyboardInput {
public:
    // The key the soft keyboard takes for a press; none for releases and keys that do not edit.
    static std::optional<KeyPress> ToKeyPress(const KeyInput& input);
    // Sets the window's key handler (replacing any other) to feed `keyboard`; an app that needs the
    // keys itself too calls ToKeyPress from its own handler instead. The keyboard must outlive it.
    static void Connect(WindowHost& window, SoftKeyboard& keyboard);
};

} // namespace engine::qt
