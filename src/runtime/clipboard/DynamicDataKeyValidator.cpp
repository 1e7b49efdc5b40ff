/*
 * Matches the clipboard list's key exactly but item ids by prefix alone; ClipboardInputText checks
 * what follows the prefix.
 */
#include "runtime/clipboard/DynamicDataKeyValidator.h"

#include "foundation/utils/Constants.h"

namespace PVA::Clipboard {

bool DynamicDataKeyValidator::IsClipboardClusterId(std::string_view key) { return key == Constants::ClipboardClusterId; }

bool DynamicDataKeyValidator::IsClipBoardPrefix(std::string_view id) { return !id.empty() && id.starts_with(Constants::ClipboardPrefix); }

} // namespace PVA::Clipboard
