#pragma once

#include "runtime/keyboard/KeyboardNewInputFilter.h"
#include "runtime/keyboard/KeyboardStringToCommandDecoder.h"

#include <deque>
#include <string>

namespace PVA::Scripts::Core::KeyboardWrapper {

class IKeyboard;

// Reads the open keyboard's text each frame and queues the key commands that bring the desktop's
// text to it. The keyboard's line starts with one space so that erasing past the start is seen.
class KeyboardCommandQueueReceiver {
public:
    static constexpr const char* BackspaceFilter = " ";

    explicit KeyboardCommandQueueReceiver(IKeyboard& keyboard) : keyboard_(keyboard) {}

    void AddCommandsToQueueFromKeyboard();
    bool TryDequeue(std::string& command);
    std::size_t Pending() const { return queue_.size(); }

private:
    IKeyboard& keyboard_;
    KeyboardNewInputFilter filter_;
    KeyboardStringToCommandDecoder decoder_;
    std::deque<std::string> queue_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
