/*
 * Groups UTF-8 code points into visible characters in one pass, deciding for each whether it joins
 * the element before it or starts a new one. That decision needs only the previous code point and
 * the count of regional indicators in the current element. The bytes are copied unchanged, so the
 * elements put end to end give the input again.
 */
#include "runtime/keyboard/TextElements.h"

#include "engine/scene/text/Utf16.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

namespace {

constexpr char32_t ZeroWidthJoiner = 0x200D;

// Code points that never start a character of their own.
bool Extends(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F)
        || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F)
        || c == ZeroWidthJoiner;
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

} // namespace

std::vector<std::string> TextElements::Split(std::string_view utf8)
{
    std::vector<std::string> elements;
    char32_t previous = 0;
    int regionalRun = 0;  // regional indicators in the current element: two make one flag
    while (!utf8.empty()) {
        char32_t c = 0;
        // The loop relies on a length of at least 1 for non-empty input; with 0 it would never
        // move on.
        const std::size_t length = engine::Utf16::DecodeUtf8(utf8, c);
        // The very first code point starts an element even if it is a combining mark. A joiner
        // attaches to the element before it, and the code point after the joiner then follows
        // through the check on previous. Of four regional indicators in a row, the second joins
        // the first, the third starts anew because the run is already 2, and the fourth joins the
        // third: two flags.
        const bool joins = !elements.empty()
            && (Extends(c) || previous == ZeroWidthJoiner || (previous == U'\r' && c == U'\n')
                || (IsRegionalIndicator(c) && IsRegionalIndicator(previous) && regionalRun == 1));
        if (joins) {
            elements.back().append(utf8.substr(0, length));
            regionalRun = IsRegionalIndicator(c) ? regionalRun + 1 : regionalRun;
        } else {
            elements.emplace_back(utf8.substr(0, length));
            regionalRun = IsRegionalIndicator(c) ? 1 : 0;
        }
        previous = c;
        utf8.remove_prefix(length);
    }
    return elements;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
