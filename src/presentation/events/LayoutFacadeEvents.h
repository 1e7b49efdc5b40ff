#pragma once

// Events that carry a layout's facade.

#include "foundation/events/EventBase.h"

#include <memory>

namespace PVA::GUI {
class LayoutFacade;
} // namespace PVA::GUI

namespace PVA::Core::Signals {

// The payload of LayoutActiveEvent.
struct LayoutActiveEventSignalData {
    std::shared_ptr<PVA::GUI::LayoutFacade> LayoutFacade;
};

// A layout has been rendered.
class LayoutActiveEvent : public MerrowinLab::Events::EventBase<LayoutActiveEvent, LayoutActiveEventSignalData> {
public:
    using SignalData = LayoutActiveEventSignalData;
};

// The payload of DeleteLayoutEvent.
struct DeleteLayoutEventSignalData {
    std::shared_ptr<PVA::GUI::LayoutFacade> LayoutFacade;
};

// Delete a layout.
class DeleteLayoutEvent : public MerrowinLab::Events::EventBase<DeleteLayoutEvent, DeleteLayoutEventSignalData> {
public:
    using SignalData = DeleteLayoutEventSignalData;
};

} // namespace PVA::Core::Signals
