#pragma once

#include "engine/loop/CancellationSource.h"
#include "editor/events/EditorEvents.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "menus/popups/Popup.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Controllers {
class ControlPresetController;
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class IControlModelPreset;
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ControlPresetFacade;
class ControlPresetsPopupView;

// The control presets as live previews, one a couple of frames; a tap on one asks the editor for
// a control made from it. Until the store holds presets the list waits for them.
class ControlPresetsPopup final : public Popup {
public:
    using Preset = std::shared_ptr<Core::Models::IControlModelPreset>;

    ControlPresetsPopup(ControlPresetsPopupView& view, engine::Scene& scene, Core::Controllers::EditorControlsController& controls,
                        Core::Controllers::ControlPresetController& presets);
    ~ControlPresetsPopup() override;

    static constexpr double SlideSeconds = 0.2;

    const std::vector<engine::Handle<ControlPresetFacade>>& Items() const { return presets_; }
    // The model of the preset's preview in the list; none when the list does not show it.
    std::shared_ptr<Core::Models::IEntityModel> PreviewOf(const Preset& preset) const;
    // Slides the panel in, or out and then hides the popup. With the orientation neither landscape
    // nor portrait nothing slides; going out then hides at once (it used to keep the popup open).
    void Move(bool forward);

protected:
    void OrientationChangedListener() override { Hide(); }

private:
    void OnShowEvent();
    void OnHideEvent();
    void OnPresetsReceived();
    void FillPresetsMenu();
    void ClearPresets();
    engine::Task<> GeneratePresetsPreview(std::vector<Preset> presets, engine::CancellationToken token);
    void AddPreview(const Preset& preset);
    void Publish(Core::Signals::GUIControllerEventSignalType type, const Preset& preset) const;

    ControlPresetsPopupView& popupView_;
    Core::Controllers::EditorControlsController& controlsController_;
    Core::Controllers::ControlPresetController& presetsController_;
    std::unique_ptr<engine::CancellationSource> token_;
    std::vector<engine::Handle<ControlPresetFacade>> presets_;
    engine::Subscription presetsReceived_;
    std::shared_ptr<engine::Tween> slide_;
};

} // namespace PVA::GUI
