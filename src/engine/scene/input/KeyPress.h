#pragma once

#include <string>

namespace engine {

// A key as the soft keyboard takes it: typed text, or an editing key. Back is the Android back
// key (Escape on a desktop keyboard).
struct KeyPress {
    enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Back };

    Key key = Key::Text;
    std::string text; // UTF-8, for Key::Text
};

} // namespace engine
