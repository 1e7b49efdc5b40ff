#pragma once

namespace MerrowinLab::Events {

// Lets the registry hold the handler lists of events with different payload types.
class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
};

} // namespace MerrowinLab::Events
