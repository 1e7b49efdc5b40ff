#pragma once

// The plugin catalog menu's scroll position changed.

#include "engine/scene/Handle.h"
#include "foundation/events/EventBase.h"

namespace PVA::GUI::Events {

// The payload of PluginCatalogBeginDragEvent.
struct PluginCatalogBeginDragEventData {
    engine::ObjectHandle Scroll;
};

// The plugin catalog menu is being scrolled; Scroll is the scroll view's object.
class PluginCatalogBeginDragEvent : public MerrowinLab::Events::EventBase<PluginCatalogBeginDragEvent, PluginCatalogBeginDragEventData> {
public:
    using Data = PluginCatalogBeginDragEventData;
};

} // namespace PVA::GUI::Events
