/*
 * Splits typed text into visible characters and turns each into one command, in typing order.
 */
#include "runtime/keyboard/KeyboardStringToCommandDecoder.h"

#include "runtime/keyboard/TextElements.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

// The result refers to commands_, which the next call clears, so it must be used or copied before
// decoding again.
const std::vector<std::string>& KeyboardStringToCommandDecoder::DecodeToCommand(const std::string& text)
{
    commands_.clear();
    if (text.empty()) {
        commands_.emplace_back(Backspace);
        return commands_;
    }
    for (std::string& element : TextElements::Split(text)) {
        // "\r\n" arrives as one element and gives a single Enter: "a\r\nb" becomes "a", "Enter",
        // "b".
        commands_.push_back(element == "\n" || element == "\r\n" ? std::string(Enter) : std::move(element));
    }
    return commands_;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
