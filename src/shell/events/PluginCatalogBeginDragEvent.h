#pragma once

// The plugin catalog's list began to scroll.

#include "engine/scene/Handle.h"
#include "foundation/events/EventBase.h"

namespace PVA::GUI {

// The payload of PluginCatalogBeginDragEvent.
struct PluginCatalogBeginDragEventData {
    // The scroll view's object.
    engine::ObjectHandle Scroll;
};

// The user began to drag the plugin catalog menu's list.
class PluginCatalogBeginDragEvent : public MerrowinLab::Events::EventBase<PluginCatalogBeginDragEvent, PluginCatalogBeginDragEventData> {
public:
    using Data = PluginCatalogBeginDragEventData;
};

} // namespace PVA::GUI
