#pragma once

namespace PVA::Network {

class IntExtension {
public:
    // value - 1, never below 0.
    static int DecrementClamped(int value) { return value > 0 ? value - 1 : 0; }
};

} // namespace PVA::Network
