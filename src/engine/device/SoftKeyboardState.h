#pragma once

namespace engine {

// The on-screen keyboard as the text-input layer sees it.
struct SoftKeyboardState {
    bool present = false;       // the text-input layer has a keyboard object at all
    bool visible = false;       // the platform reports the keyboard on screen
    bool nativeActive = false;  // the text-input layer's own keyboard is active
    int coveredHeight = 0;      // pixels of the screen's bottom the keyboard covers while visible
};

} // namespace engine
