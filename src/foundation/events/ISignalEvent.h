#pragma once

namespace PVA::Core {

// Marks a class of the earlier signal bus.
class ISignalEvent {
protected:
    ISignalEvent() = default;
    ~ISignalEvent() = default;
};

} // namespace PVA::Core
