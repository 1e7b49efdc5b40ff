#pragma once

namespace PVA::Network {

// The editor's warnings about a locked panel, each shown once at a time.
class ToastExtensions {
public:
    static void NotifyControlBlockedToAddNewControl();
    static void NotifyControlBlockedToDelete();
    static void NotifyControlBlockedMove();
    static void NotifyControlBlockedResize();
    static void NotifyControlBlockedInnerSizeChange();
};

} // namespace PVA::Network
