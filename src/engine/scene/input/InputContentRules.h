#pragma once

#include <string>

namespace engine {

enum class InputContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom,
};

// What a content type lets through, one typed character at a time.
class InputContentRules {
public:
    // The character to insert at `position` of `text` (possibly changed, e.g. capitalised), or 0
    // to refuse it. `multiline` lets line feeds through the free-text types.
    static char16_t Validate(InputContentType type, const std::u16string& text, int position, char16_t c, bool multiline);
    // Password and Pin show a '*' for every character.
    static bool IsMasked(InputContentType type) { return type == InputContentType::Password || type == InputContentType::Pin; }
};

} // namespace engine
