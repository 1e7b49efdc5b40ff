#pragma once

#include "engine/scene/Handle.h"
#include "menus/popups/PopupView.h"

namespace PVA::GUI {

class ControlPresetFacade;

// The presets side panel: the sliding panel, the grid the items go into (its cell size sets the
// preview size) and the item template.
class ControlPresetsPopupView final : public PopupView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlPresetsPopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle PresetsPanelContainer;
    engine::ObjectHandle LeftPanel;
    engine::Handle<ControlPresetFacade> PresetFacadeTemplate;
};

} // namespace PVA::GUI
