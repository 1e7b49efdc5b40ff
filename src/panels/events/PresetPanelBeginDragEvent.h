#pragma once

// The presets panel began to scroll.

#include "engine/scene/Handle.h"
#include "foundation/events/EventBase.h"

namespace PVA::GUI::Events {

// The payload of PresetPanelBeginDragEvent.
struct PresetPanelBeginDragEventData {
    engine::ObjectHandle Scroll;
};

// The presets panel is being scrolled; Scroll is the scroll view's object.
class PresetPanelBeginDragEvent : public MerrowinLab::Events::EventBase<PresetPanelBeginDragEvent, PresetPanelBeginDragEventData> {
public:
    using Data = PresetPanelBeginDragEventData;
};

} // namespace PVA::GUI::Events
