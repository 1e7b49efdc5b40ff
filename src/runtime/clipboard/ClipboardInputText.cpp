/*
 * Parses a clipboard item into its value and history number, refusing foreign ids and blank
 * values.
 */
#include "runtime/clipboard/ClipboardInputText.h"

#include "foundation/utils/Constants.h"
#include "runtime/clipboard/DynamicDataKeyValidator.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace PVA::Clipboard {

std::optional<ClipboardInputText> ClipboardInputText::FromItem(const std::string& id, const std::string& value)
{
    // An empty value is refused too, as all_of is true for an empty range. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    if (!DynamicDataKeyValidator::IsClipBoardPrefix(id)
        || std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        return std::nullopt;
    }
    int number = 0;
    const char* begin = id.data() + Constants::ClipboardPrefix.size();
    const char* end = id.data() + id.size();
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    // The number must fill the rest of the id and fit an int: "cm_item_12" gives 12, while
    // "cm_item_12a" stops before the end and is refused.
    if (ec != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return ClipboardInputText{value, number};
}

} // namespace PVA::Clipboard
