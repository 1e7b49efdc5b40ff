#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "model/enums/ControlGroup.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/presets/HiddenPresetSpawner.h"
#include "panels/presets/PresetMenuItemView.h"
#include "panels/presets/PresetsMenuPanelActionCommandProcessor.h"
#include "panels/presets/PresetSpawner.h"
#include "panels/presets/PresetsMenuPanelOrientationVariables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class PointerEventData;
class Scene;
class SceneObject;
class ScrollRect;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class ControlPresetController;
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {
class GuiLocalPreloader;
} // namespace PVA::Core::Services

namespace PVA::GUI {

// The presets panel: a scrolling list of live previews of the control presets of one group
// (all of them for None) or of the widget's hidden controls (Hidden), beside the editor in landscape and along its bottom in portrait. The
// previews are built by a frame-stepped job, one preset and then four frames, so the editor
// keeps drawing while a long catalogue fills in; a new load cancels the running one.
class PresetsMenuPanelView : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.PresetsPanel";
    // The frames the loading job waits after each preset: a layout pass after the first two.
    static constexpr int FramesBeforeLayout = 2;
    static constexpr int FramesAfterLayout = 2;

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    ~PresetsMenuPanelView() override;
    // The previews' own controls and facades go, and the loading job with them.
    void ReleaseContent() override;

    void Initialize(Core::Controllers::EditorControlsController& controls, Core::Controllers::ControlPresetController& presets);
    void SubscribeToBeginScroll(std::function<void()> callback) { _scrollBeginDragCallback = std::move(callback); }
    void SubscribeForPresetClick(PresetMenuItemView::PresetCallback callback) { _onPresetClick = std::move(callback); }
    void SubscribeForPresetDrag(PresetMenuItemView::PresetCallback callback) { _onPresetDraged = std::move(callback); }
    void SubscribeForPresetOpenDropdownMenu(PresetMenuItemView::PresetMenuCallback callback) { _dropdownPresetOpenCallback = std::move(callback); }
    void SubscribeForHiddenControlClick(PresetMenuItemView::HiddenControlCallback callback) { _onHiddenControlClick = std::move(callback); }
    void SubscribeForHiddenControlOpenDropdownMenu(PresetMenuItemView::HiddenControlMenuCallback callback)
    {
        _dropdownHiddenControlOpenCallback = std::move(callback);
    }

    void EnablePanel();
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override;
    void UpdateLayout();
    void CalculateContentLayout();

    void ShowPresets(Core::Models::ControlGroup group);
    void ReShowPresets() { ShowPresets(_filteredPresetGroup); }
    void LoadPresets(Core::Models::ControlGroup group);
    void LoadHiddenControls();
    void OnNetworkPresetsUpdated();
    void ClearLoadedPresets();
    // 0 puts the pool's items under the small panel's content, 1 under the big panel's; other
    // values do nothing.
    void SwitchContentRect(int index);
    // The first item whose hidden copy is that control leaves the list for the pool.
    void RemoveViewWithControl(const PresetMenuItemView::Control& control);
    // The preview control of the first item showing that very preset object; none when none does.
    std::shared_ptr<Core::Models::ControlModel> GetSpawnedFakeControl(const PresetMenuItemView::Preset& preset) const;
    // Starts the list's scrolling with this press (the items hand their drag starts here).
    void BeginListDrag(engine::PointerEventData& data);
    bool IsLastSelectedWidgetVersionMatch(std::uint32_t version) const { return version == _lastEditedWidgetUiVersion; }

