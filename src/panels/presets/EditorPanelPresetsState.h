#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "panels/states/EditorAttributePanelState.h"

#include <memory>

namespace PVA::Core::Models {
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class PresetsMenuPanelView;

// The attribute panel of the editor's control-presets state: it shows the presets panel, switches
// its group on the tool bar's presets tabs ("select_presets_tab") and turns a tap or a drag out of
// the list into the editor's request for a control made from the preset.
class EditorPanelPresetsState final : public EditorAttributePanelState {
public:
    using Preset = std::shared_ptr<Core::Models::IControlModelPreset>;

    EditorPanelPresetsState(EditorPanelStateData data, EditorPanelServices services);

    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    void OnPresetClick(const Preset& preset) const;
    void OnPresetDrag(const Preset& preset) const;
    void OnOpenDropdownMenu(const Preset& preset, engine::Vector2 screenPoint) const;
    void OnBeginScroll() const;

    PresetsMenuPanelView* Panel() const { return _rentedPanel; }

private:
    PresetsMenuPanelView* _rentedPanel = nullptr;
    engine::Subscription actions_;
};

} // namespace PVA::GUI
