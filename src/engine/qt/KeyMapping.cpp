/*
 * Translates a Qt key event by sorting its key code into named keys, characters and the rest, then
 * copying the press state and the typed text.
 */
#include "engine/qt/KeyMapping.h"

#include <QKeyEvent>

namespace engine::qt {

namespace {

KeyInput::Key Classify(int key)
{
    using Key = KeyInput::Key;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Key::Back;
    // Return is the main key and Enter the one on the keypad; receivers see no difference.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Tab:
        return Key::Tab;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    default:
        break;
    }
    // Relies on Qt's codes running without gaps from A to Z and from 0 to 9. Space and punctuation
    // become Other, so what they type is found only in the text.
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    return letter || digit ? Key::Character : Key::Other;
}

} // namespace

KeyInput KeyMapping::FromEvent(const QKeyEvent& event)
{
    KeyInput input;
    input.key = Classify(event.key());
    if (input.key == KeyInput::Key::Character) {
        input.character = static_cast<char>(event.key()); // Qt's letter and digit codes are their ASCII codes
    }
    input.pressed = event.type() == QEvent::KeyPress;
    input.autoRepeat = event.isAutoRepeat();
    input.text = event.text().toStdString();
    return input;
}

} // namespace engine::qt