    engine::ScrollRect* Scroll() const { return _scroll.Get(); }
    // The scroll view of the content area the items are in now.
    engine::ScrollRect* ListScroll() const { return contentIndex_ == 1 ? bigScroll_.Get() : _scroll.Get(); }
    Core::Models::ControlGroup FilteredPresetGroup() const { return _filteredPresetGroup; }
    const std::vector<PresetMenuItemView*>& Items() const { return _instantiatedPresets; }
    // The small and the big panel's content areas.
    engine::SceneObject* Content() const { return _content.Get(); }
    engine::SceneObject* BigPanelContent() const { return _bigPanelContent.Get(); }
    // The busy indicator shows.
    bool IsLoading() const { return !_preloaderId.empty(); }

private:
    // The big panel, its button and the switch between the two panels.
    void BuildSwitcher(engine::Scene& scene);
    void WakeUp();
    void StartPreloader();
    void EndPreloader();
    // An indicator that ended by itself (its time-out, the back key) is forgotten, so the note can show.
    void ForgetEndedPreloader();
    // Entered again with nothing listed and no catalogue yet: the wait starts over, as on the first entry.
    void ResumeWaiting();
    // The note over an empty list once nothing is loading: the group has no presets, or the
    // widget no hidden controls, where an empty panel would look broken.
    void ShowEmptyNote();
    // Under the list shown (the strip's or the big panel's), in its middle.
    void PlaceEmptyNote();
    engine::Task<> LoadPresetsJob(std::vector<PresetMenuItemView::Preset> presets, engine::CancellationToken token);
    engine::Task<> LoadHiddenControlsJob(std::vector<PresetMenuItemView::Control> controls, engine::CancellationToken token);
    void CancelJob();
    // The height of the strip's top band that holds the big panel's tab: its tab shows in portrait only.
    float GripBand() const;
    std::vector<PresetMenuItemView::Preset> PresetsOf(Core::Models::ControlGroup group) const;

    engine::Handle<engine::ScrollRect> _scroll;
    engine::ObjectHandle _content;
    engine::ObjectHandle _bigPanelContent;
    engine::Handle<PresetMenuItemView> _itemTemplate;
    std::string _preloaderId;
    // One indicator object for the panel: a start is ended only by the object that made it.
    Core::Services::GuiLocalPreloader* localPreloader_ = nullptr;
    engine::Subscription preloaderEnded_;
    engine::Handle<UiLabel> emptyNote_;
    // How far the strip's list runs past the panel's right edge, which the note keeps clear of.
    float noteBleed_ = 0;
    Core::Models::ControlGroup _filteredPresetGroup = Core::Models::ControlGroup::None;
    std::unique_ptr<engine::CancellationSource> _currentJobToken;
    std::function<void()> _scrollBeginDragCallback;
    PresetMenuItemView::PresetCallback _onPresetDraged;
    PresetMenuItemView::PresetCallback _onPresetClick;
    PresetMenuItemView::PresetMenuCallback _dropdownPresetOpenCallback;
    PresetMenuItemView::HiddenControlCallback _onHiddenControlClick;
    PresetMenuItemView::HiddenControlMenuCallback _dropdownHiddenControlOpenCallback;
    std::unique_ptr<PresetSpawner::Pool> _pool;
    std::vector<PresetMenuItemView*> _instantiatedPresets;
    std::uint32_t _lastEditedWidgetUiVersion = 0;
    bool _isAwaked = false;
    PresetsMenuPanelOrientationVariables _orientationVariables;
    std::unique_ptr<PresetSpawner> _presetSpawner;
    std::unique_ptr<HiddenPresetSpawner> _hiddenPresetSpawner;
    Core::Controllers::EditorControlsController* controls_ = nullptr;
    Core::Controllers::ControlPresetController* presets_ = nullptr;
    engine::Subscription presetsReceived_;
    // Made anew on each enabling, gone on disabling.
    std::unique_ptr<PresetsMenuPanelActionCommandProcessor> _actionCommandProcessor;
    // The big panel's own parts and what its switch and buttons do.
    engine::Handle<engine::ScrollRect> bigScroll_;
    engine::Handle<engine::Image> bigBackground_;
    engine::Handle<engine::Image> openButtonBackground_;
    int contentIndex_ = 0;
    std::vector<engine::Subscription> switchSubscriptions_;
};

} // namespace PVA::GUI
