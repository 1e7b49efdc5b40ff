/*
 * Translates key events from the window into the presses a soft keyboard handles. Editing keys are
 * matched by key code first, and what remains counts as text only if it is printable.
 */
#include "engine/qt/text/SoftKeyboardInput.h"

#include "engine/qt/WindowHost.h"
#include "engine/scene/input/SoftKeyboard.h"

#include <algorithm>

namespace engine::qt {

std::optional<KeyPress> SoftKeyboardInput::ToKeyPress(const KeyInput& input)
{
    if (!input.pressed) {
        return std::nullopt;
    }
    using In = KeyInput::Key;
    using Out = KeyPress::Key;
    switch (input.key) {
    case In::Back:
        return KeyPress{Out::Back, {}};
    case In::Enter:
        return KeyPress{Out::Enter, {}};
    case In::Backspace:
        return KeyPress{Out::Backspace, {}};
    case In::Delete:
        return KeyPress{Out::Delete, {}};
    case In::Left:
        return KeyPress{Out::Left, {}};
    case In::Right:
        return KeyPress{Out::Right, {}};
    case In::Home:
        return KeyPress{Out::Home, {}};
    case In::End:
        return KeyPress{Out::End, {}};
    default:
        break;
    }
    const bool printable = !input.text.empty() &&
        std::none_of(input.text.begin(), input.text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (!printable) {
        return std::nullopt;
    }
    return KeyPress{Out::Text, input.text};
}

void SoftKeyboardInput::Connect(WindowHost& window, SoftKeyboard& keyboard)
{
    window.SetKeyHandler([&keyboard](const KeyInput& input) {
        if (const auto press = ToKeyPress(input)) {
            keyboard.HandleKey(*press);
        }
    });
}

} // namespace engine::qt
