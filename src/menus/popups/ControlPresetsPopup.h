#pragma once

#include "engine/loop/CancellationSource.h"
#include "editor/events/EditorEvents.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "menus/popups/Popup.h"
#include "model/enums/ControlGroup.h"
#include "shell/images/ImageProvider.h"
#include "toolkit/gui/tabs/TabData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Controllers {
class ControlPresetController;
class EditorController;
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class IPreloader;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ControlPresetFacade;
class ControlPresetFilterView;
class ControlPresetsPopupView;
class EntityFacade;

// The control presets as live previews, one a couple of frames, one control group at a time
// (a tab per group), or the edited widget's hidden controls (the last tab). A tap on a preset
// asks the editor for a control made from it; a tap on a hidden control shows it again. Pulling
// the list far past its end asks the desktop for the presets again. Until the store holds
// presets a busy indicator waits for them.
class ControlPresetsPopup final : public Popup {
public:
    using Preset = std::shared_ptr<Core::Models::IControlModelPreset>;
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;

    struct Services {
        // Gives the widget being edited, for the hidden tab; none leaves that tab empty.
        Core::Controllers::EditorController* Editor = nullptr;
        // The busy indicator inside the panel; none shows no indicator.
        Core::Services::IPreloader* Preloader = nullptr;
        std::function<void()> RequestPresetCatalog;
        // The tabs' icons: each group's picture and the hidden tab's; none shows tabs without icons.
        const ImageProvider* Images = nullptr;
        SpriteSource Sprites;
    };

    ControlPresetsPopup(ControlPresetsPopupView& view, engine::Scene& scene, Core::Controllers::EditorControlsController& controls,
                        Core::Controllers::ControlPresetController& presets, Services services);
    ~ControlPresetsPopup() override;

    static constexpr double SlideSeconds = 0.2;
    // A pull further left than this, in screen pixels, from where it started at the list's end.
    static constexpr float PullDistance = 600;

    const std::vector<engine::Handle<ControlPresetFacade>>& Items() const { return presets_; }
    const std::vector<TabData>& TabsShown() const { return tabs_; }
    bool IsBusy() const { return !preloaderId_.empty(); }
    // The model of the preset's preview in the list; none when the list does not show it.
    std::shared_ptr<Core::Models::IEntityModel> PreviewOf(const Preset& preset) const;
    // Slides the panel in, or out and then hides the popup: up from the bottom in portrait, in
    // from the left in landscape. With the orientation neither nothing slides; going out then
    // hides at once (it used to keep the popup open).
    void Move(bool forward);

protected:
    void OrientationChangedListener() override { Hide(); }

private:
    void OnShowEvent();
    void OnHideEvent();
    void OnPresetsReceived();
    void FillPresetsMenu(std::optional<Core::Models::ControlGroup> group);
    void FillPresetFiltersMenu();
    // The tabs, with the first group's presets listed under its lit tab (every preset without a group).
    void ShowFirstGroup();
    std::shared_ptr<const engine::Sprite> Icon(const std::optional<std::string>& file) const;
    void OnTabSelected(const TabData& tab);
    // A group's tab or filter button switched: on lists that group; off lists every preset, unless
    // another filter button is still on.
    void OnFilterUpdated(Core::Models::ControlGroup group, bool selected);
    void OnHiddenControlClick();
    void OnHiddenControlClick(ControlPresetFacade& item);
    void ClearPresets();
    void ClearTabs();
    engine::Task<> GeneratePresetsPreview(std::vector<Preset> presets, engine::CancellationToken token);
    engine::Task<> GenerateHiddenControlsPreview(std::vector<ControlPtr> controls, engine::CancellationToken token);
    ControlPresetFacade* MakeItem(const ControlPtr& model, const std::shared_ptr<EntityFacade>& facade);
    void AddPreview(const Preset& preset);
    void AddHiddenPreview(const ControlPtr& control);
    void ScrollToStart() const;
    engine::CancellationToken NewBuilder();
    void Publish(Core::Signals::GUIControllerEventSignalType type, const Preset& preset) const;

    void RunScrollPositionJob();
    void OnScrollChanged();
    void SamplePull();
    void DisableScrollRefresh();
    void RefreshPresets();
    void StartBusy();
    void EndBusy();

    ControlPresetsPopupView& popupView_;
    engine::Scene& scene_;
    Core::Controllers::EditorControlsController& controlsController_;
    Core::Controllers::ControlPresetController& presetsController_;
    Services services_;
    std::unique_ptr<engine::CancellationSource> token_;
    std::vector<engine::Handle<ControlPresetFacade>> presets_;
    std::vector<TabData> tabs_;
    // The group the list shows or is being filled with (Hidden for the hidden controls); none for every preset.
    std::optional<Core::Models::ControlGroup> listed_;
    // Filter buttons go with the tabs; the popup makes none of its own.
    std::vector<engine::Handle<ControlPresetFilterView>> filters_;
    engine::Subscription tabSelected_;
    engine::Subscription presetsReceived_;
    engine::Subscription scrollJob_;
    engine::Subscription pullSampling_;
    engine::Subscription refreshTimeout_;
    engine::Vector2 pullStart_{};
    std::string preloaderId_;
    std::shared_ptr<engine::Tween> slide_;
    // Where the panel rests out of sight, to put it back when the popup hides without sliding.
    engine::ObjectHandle restPanel_;
    engine::Vector2 restPosition_{};
};

} // namespace PVA::GUI
