#pragma once

// Show a popup hint.

#include "foundation/events/EventBase.h"
#include "shell/events/PopupHintType.h"

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The payload of ShowHintEvent.
struct ShowHintEventData {
    PopupHintType Type{};
    std::shared_ptr<PVA::Core::Models::IAttribute> Attribute;
};

// Show a popup hint, possibly about an attribute.
class ShowHintEvent : public MerrowinLab::Events::EventBase<ShowHintEvent, ShowHintEventData> {
public:
    using Data = ShowHintEventData;
};

} // namespace PVA::GUI
