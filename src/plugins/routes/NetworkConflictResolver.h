#pragma once

namespace PVA::Services {

// Whether a pushed layout may replace the shown one.
class NetworkConflictResolver {
public:
    // True in View mode only; false while the app-mode machine has no state.
    static bool CanReceiveLayout();
};

} // namespace PVA::Services
