#pragma once

#include "engine/scene/input/KeyPress.h"

#include <string>

namespace engine {

enum class SoftKeyboardStatus { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

// What the soft keyboard tells the field it was opened for.
class ISoftKeyboardClient {
public:
    virtual ~ISoftKeyboardClient() = default;
    // An editing key (text, deletion, caret movement); the client edits and mirrors its text back.
    virtual void OnKeyboardKey(const KeyPress& key) = 0;
    // The app set the keyboard's text.
    virtual void OnKeyboardText(const std::string& text) = 0;
    // The keyboard went away: Done (Enter on a single line), Canceled (Back) or LostFocus.
    virtual void OnKeyboardClosed(SoftKeyboardStatus status) = 0;
};

} // namespace engine
