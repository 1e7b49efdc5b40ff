#pragma once

#include <string_view>

namespace PVA::Clipboard {

// Which dynamic data is the desktop's clipboard history: the list under the clipboard's key, and
// in it the items whose ids carry the clipboard's prefix.
struct DynamicDataKeyValidator {
    static bool IsClipboardClusterId(std::string_view key);
    // Not empty and starting with "cm_item_".
    static bool IsClipBoardPrefix(std::string_view id);
};

} // namespace PVA::Clipboard
