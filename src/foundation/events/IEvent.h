#pragma once

namespace MerrowinLab::Events {

// Marks an event class: a class deriving from EventBase of itself. No event object is ever made.
class IEvent {
protected:
    IEvent() = default;
    ~IEvent() = default;
};

} // namespace MerrowinLab::Events
