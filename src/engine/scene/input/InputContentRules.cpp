/*
 * Judges one typed character against the text it would join and returns it, a changed form of it,
 * or 0. The caller inserts the result before asking about the next character, since the answer
 * depends on what already stands there. position must lie between 0 and the text's length, because
 * Name reads the character before it.
 */
#include "engine/scene/input/InputContentRules.h"

#include <string_view>

namespace engine {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Letters of the scripts the app shows (Latin, Greek, Cyrillic); not digits or punctuation.
bool IsLetter(char16_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F); }

char16_t ToUpper(char16_t c)
{
    if (c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - 32);
    }
    if (c >= 0x430 && c <= 0x44F) { // Cyrillic а..я
        return static_cast<char16_t>(c - 32);
    }
    return c;
}

bool Has(const std::u16string& text, char16_t c) { return text.find(c) != std::u16string::npos; }

} // namespace

char16_t InputContentRules::Validate(InputContentType type, const std::u16string& text, int position, char16_t c, bool multiline)
{
    // Settled ahead of the switch, because Password would otherwise let a line break through. A
    // carriage return comes out as a line feed.
    if (c == u'\n' || c == u'\r') {
        const bool freeText = type == InputContentType::Standard || type == InputContentType::Autocorrected ||
                              type == InputContentType::Custom;
        return multiline && freeText ? u'\n' : 0;
    }
    switch (type) {
    case InputContentType::Standard:
    case InputContentType::Autocorrected:
    case InputContentType::Custom:
    case InputContentType::Password:
        return c;
    case InputContentType::Pin:
        return IsDigit(c) ? c : 0;
    case InputContentType::IntegerNumber:
        if (IsDigit(c)) {
            // In "-5" a digit at position 0 would land before the sign, so it is refused; at
            // position 1 it is accepted.
            return position == 0 && !text.empty() && text[0] == u'-' ? 0 : c;
        }
        return c == u'-' && position == 0 && !Has(text, u'-') ? c : 0;
    case InputContentType::DecimalNumber:
        if (IsDigit(c)) {
            return position == 0 && !text.empty() && text[0] == u'-' ? 0 : c;
        }
        if (c == u'-') {
            return position == 0 && !Has(text, u'-') ? c : 0;
        }
        // Point and comma share one allowance: "1.5" takes neither a second point nor a comma.
        return (c == u'.' || c == u',') && !Has(text, u'.') && !Has(text, u',') ? c : 0;
    case InputContentType::Alphanumeric:
        return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case InputContentType::Name: {
        if (!IsLetter(c) && c != u' ' && c != u'\'') {
            return 0;
        }
        // The start of the text counts as following a space, so a leading separator is refused and
        // "ann lee", typed letter by letter, becomes "Ann Lee".
        const char16_t before = position > 0 ? text[static_cast<std::size_t>(position - 1)] : u' ';
        if (c == u' ' || c == u'\'') {
            return before == u' ' || before == u'\'' ? 0 : c; // no runs of separators
        }
        return before == u' ' ? ToUpper(c) : c; // each word starts with a capital
    }
    case InputContentType::EmailAddress: {
        static constexpr std::u16string_view allowed = u"!#$%&'*+-/=?^_`{|}~.";
        if (IsAsciiLetter(c) || IsDigit(c) || allowed.find(c) != std::u16string_view::npos) {
            return c;
        }
        return c == u'@' && !Has(text, u'@') ? c : 0;
    }
    }
    return c;
}

} // namespace engine
