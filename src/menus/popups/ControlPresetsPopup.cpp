/*
 * Runs the presets panel from slide-in to slide-out and fills its list over several frames.
 * Showing builds the tabs and starts a coroutine that adds one preview at a time; choosing another
 * tab cancels that coroutine through token_ and starts a new one. The handles in presets_ track
 * the items made, so that a new build, a refresh or a hide can dispose them. When a preset list is
 * complete, scroll changes are watched for a pull past the end, which clears everything and
 * requests the catalog, and the answer or a timeout rebuilds the list. Hiding undoes all of this
 * and puts the panel back at its resting place.
 */
#include "menus/popups/ControlPresetsPopup.h"

#include "editor/controllers/ControlPresetController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/events/EditorEvents.h"
#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/states/StateManager.h"
#include "foundation/text/InputUtils.h"
#include "menus/popups/ControlPresetFacade.h"
#include "menus/popups/ControlPresetFilterView.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "menus/popups/HiddenControls.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/text/ObjectExtend.h"
#include "shell/refresh/PresetRefreshService.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/TapsThrough.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"

#include <algorithm>
#include <set>

namespace PVA::GUI {

using Core::Models::ControlGroup;
using Core::States::ApplicationOrientation;

ControlPresetsPopup::ControlPresetsPopup(ControlPresetsPopupView& view, engine::Scene& scene, Core::Controllers::EditorControlsController& controls,
                                         Core::Controllers::ControlPresetController& presets, Services services)
    : Popup(view, Core::Signals::PopupType::PresetsMenu, PopupMode::Popup, scene), popupView_(view), scene_(scene), controlsController_(controls),
      presetsController_(presets), services_(std::move(services))
{
    preventDefault_ = true;
    OnShow.emplace_back([this] { OnShowEvent(); });
    OnHide.emplace_back([this] { OnHideEvent(); });
    // A silent hide slides out first; Move calls Hide itself when the slide is over.
    OnSilentHide.emplace_back([this] { Move(false); });
    // This subscription lasts as long as the popup, not one showing, so the handler has to check
    // that the popup is active.
    presetsReceived_ = presetsController_.SubscribeTo_NetworkPresetsReceived(
        Core::Controllers::ControlPresetController::Callback::FromMethod(this, &ControlPresetsPopup::OnPresetsReceived));
}

ControlPresetsPopup::~ControlPresetsPopup()
{
    // The completion callback of a slide out captures this popup, so the slide must not outlive
    // it.
    if (slide_) {
        slide_->Kill(false);
    }
    // A builder still waiting for its next frame must not come back to this popup.
    if (token_) {
        token_->Cancel();
    }
    // Previews still shown when the app closes are disposed too.
    ClearPresets();
    EndBusy();
}

void ControlPresetsPopup::Move(bool forward)
{
    engine::SceneObject* panel = popupView_.LeftPanel.Get();
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    const bool portrait = orientation == ApplicationOrientation::P;
    if (!panel || !(portrait || orientation == ApplicationOrientation::L)) {
        if (!forward) {
            Hide();
        }
        return;
    }
    // One slide at a time: a reversal in mid-slide drops the old tween, which would otherwise keep
    // moving the same panel.
    if (slide_) {
        slide_->Kill(false);
    }
    auto& rect = panel->Transform();
    // The resting place is taken once per showing. A second call in mid-slide would otherwise
    // record a halfway position, and OnHideEvent would put the panel back there.
    if (forward && restPanel_.Get() != panel) {
        restPanel_ = panel->GetHandle();
        restPosition_ = rect.AnchoredPosition();
    }
    auto& tweens = TweenHandlerStaticFactory::Manager();
    const auto size = rect.GetRect();
    // The portrait sheet hangs by its top edge from the bottom of the screen, so a sheet 480 high
    // moves from y 0 to 480 to show. A landscape panel 340 wide moves from x -340 to 0.
    slide_ = portrait ? engine::TweenExtensions::AnchoredPositionY(tweens, rect, forward ? size.height : 0.0f, SlideSeconds)
                      : engine::TweenExtensions::AnchoredPositionX(tweens, rect, forward ? 0.0f : -size.width, SlideSeconds);
    if (!forward) {
        // A tap on the sliding sheet is meant for what lies under it, not for a preset leaving.
        SetTakesTaps(*panel, false);
        slide_->OnComplete([this] {
            // Released before Hide, so that OnHideEvent finds no slide and does not kill the one
            // that is just completing.
            slide_.reset();
            Hide();
        });
    }
}

void ControlPresetsPopup::OnShowEvent()
{
    token_.reset();
    if (engine::SceneObject* panel = popupView_.LeftPanel.Get()) {
        // Undoes the switch-off that the last slide out left on the panel.
        SetTakesTaps(*panel, true);
    }
    Move(true);
    // With an empty store only the indicator starts; OnPresetsReceived later fills the list and
    // ends it.
    if (presetsController_.HasPresets()) {
        ShowFirstGroup();
    } else {
        StartBusy();
    }
}

void ControlPresetsPopup::OnPresetsReceived()
{
    // Presets that arrive while the popup is hidden need no work here, because the next showing
    // reads the store itself.
    if (!IsActive()) {
        return;
    }
    // The timeout calls this method too. Dropping it after a real answer keeps it from rebuilding
    // the list a second time.
    refreshTimeout_ = {};
    ShowFirstGroup();
    EndBusy();
}

void ControlPresetsPopup::OnHideEvent()
{
    // Hidden at once (a turn, the back key): the panel rests out of sight for the next showing.
    if (slide_) {
        slide_->Kill(false);
        slide_.reset();
    }
    if (auto* panel = restPanel_.Get()) {
        panel->Transform().SetAnchoredPosition(restPosition_);
    }
    // Forgotten so that the next showing records the resting place afresh, possibly of the other
    // orientation's panel.
    restPanel_ = {};
    ClearPresets();
    if (token_) {
        token_->Cancel();
    }
    EndBusy();
    refreshTimeout_ = {};
    ClearTabs();
    DisableScrollRefresh();
}

void ControlPresetsPopup::ClearPresets()
{
    for (auto& item : presets_) {
        // A handle may no longer resolve if its item has already gone, so each is checked before
        // disposal.
        if (auto* facade = item.Get()) {
            facade->Dispose();
        }
    }
    presets_.clear();
}

void ControlPresetsPopup::ShowFirstGroup()
{
    FillPresetFiltersMenu();
    // Tabs follow the order of the group values, with the hidden tab added last. If that is the
    // only tab, no group has presets and the unfiltered list is used.
    const auto* first = tabs_.empty() ? nullptr : std::any_cast<ControlGroup>(&tabs_.front().Options);
    if (!first || *first == ControlGroup::Hidden) {
        FillPresetsMenu(std::nullopt);
        return;
    }
    // This sets listed_ before the tab is selected, so a selection reported by Select(0) finds its
    // group already listed and starts no second build.
    FillPresetsMenu(*first);
    // Lit once the strip is laid out, so its bar slides under the tab; the list is already the tab's.
    if (auto* tabs = popupView_.FilterTabs.Get()) {
        tabs->Select(0);
    }
}

void ControlPresetsPopup::ClearTabs()
{
    for (auto& filter : filters_) {
        if (auto* view = filter.Get()) {
            view->Dispose();
        }
    }
    filters_.clear();
    // Unsubscribed first, so that taking the strip down cannot come back as a tab choice.
    tabSelected_ = {};
    if (auto* tabs = popupView_.FilterTabs.Get()) {
        tabs->Dispose();
        tabs->Owner().SetActive(false);
    }
    // Cleared only after the strip is disposed, since the strip holds pointers into this vector.
    tabs_.clear();
    listed_ = std::nullopt;
}

// Every build of the list starts here. The previous builder is cancelled before its items are
// disposed, so that two builders do not add to presets_ at once and mix two tabs in one list.
engine::CancellationToken ControlPresetsPopup::NewBuilder()
{
    if (token_) {
        token_->Cancel();
    }
    ClearPresets();
    token_ = std::make_unique<engine::CancellationSource>();
    return token_->Token();
}

void ControlPresetsPopup::FillPresetsMenu(std::optional<ControlGroup> group)
{
    auto token = NewBuilder();
    listed_ = group;
    std::vector<Preset> presets;
    for (const auto& preset : presetsController_.GetAllPresets()) {
        // Null and non-instantiatable presets are skipped here just as in FillPresetFiltersMenu;
        // the two tests must agree, or a tab could open an empty list.
        if (preset && preset->IsInstantiatable() && (!group || preset->ControlGroup() == *group)) {
            presets.push_back(preset);
        }
    }
    GeneratePresetsPreview(std::move(presets), std::move(token));
}

void ControlPresetsPopup::FillPresetFiltersMenu()
{
    auto* tabs = popupView_.FilterTabs.Get();
    if (!tabs) {
        return;
    }
    tabs->Owner().SetActive(true);
    // The set drops duplicates and sorts: five presets from two groups give two tabs, and the
    // hidden tab makes three.
    std::set<ControlGroup> groups;
    for (const auto& preset : presetsController_.GetAllPresets()) {
        if (preset && preset->IsInstantiatable()) {
            groups.insert(preset->ControlGroup());
        }
    }
    // The old subscription goes before the records change, so no choice is handled while the strip
    // is being rebuilt.
    tabSelected_ = {};
    const auto* images = services_.Images;
    // The strip keeps pointers to these records: they change only while it is rebuilt.
    tabs_.clear();
    for (const auto group : groups) {
        tabs_.push_back(TabData{ObjectExtend::GetNameCamelCase(group), Icon(images ? images->GetControlGroupSprite(group) : std::nullopt), group});
    }
    tabs_.push_back(TabData{"Hidden", Icon(images ? images->GetControlAttributeSprite(Core::Models::AttributeType::Hidden) : std::nullopt),
                            ControlGroup::Hidden});
    tabs->Initialize(&tabs_);
    tabSelected_ = tabs->SubscribeToSelected([this](UiTab& tab) {
        if (const auto* data = tab.Data()) {
            OnTabSelected(*data);
        }
    });
}

std::shared_ptr<const engine::Sprite> ControlPresetsPopup::Icon(const std::optional<std::string>& file) const
{
    // A missing file name or sprite source gives a null icon, and the tab is still made.
    return file && services_.Sprites ? services_.Sprites(*file) : nullptr;
}

void ControlPresetsPopup::OnTabSelected(const TabData& tab)
{
    // The pointer form of any_cast gives null for a record that carries no group, and such a tab
    // is ignored.
    const auto* group = std::any_cast<ControlGroup>(&tab.Options);
    if (!group) {
        return;
    }
    if (*group == ControlGroup::Hidden) {
        OnHiddenControlClick();
    } else {
        OnFilterUpdated(*group, true);
    }
}

void ControlPresetsPopup::OnFilterUpdated(ControlGroup group, bool selected)
{
    if (selected) {
        // Choosing the group already listed keeps its items and scroll position instead of
        // building them again.
        if (listed_ != group) {
            FillPresetsMenu(group);
        }
        return;
    }
    // With no filter buttons in filters_ this is false, so switching a group off lists every
    // preset.
    const bool anyOn = std::any_of(filters_.begin(), filters_.end(), [](const engine::Handle<ControlPresetFilterView>& filter) {
        auto* view = filter.Get();
        return view && view->IsOn();
    });
    if (!anyOn) {
        FillPresetsMenu(std::nullopt);
    }
}

void ControlPresetsPopup::OnHiddenControlClick()
{
    auto token = NewBuilder();
    // Recorded so that going back to a group differs from listed_ and rebuilds. Choosing the
    // hidden tab again has no such check and reads the controls anew.
    listed_ = ControlGroup::Hidden;
    GenerateHiddenControlsPreview(HiddenControls::Of(services_.Editor), std::move(token));
}

void ControlPresetsPopup::ScrollToStart() const
{
    if (auto* scroll = popupView_.ContentScroll.Get()) {
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

// The list and the token are taken by value because the coroutine outlives the call that started
// it. Spreading the work avoids one long frame: with ten presets the last preview comes about 19
// frames after the start.
engine::Task<> ControlPresetsPopup::GeneratePresetsPreview(std::vector<Preset> presets, engine::CancellationToken token)
{
    auto first = engine::NextFrame(token);
    co_await first;
    ScrollToStart();
    for (const auto& preset : presets) {
        // Checked after each wait, because another tab may have been chosen or the popup hidden in
        // the meantime; adding an item then would put it in the wrong list.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        AddPreview(preset);
        auto gap = engine::Frames(2, token);
        co_await gap;
    }
    // A cancelled build must not arm the pull, as the list now belongs to another builder or is
    // gone.
    if (!token.IsCancellationRequested()) {
        RunScrollPositionJob();
    }
}

engine::Task<> ControlPresetsPopup::GenerateHiddenControlsPreview(std::vector<ControlPtr> controls, engine::CancellationToken token)
{
    // The hidden list has no catalog to request, so a pull armed by an earlier preset list is
    // switched off and not armed again at the end.
    DisableScrollRefresh();
    auto first = engine::NextFrame(token);
    co_await first;
    ScrollToStart();
    for (const auto& control : controls) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        AddHiddenPreview(control);
        auto gap = engine::Frames(2, token);
        co_await gap;
    }
}

// The item under the list with the preview placed in its square, at the size of the preview's
// own grid on screen.
ControlPresetFacade* ControlPresetsPopup::MakeItem(const ControlPtr& model, const std::shared_ptr<EntityFacade>& facade)
{
    auto* container = popupView_.PresetsPanelContainer.Get();
    auto* itemTemplate = popupView_.PresetFacadeTemplate.Get();
    if (!container || !itemTemplate) {
        return nullptr;
    }
    auto& item = container->GetScene().Instantiate(*itemTemplate, container);
    // Tracked at once, before the preview is attached, so that ClearPresets also disposes an item
    // whose preview could not be made.
    presets_.emplace_back(item);
    auto* view = facade ? facade->GetRectTransform() : nullptr;
    if (auto* holder = item.ControlBase.Get(); view && holder) {
        view->Owner().SetParent(holder, false);
        // A control with no grid of its own is drawn over its outer cells.
        const auto inner = model->InnerSize().Value().width > 0 ? model->InnerSize().Value() : model->OuterSize().Value();
        const float cellSize = model->CellSize().Value();
        // A control of 3 by 2 cells at a cell size of 40 becomes 120 by 80.
        const engine::Vector2 size{inner.width * cellSize, inner.height * cellSize};
        view->SetSizeDelta(size);
        view->SetAnchoredPosition({0, 0});
        // A hidden control's copy keeps its own cells: scaled to fill the square, not spill out.
        const auto room = holder->Transform().GetRect();
        // A zero side would divide by zero, so such a preview keeps its scale. The smaller ratio
        // keeps the shape: 120 by 80 in a square of 140 by 120 has ratios 1.17 and 1.5, and 1.17
        // gives 140 by about 93.
        if (size.x > 0 && size.y > 0) {
            const float factor = std::min(room.width / size.x, room.height / size.y);
            view->SetLocalScale({factor, factor, 1});
        }
    }
    return &item;
}

namespace {

engine::Vector2 PreviewSize(const engine::SceneObject* container)
{
    const auto* grid = container ? container->GetComponent<engine::GridLayoutGroup>() : nullptr;
    const engine::Vector2 cell = grid ? grid->CellSize() : engine::Vector2{100, 100};
    // The 10 and 80 match what the item template leaves around its preview square: a cell of 150
    // by 200 gives 140 by 120. Change both together.
    return {cell.x - 10, cell.y - 80};
}

} // namespace

void ControlPresetsPopup::AddPreview(const Preset& preset)
{
    // A desktop's preset holds its sizes per orientation only: without the current one's the
    // preview was made 0 by 0 and drew only what overflows it.
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    const auto model = controlsController_.CreateFakeModel(preset, PreviewSize(popupView_.PresetsPanelContainer.Get()), nullptr, false);
    if (!model) {
        return;
    }
    model->SetVisibility(true);
    const auto facade = controlsController_.CreateFacadeForPopup(model, nullptr);
    auto* item = MakeItem(model, facade);
    if (!item) {
        return;
    }
    // The container can be dereferenced here because MakeItem returns an item only when it has
    // resolved the same handle.
    item->Initialize(*popupView_.PresetsPanelContainer.Get(), preset, facade);
    item->OnClick = [this](const Preset& chosen) { Publish(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick, chosen); };
    item->OnDragOut = [this](const Preset& chosen) { Publish(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByDrag, chosen); };
}

void ControlPresetsPopup::AddHiddenPreview(const ControlPtr& control)
{
    const auto copy = Core::Controllers::EditorControlsController::CreateFakeModel(control, PreviewSize(popupView_.PresetsPanelContainer.Get()));
    if (!copy) {
        return;
    }
    // Only the copy is made visible, so that it can be drawn; the widget's own control stays
    // hidden until its item is tapped.
    copy->SetVisibility(true);
    const auto facade = controlsController_.CreateFacadeForPopup(copy, nullptr);
    auto* item = MakeItem(copy, facade);
    if (!item) {
        return;
    }
    item->Initialize(*popupView_.PresetsPanelContainer.Get(), copy, facade);
    item->OnHiddenClick = [this](ControlPresetFacade& chosen) { OnHiddenControlClick(chosen); };
}

void ControlPresetsPopup::OnHiddenControlClick(ControlPresetFacade& item)
{
    const auto& copy = item.ControlModel();
    // The item holds a copy, so the real control is looked up by the copy's uid. If it is no
    // longer found, the item stays as it is.
    const auto control = HiddenControls::Find(services_.Editor, copy ? copy->Uid() : std::string());
    if (!control) {
        return;
    }
    // The handle is removed while the item is still live, as the comparison needs it to resolve.
    // The rest of the list stays, without a rebuild.
    std::erase_if(presets_, [&item](const engine::Handle<ControlPresetFacade>& each) { return each.Get() == &item; });
    item.Dispose();
    HiddenControls::ShowAgain(control);
}

// A fresh copy of the stored preset goes with the request.
void ControlPresetsPopup::Publish(Core::Signals::GUIControllerEventSignalType type, const Preset& preset) const
{
    const auto stored = preset ? presetsController_.GetPresetById(preset->PresetUid()) : nullptr;
    if (!stored) {
        return;
    }
    Core::Signals::GUIControllerEventSignalData request;
    request.Type = type;
    request.Data = stored;
    Core::Signals::GUIControllerEvent::Invoke(request);
}

void ControlPresetsPopup::RunScrollPositionJob()
{
    // Clears both stages of an earlier pull, so at most one scroll listener exists however often
    // this runs.
    DisableScrollRefresh();
    if (auto* mark = popupView_.RefreshBtn.Get()) {
        mark->SetActive(true);
    }
    if (auto* scroll = popupView_.ContentScroll.Get()) {
        scrollJob_ = scroll->OnValueChanged().Subscribe([this](engine::Vector2) { OnScrollChanged(); });
    }
}

void ControlPresetsPopup::OnScrollChanged()
{
    auto* scroll = popupView_.ContentScroll.Get();
    auto* scheduler = engine::Scheduler::Current();
    // The finger must be down when the end is reached, so a list that coasts to its end by itself
    // starts no pull.
    if (!scroll || !scheduler || scroll->HorizontalNormalizedPosition() < 1 || !Core::Utils::InputUtils::IsFingerDown(scene_)) {
        return;
    }
    // The pull is measured from where the finger is now, not from where the touch began, so the
    // scrolling that led here does not count.
    pullStart_ = Core::Utils::InputUtils::GetInputPosition(scene_);

    // The scroll listener gives way to sampling each frame; left on, it could move the starting
    // point during the same pull.
    scrollJob_ = {};
    pullSampling_ = scheduler->EveryEndOfFrame([this] { SamplePull(); });
}

void ControlPresetsPopup::SamplePull()
{

    if (!Core::Utils::InputUtils::IsFingerDown(scene_)) {
        // Lifting the finger early abandons the pull and goes back to watching the scroll.
        RunScrollPositionJob();
        return;
    }
    // A pull that starts at x 1000 refreshes at 390, a distance of 610, but not at 400, which is
    // exactly 600. Moving right gives a negative distance.
    if (pullStart_.x - Core::Utils::InputUtils::GetInputPosition(scene_).x > PullDistance) {
        RefreshPresets();
    }
}

void ControlPresetsPopup::DisableScrollRefresh()
{
    scrollJob_ = {};
    pullSampling_ = {};
    if (auto* mark = popupView_.RefreshBtn.Get()) {
        mark->SetActive(false);
    }
}

void ControlPresetsPopup::RefreshPresets()
{
    // Ends the sampling first, so one pull sends one request even if the finger stays down.
    DisableScrollRefresh();
    ClearPresets();
    if (token_) {
        token_->Cancel();
    }
    ClearTabs();
    ScrollToStart();
    EndBusy();
    StartBusy();
    // Without an answer (no right to change widgets, a lost link) the stored presets come back
    // instead of an endless indicator over an empty panel.
    if (auto* scheduler = engine::Scheduler::Current()) {
        refreshTimeout_ = scheduler->After(PresetRefreshService::RefreshTimeout, [this] { OnPresetsReceived(); });
    }
    // The request goes last, so an answer that comes during the call already finds the indicator
    // and the timeout and clears both.
    if (services_.RequestPresetCatalog) {
        services_.RequestPresetCatalog();
    }
}

void ControlPresetsPopup::StartBusy()
{
    // Only one indicator id is kept, so a running one is ended before its id is overwritten.
    EndBusy();
    auto* panel = popupView_.LeftPanel.Get();
    if (services_.Preloader && panel) {
        preloaderId_ = services_.Preloader->StartLocal(*panel, {0, 0});
    }
}

void ControlPresetsPopup::EndBusy()
{
    // An empty id means nothing is running, which lets any path call this repeatedly.
    if (services_.Preloader && !preloaderId_.empty()) {
        services_.Preloader->End(preloaderId_);
    }
    preloaderId_.clear();
}

std::shared_ptr<Core::Models::IEntityModel> ControlPresetsPopup::PreviewOf(const Preset& preset) const
{
    for (const auto& item : presets_) {
        // Matches by pointer, not by uid: another copy of the same preset finds nothing.
        if (const auto* facade = item.Get(); facade && preset && facade->Model() == preset && facade->PreviewFacade()) {
            return facade->PreviewFacade()->Model();
        }
    }
    return nullptr;
}

} // namespace PVA::GUI
