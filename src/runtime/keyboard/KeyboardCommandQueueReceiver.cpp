/*
 * Turns changes in the keyboard's line into a first-in, first-out queue of key commands. The line
 * without its leading space is compared with the text filter_ remembers, and erases are queued
 * ahead of the newly typed characters.
 */
#include "runtime/keyboard/KeyboardCommandQueueReceiver.h"

#include "runtime/keyboard/IKeyboard.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

void KeyboardCommandQueueReceiver::AddCommandsToQueueFromKeyboard()
{
    std::string text = keyboard_.GetTextLine();
    // filter_ is not told of this case: once the line reads as one space again, the next call
    // queues the erases for whatever text it still remembers.
    if (text.empty()) {
        // The leading space went: one more erase on the desktop, and the space comes back.
        queue_.emplace_back(KeyboardStringToCommandDecoder::Backspace);
        keyboard_.SetTextLine(BackspaceFilter);
        return;
    }
    // Only one space is the marker, so a line of two spaces and "a" still yields a typed space
    // before the "a".
    if (text.front() == ' ') {
        text.erase(0, 1);
    }
    if (!filter_.IsNewText(text)) {
        return;
    }
    const auto edit = filter_.GetNewTextFrom(text);
    for (int i = 0; i < edit.backspaces; ++i) {
        queue_.emplace_back(KeyboardStringToCommandDecoder::Backspace);
    }
    // The decoder answers an empty text with a Backspace, so without this check a pure deletion
    // would erase one character too many.
    if (!edit.inserted.empty()) {
        for (const std::string& command : decoder_.DecodeToCommand(edit.inserted)) {
            queue_.push_back(command);
        }
    }
}

bool KeyboardCommandQueueReceiver::TryDequeue(std::string& command)
{
    if (queue_.empty()) {
        return false;
    }
    command = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
