#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "panels/states/EditorAttributePanelState.h"

#include <memory>

namespace PVA::Core::Models {
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct GlobalInputEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class PresetMenuItemView;
class PresetsMenuPanelView;

// The attribute panel of the editor's control-presets state: it shows the presets panel, switches
// its group on the tool bar's presets tabs ("select_presets_tab") and turns a tap or a drag out of
// the list into the editor's request for a control made from the preset; under Hidden a tap or a
// drag shows the hidden control again.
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
    // A swipe up opens the big panel in portrait while the presets bar shows and the grid rests.
    void OnGlobalSwipeEvent(const Core::Signals::GlobalInputEventSignalData& data) const;
    // Not an undoable edit: the control's Hidden switch is turned off directly.
    void OnHiddenControlClick(PresetMenuItemView& item);
    void OnHiddenControlOpenMenu(const std::shared_ptr<Core::Models::ControlModel>& control, engine::Vector2 screenPoint) const;

    PresetsMenuPanelView* Panel() const { return _rentedPanel; }

private:
    PresetsMenuPanelView* _rentedPanel = nullptr;
    // The hidden controls shown again on the next frame.
    void ReloadHiddenOnNextFrame();

    engine::Subscription actions_;
    engine::Subscription networkEvents_;
    engine::Subscription swipes_;
    engine::Subscription reload_;
};

} // namespace PVA::GUI
