#pragma once

#include "engine/scene/Handle.h"
#include "menus/popups/PopupView.h"

namespace engine {
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class ControlPresetFacade;
class UiTabsPanel;

// The presets panel: the sliding panel, the list's scroll view and the grid the items go into
// (its cell size sets the preview size), the item template, the group tabs and the mark shown
// while a pull can refresh the list. Its references come from the variant for the orientation.
class ControlPresetsPopupView final : public PopupView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlPresetsPopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    // Keeps the current references when the variant is missing, gone or of another kind.
    void RefreshRelevantView() override;

    engine::ObjectHandle PresetsPanelContainer;
    engine::ObjectHandle LeftPanel;
    engine::Handle<engine::ScrollRect> ContentScroll;
    engine::Handle<ControlPresetFacade> PresetFacadeTemplate;
    engine::Handle<UiTabsPanel> FilterTabs;
    engine::ObjectHandle RefreshBtn;
};

} // namespace PVA::GUI
