#pragma once

#include <string>

namespace engine::qt {

// A key press or release from the window, without Qt types. Escape is the back key.
struct KeyInput {
    enum class Key { Other, Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Character };

    Key key = Key::Other;
    // For Key::Character: the key's letter or digit, upper-case ('P', 'R', '7'), whatever the modifiers.
    char character = 0;
    bool pressed = true;     // false when released
    bool autoRepeat = false;
    std::string text;        // what the key types (UTF-8), empty for keys that type nothing
};

} // namespace engine::qt
