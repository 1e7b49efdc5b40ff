#pragma once

#include <string>
#include <vector>

namespace PVA::Scripts::Core::KeyboardWrapper {

// Typed text as the desktop's key commands: one per character a user sees, a line break as "Enter";
// the empty text is one "Backspace".
class KeyboardStringToCommandDecoder {
public:
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Backspace = "Backspace";

    const std::vector<std::string>& DecodeToCommand(const std::string& text);

private:
    std::vector<std::string> commands_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
