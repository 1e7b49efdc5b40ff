#pragma once

#include <string_view>

namespace PVA {

class Constants {
public:
    // Key of the clipboard cluster in dynamic control data.
    static constexpr std::string_view ClipboardClusterId = "278c8e3b";
    // Prefix of clipboard item ids.
    static constexpr std::string_view ClipboardPrefix = "cm_item_";
    static constexpr int ClipboardPrefixLength = 8;
    static constexpr std::string_view NullMessage = "null";
    // Reasons handed to cancellation callbacks.
    static constexpr std::string_view CanselReasonCancellationTokenRequested = "Token Requested Cancel";
    static constexpr std::string_view CanselReasonTimerElapsed = "Timer Elapsed";
    static constexpr std::string_view CanselReasonDisposed = "Disposed";
    static constexpr std::string_view CanselReasonNothingToClone = "Nothing to clone";
};

} // namespace PVA
