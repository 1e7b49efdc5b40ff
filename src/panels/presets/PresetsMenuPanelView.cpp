/*
 * Builds the presets panel by hand as scene objects and keeps its list of item previews filled,
 * laid out and placed. A load records the wanted group, empties the list into a pool and starts a
 * cancellable job that spawns the items over several frames. The strip and the big panel share one
 * pool and one item list, and contentIndex_ says which of the two holds them. The empty note
 * depends on the indicator's id and on the item list, so code that changes either has to refresh
 * it. Initialize must come before loading, because without the controllers the jobs end at once.
 */
#include "panels/presets/PresetsMenuPanelView.h"

#include "editor/controllers/ControlPresetController.h"
#include "engine/loop/Awaitables.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/preload/GuiLocalPreloader.h"
#include "foundation/preload/PreloaderManager.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/presets/IControlModelPreset.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/presets/PresetsMenuPanelSwitcher.h"
#include "plugins/UiVersionService.h"
#include "presentation/facades/EntityFacade.h"
#include "shell/GuiRect.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using Core::Models::ControlGroup;
using Core::States::ApplicationOrientation;

// Stands behind each item, the big panel and its tab; UpdateLayout puts the theme's colour over
// the last two when there is a theme.
constexpr engine::Color ItemColor{0.16f, 0.18f, 0.21f, 1.0f};

// Builds the one item that WakeUp hands to the pool as its pattern. The sizes come from the theme,
// or are 24 scaled pixels for header and footer without one.
PresetMenuItemView& ItemTemplate(engine::Scene& scene, engine::SceneObject& parent)
{
    const auto* theme = PanelsUiSettings::Instance();
    const float header = theme ? theme->GetPresetsPanelMenuItemHeaderSize() : ThemeRules::Px(24);
    const float footer = theme ? theme->GetPresetsPanelMenuItemFooterSize() : ThemeRules::Px(24);
    auto& item = GuiRect::Create(scene, "PresetMenuItem", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {header, header});
    // The pattern is no entry of the list, so it stays switched off.
    item.SetActive(false);
    auto& view = item.AddComponent<PresetMenuItemView>();
    // Presses anywhere on the item are the item's.
    PanelViewParts::Fill(item, ItemColor);

    // The row starts 6 in from the left and is narrower by the header's height plus 6. With a
    // header of 24 that is 30, so the text ends 24 short of the right edge, just where the square
    // menu button begins.
    auto& headerRow = GuiRect::Create(scene, "Header", item, {0, 1}, {1, 1}, {0, 1}, {ThemeRules::Px(6), 0}, {-header - ThemeRules::Px(6), header});
    auto& headerLabel = PanelViewParts::Label(headerRow, "", engine::TextAnchor::MiddleLeft);
    headerLabel.SetFontSize(ThemeRules::Font(12));
    headerLabel.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
    view._headerLabel = headerLabel;

    auto& menu = GuiRect::Create(scene, "Menu", item, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {header, header});
    auto& icon = menu.AddComponent<UiIcon>();
    engine::SvgImage* glyph = nullptr;
    auto& button = PanelViewParts::BareIconButton(scene, menu, glyph);
    PanelViewParts::SetSprite(*glyph, {"navigation_more_vert"});
    // The glyph takes three quarters of its button: 18 in a header of 24, while the whole square
    // still takes the press.
    glyph->Owner().Transform().SetSizeDelta({header * 0.75f, header * 0.75f});
    icon._button = button;
    view._menu = icon;
    view._menuGlyph = *glyph;

    // Hangs centred under the header and starts with no size of its own.
    auto& content = GuiRect::Create(scene, "PresetContent", item, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -header}, {0, 0});
    // The preview only shows the preset: its touches belong to the item.
    content.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    view._presetContent = content.GetHandle();

    auto& footerRow = GuiRect::Create(scene, "Footer", item, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, footer});
    auto& footerLabel = PanelViewParts::Label(footerRow, "", engine::TextAnchor::MiddleCenter);
    footerLabel.SetFontSize(ThemeRules::Font(11));
    footerLabel.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Disabled));
    view._footerLabel = footerLabel;
    return view;
}

} // namespace

// Puts the strip together first and the switcher last. Nothing is loaded here: the pool and the
// empty note come with WakeUp on the first enabling.
DynamicUiPanel& PresetsMenuPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<PresetsMenuPanelView>(scene, parent, "PresetsPanel");
    // Starting from the current version lets the first load for a widget of that same version
    // match at once in LoadPresets.
    view._lastEditedWidgetUiVersion = Network::UiVersionService::UiVersion();
    auto& viewport = PanelViewParts::Stretch(scene, "Scroll", view.Owner());
    viewport.AddComponent<engine::RectMask2D>();
    // A clear graphic, so a drag anywhere in the list scrolls it.
    PanelViewParts::Fill(viewport, {0, 0, 0, 0});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto& content = GuiRect::Create(scene, "Content", viewport, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    view._scroll = scroll;
    view._content = content.GetHandle();
    // The pattern hangs on the panel itself, not on the scrolled content, so it is not among the
    // objects laid out there.
    view._itemTemplate = ItemTemplate(scene, view.Owner());
    // Has to follow the setting of _scroll, which BuildSwitcher reads to give the switcher its
    // small panel.
    view.BuildSwitcher(scene);
    return view;
}

// Adds the switcher to the panel's own object, builds the big panel and the tab, and ties the
// switcher's signals to what is shown. The switcher gets handles only; the list itself is moved by
// SwitchContentRect.
void PresetsMenuPanelView::BuildSwitcher(engine::Scene& scene)
{
    const auto* theme = PanelsUiSettings::Instance();
    const float header = theme ? theme->GetPresetsPanelMenuItemHeaderSize() : ThemeRules::Px(24);
    auto& switcher = Owner().AddComponent<PresetsMenuPanelSwitcher>();
    switcher._smallPanel = _scroll->Owner().GetHandle();

    // The big panel grows from the strip's bottom edge over the overlay's whole content.
    auto& big = GuiRect::Create(scene, "BigPanel", Owner(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    big.AddComponent<engine::RectMask2D>();
    bigBackground_ = PanelViewParts::Fill(big, ItemColor);
    switcher._bigPanel = big.GetHandle();
    // All of the bar follows from the header size: with 24 the bar is 48 high, the close button 96
    // by 48 and its glyph 36.
    const float barHeight = header * 2;
    auto& bar = GuiRect::Create(scene, "Bar", big, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, barHeight});
    auto& close = GuiRect::Create(scene, "Close", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {barHeight * 2, barHeight});
    engine::SvgImage* closeGlyph = nullptr;
    auto& closeButton = PanelViewParts::BareIconButton(scene, close, closeGlyph);
    PanelViewParts::SetSprite(*closeGlyph, {"navigation_expand_more"});
    closeGlyph->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
    closeGlyph->Owner().Transform().SetSizeDelta({header * 1.5f, header * 1.5f});

    auto& viewport = PanelViewParts::Stretch(scene, "BigScroll", big);
    // Keeps the list's top edge below the bar, so that cards scrolling up are cut there and do not
    // slide under the close button.
    viewport.Transform().SetOffsetMax({0, -barHeight});
    viewport.AddComponent<engine::RectMask2D>();
    PanelViewParts::Fill(viewport, {0, 0, 0, 0});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // Stretched to the viewport's width and pinned to its top, so only the height is open, and a
    // growing list extends downwards.
    auto& content = GuiRect::Create(scene, "BigContent", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    // The big panel shows the previews in rows of equal cells, each as large as an item can be.
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    if (theme) {
        const float spacing = theme->GetPresetPanelMenuItemSpacing();
        // A cell holds the whole item, not just its preview: with a greatest preview height of 100
        // and 24 each for header and footer it is 148 high.
        grid.SetCellSize({theme->GetPresetsPanelMenuItemMaxWidth(),
                          theme->GetPresetsPanelMenuItemMaxHeight() + theme->GetPresetsPanelMenuItemHeaderSize() + theme->GetPresetsPanelMenuItemFooterSize()});
        grid.SetSpacing({spacing, spacing});
        grid.SetPadding(theme->GetPresetsPanelContentMargin());
    }
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The height follows the rows of the grid, which gives the scroll view its range; the width is
    // left to the anchors.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    bigScroll_ = scroll;
    _bigPanelContent = content.GetHandle();

    // A tab in a band of its own along the strip's top opens the big panel (portrait only). Above
    // the strip it lay over the grid's bottom row and the size badges of the controls there.
    auto& open = GuiRect::Create(scene, "OpenBigPanel", Owner(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {barHeight * 2, header});
    openButtonBackground_ = PanelViewParts::Fill(open, ItemColor);
    engine::SvgImage* openGlyph = nullptr;
    auto& openButton = PanelViewParts::BareIconButton(scene, open, openGlyph);
    PanelViewParts::SetSprite(*openGlyph, {"navigation_expand_less"});
    openGlyph->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
    openGlyph->Owner().Transform().SetSizeDelta({header, header});
    switcher._openBigPanelButton = open.GetHandle();

    // The switcher sits on the same object as this view, and the view holds the subscriptions, so
    // the callbacks keep a plain pointer to it.
    auto* owner = &switcher;
    switchSubscriptions_.push_back(openButton.OnClick.Subscribe([owner] { owner->DrawInBigPanel(); }));
    switchSubscriptions_.push_back(closeButton.OnClick.Subscribe([owner] { owner->DrawInSmallPanel(); }));
    // The switcher only announces the change; showing and hiding happen here. The handles are
    // resolved when the signal fires, so a part that is gone by then is skipped.
    switchSubscriptions_.push_back(switcher.OnOpenBigPanel.Subscribe([owner] {
        for (auto* part : {owner->_smallPanel.Get(), owner->_openBigPanelButton.Get()}) {
            if (part) {
                part->SetActive(false);
            }
        }
        if (auto* shown = owner->_bigPanel.Get()) {
            shown->SetActive(true);
        }
    }));
    // Brings back the strip and, in portrait, its tab. The big panel is not put away by this
    // callback.
    switchSubscriptions_.push_back(switcher.OnOpenSmallPanel.Subscribe([owner] {
        if (auto* small = owner->_smallPanel.Get()) {
            small->SetActive(true);
        }
        if (auto* button = owner->_openBigPanelButton.Get()) {
            // The screen may have been turned while the big panel was open, so the orientation is
            // asked for now and not when the panel was built.
            button->SetActive(OrientationTools::Current() == ApplicationOrientation::P);
        }
    }));
}

// Moves the whole list between the two content areas without loading anything. An unknown index,
// or an area that no longer exists, leaves the list and contentIndex_ as they were.
void PresetsMenuPanelView::SwitchContentRect(int index)
{
    auto* target = index == 0 ? _content.Get() : index == 1 ? _bigPanelContent.Get() : nullptr;
    if (!target) {
        return;
    }
    // Must be set before the note is placed, since PlaceEmptyNote finds its new parent through
    // ListScroll, which reads this index.
    contentIndex_ = index;
    PlaceEmptyNote();
    if (_pool) {
        // Items spawned later go under the new area too; without this a running job would go on
        // filling the old one.
        _pool->SwitchObjectBase(target);
    }
    for (auto* item : _instantiatedPresets) {
        // Listed items are moved one by one; false keeps their local placement instead of their
        // place on the screen.
        item->Owner().SetParent(target, false);
    }
}

PresetsMenuPanelView::~PresetsMenuPanelView()
{
    // A job still waiting for its next frame must not come back to this panel.
    CancelJob();
}

void PresetsMenuPanelView::ReleaseContent()
{
    // The job goes first, so that it cannot add an item to the list just emptied.
    CancelJob();
    ClearLoadedPresets();
}

// Only the addresses are kept, so both controllers must outlive their use by this panel.
void PresetsMenuPanelView::Initialize(Core::Controllers::EditorControlsController& controls, Core::Controllers::ControlPresetController& presets)
{
    controls_ = &controls;
    presets_ = &presets;
}

// The one-time part of the first enabling. The pool and the note are made before UpdateLayout
// runs, and the flag is set last, so EnablePanel can still tell a first entry from a later one.
void PresetsMenuPanelView::WakeUp()
{
    if (_isAwaked) {
        return;
    }
    _pool = std::make_unique<PresetSpawner::Pool>(_content.Get(), *_itemTemplate.Get(), 0);
    if (auto* scroll = _scroll.Get()) {
        // At the list's top, clear of the toasts that stand over the panel's lower part.
        const float line = ThemeRules::Px(48);
        auto& note = GuiRect::Create(Owner().GetScene(), "EmptyNote", scroll->Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, line});
        auto& label = PanelViewParts::Label(note, "", engine::TextAnchor::MiddleCenter);
        label.SetFontSize(ThemeRules::Font(14));
        label.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
        // Hidden until ShowEmptyNote finds that the list is empty and nothing is loading.
        note.SetActive(false);
        emptyNote_ = &label;
    }
    WakeBase();
    UpdateLayout();
    _isAwaked = true;
}

void PresetsMenuPanelView::EnablePanel()
{
    // Read before WakeUp, which sets the flag; afterwards every entry would look like a later one.
    const bool enteredBefore = _isAwaked;
    ShowPanel();
    WakeUp();
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
    if (auto* scroll = _scroll.Get()) {
        _orientationVariables.SetScrollDirection(*scroll);
    }
    // Drops the old processor before the new one is made; the assignment alone would build the new
    // one while the old one still existed.
    _actionCommandProcessor.reset();
    _actionCommandProcessor = std::make_unique<PresetsMenuPanelActionCommandProcessor>(
        [this] { LoadHiddenControls(); }, [this] { return _filteredPresetGroup; },
        [this](const PresetMenuItemView::Preset& preset) { return GetSpawnedFakeControl(preset); }, IDropdownMenuStateController::Instance());
    if (presets_) {
        // Lasts until DisablePanel: a catalogue that arrives while the panel is away does not
        // reach it, and ResumeWaiting makes up for that on the next entry.
        presetsReceived_ = presets_->SubscribeTo_NetworkPresetsReceived(
            Core::Controllers::ControlPresetController::Callback::FromMethod(this, &PresetsMenuPanelView::OnNetworkPresetsUpdated));
    }
    preloaderEnded_ = Core::Signals::PreloaderEndedEvent::SubscribeToken([this](const auto&) {
        // The id has to be forgotten first, because ShowEmptyNote takes an id still held as a sign
        // that loading goes on.
        ForgetEndedPreloader();
        ShowEmptyNote();
    });
    // The first showing lists every preset; later ones keep what was shown last.
    if (auto* switcher = Owner().GetComponent<PresetsMenuPanelSwitcher>()) {
        switcher->OnPanelEnabled();
    }
    // On the first entry the switcher has just started the load, so only later entries need to
    // look for a wait that was broken off.
    if (enteredBefore) {
        ResumeWaiting();
    }
}

// Applies the theme's width and colours, then lays out the list. Without a theme nothing is
// changed, the layout included.
void PresetsMenuPanelView::UpdateLayout()
{
    const auto* theme = PanelsUiSettings::Instance();
    if (!theme) {
        return;
    }
    SetMaxWidth(theme->GetPanelMaxWidth(AttributeEditorPanelType::PresetsPanel));
    for (auto* background : {_background.Get(), bigBackground_.Get(), openButtonBackground_.Get()}) {
        if (background) {
            background->SetColor(theme->GetPresetsPanelColor());
        }
    }
    // Sizes the panel to its items (its smallest size without any).
    CalculateContentLayout();
}

void PresetsMenuPanelView::DisablePanel()
{
    // Only the processor and the two subscriptions are dropped by this override; the listed items
    // and the chosen group are kept for the next entry.
    DynamicUiPanel::DisablePanel();
    _actionCommandProcessor.reset();
    presetsReceived_.Dispose();
    preloaderEnded_.Dispose();
}

void PresetsMenuPanelView::RedrawOnOrientationChanged()
{
    DynamicUiPanel::RedrawOnOrientationChanged();
    CalculateContentLayout();
    // Laying out again is not enough: PresetsOf leaves out some presets in portrait, so the list
    // itself can differ after a turn.
    ShowPresets(_filteredPresetGroup);
}

void PresetsMenuPanelView::ShowPresets(ControlGroup group)
{
    if (group == ControlGroup::Hidden) {
        LoadHiddenControls();
    } else {
        LoadPresets(group);
    }
}

void PresetsMenuPanelView::LoadHiddenControls()
{
    // Set before anything else, so that a catalogue arriving from now on is ignored by
    // OnNetworkPresetsUpdated and the note speaks of hidden controls.
    _filteredPresetGroup = ControlGroup::Hidden;
    ClearLoadedPresets();
    // Ending a preset load's indicator also refreshes the note, so the early returns below already
    // leave the right text over the empty list.
    EndPreloader();
    const auto* mode = Core::Controllers::AppModeStateController::Instance();
    const auto widget = mode ? mode->CurrentEditingWidget() : nullptr;
    const auto panel = widget ? widget->GetMainPanel() : nullptr;
    if (!panel) {
        return;
    }
    std::vector<PresetMenuItemView::Control> hidden;
    // Goes through nested controls too, not just the panel's direct children.
    for (const auto& control : panel->GetChildrenRecursive()) {
        if (!control->IsVisible().Value()) {
            hidden.push_back(control);
        }
    }
    if (hidden.empty()) {
        return;
    }
    StartPreloader();
    // Cancelled before the source is replaced, or the old job could no longer be told to stop.
    CancelJob();
    _currentJobToken = std::make_unique<engine::CancellationSource>();
    LoadHiddenControlsJob(std::move(hidden), _currentJobToken->Token());
}

// Lists one hidden control per frame. The controls are taken by value because the job outlives the
// call that started it, and a reference would dangle after the first wait.
engine::Task<> PresetsMenuPanelView::LoadHiddenControlsJob(std::vector<PresetMenuItemView::Control> controls, engine::CancellationToken token)
{
    if (token.IsCancellationRequested() || !_pool || !controls_) {
        co_return;
    }
    _orientationVariables.ResetNextElementPosition();
    // Made on first use and kept. The getters read the members when called, so a callback set
    // after the spawner was made still counts.
    if (!_hiddenPresetSpawner) {
        _hiddenPresetSpawner = std::make_unique<HiddenPresetSpawner>(
            *_pool, *controls_, [this] { return _onHiddenControlClick; }, [this] { return _dropdownHiddenControlOpenCallback; },
            _orientationVariables);
    }
    _hiddenPresetSpawner->ResetToStart();
    for (const auto& control : controls) {
        _instantiatedPresets.push_back(&_hiddenPresetSpawner->SpawnHiddenPreset(control));
        // The first item puts the note away if it was showing.
        ShowEmptyNote();
        co_await engine::NextFrame(token);
    }
    // The indicator stays until the last control is listed, and the layout is done once at the
    // end, unlike in LoadPresetsJob.
    EndPreloader();
    CalculateContentLayout();
}

void PresetsMenuPanelView::RemoveViewWithControl(const PresetMenuItemView::Control& control)
{
    const auto found = std::find_if(_instantiatedPresets.begin(), _instantiatedPresets.end(),
                                    [&control](const PresetMenuItemView* item) { return item->HasHiddenControl(control); });
    if (found == _instantiatedPresets.end()) {
        return;
    }
    // Copied out before the erase, which makes the iterator invalid.
    auto* item = *found;
    _instantiatedPresets.erase(found);
    item->Clear();
    if (_pool) {
        _pool->Return(*item);
    }
    ShowEmptyNote();
}

void PresetsMenuPanelView::StartPreloader()
{
    // At most one indicator is held: a second start without this would lose the first one's id,
    // and nothing could end it.
    EndPreloader();
    if (!localPreloader_) {
        localPreloader_ = Core::Services::PreloaderManager::GetLocalPreloader();
    }
    if (localPreloader_) {
        _preloaderId = localPreloader_->StartLocal(Owner(), {0, 0});
    }
    ShowEmptyNote();
}

// May be called with no indicator running; then it only refreshes the note. The id is cleared
// before that, since the note stays hidden while one is held.
void PresetsMenuPanelView::EndPreloader()
{
    if (!_preloaderId.empty()) {
        if (localPreloader_) {
            localPreloader_->End(_preloaderId);
        }
        _preloaderId.clear();
    }
    ShowEmptyNote();
}

void PresetsMenuPanelView::ForgetEndedPreloader()
{
    // The id is dropped without a call to End, as the indicator no longer shows or there is no
    // object to ask.
    if (!_preloaderId.empty() && !(localPreloader_ && localPreloader_->Shows(_preloaderId))) {
        _preloaderId.clear();
    }
}

void PresetsMenuPanelView::ResumeWaiting()
{
    // The bar's back arrow ends every indicator (as the back key does) while this panel is away, and
    // only the first entry loads: without this the panel would come back blank.
    ForgetEndedPreloader();
    const bool waiting = !presets_ || !presets_->HasPresets();
    // Starts again only if nothing is listed, nothing is loading and the list is one of presets;
    // hidden controls do not wait for a catalogue.
    if (waiting && _preloaderId.empty() && _instantiatedPresets.empty() && _filteredPresetGroup != ControlGroup::Hidden) {
        LoadPresets(_filteredPresetGroup);
    }
    ShowEmptyNote();
}

void PresetsMenuPanelView::ShowEmptyNote()
{
    auto* note = emptyNote_.Get();
    if (!note) {
        return;
    }
    const bool hidden = _filteredPresetGroup == ControlGroup::Hidden;
    // Either one hides the note: a held id with no items means still loading, and one item with no
    // id is a filled list.
    const bool empty = _preloaderId.empty() && _instantiatedPresets.empty();
    note->SetText(hidden ? "No hidden controls" : "No presets");
    note->Owner().SetActive(empty);
}

void PresetsMenuPanelView::LoadPresets(ControlGroup group)
{
    _filteredPresetGroup = group;
    StartPreloader();
    ClearLoadedPresets();
    std::uint32_t version = Network::UiVersionService::UiVersion();
    const auto* mode = Core::Controllers::AppModeStateController::Instance();
    const auto widget = mode ? mode->CurrentEditingWidget() : nullptr;
    // The version of the widget being edited goes before the general one, as its presets have to
    // suit that widget.
    if (widget && widget->LegacyData()) {
        version = widget->LegacyData()->UIVersionPVA();
    }
    // Without presets the indicator stays until the desktop's catalogue arrives; a catalogue that
    // came with none ends it, or an empty list would look as if it were loading for ever.
    if (!presets_ || !presets_->HasPresets()) {
        if (presets_ && presets_->GetPresetsRecievedFlagState()) {
            EndPreloader();
        }
        return;
    }
    if (IsLastSelectedWidgetVersionMatch(version)) {
        OnNetworkPresetsUpdated();
    } else {
        // The catalogue of that version is on its way: it loads on arrival.
        _lastEditedWidgetUiVersion = version;
    }
    if (presets_->GetPresetsRecievedFlagState()) {
        OnNetworkPresetsUpdated();
    }
}

void PresetsMenuPanelView::OnNetworkPresetsUpdated()
{
    // The hidden controls must not be replaced by presets when a catalogue arrives while they are
    // shown.
    if (_filteredPresetGroup == ControlGroup::Hidden) {
        return;
    }
    ClearLoadedPresets();
    CancelJob();
    _currentJobToken = std::make_unique<engine::CancellationSource>();
    LoadPresetsJob(PresetsOf(_filteredPresetGroup), _currentJobToken->Token());
    // Ends as soon as the job is started: the previews fill in visibly, so IsLoading can be false
    // while items are still being added.
    EndPreloader();
}

// Collects the group's presets for the present orientation, leaving out empty entries so that the
// job need not check for them.
std::vector<PresetMenuItemView::Preset> PresetsMenuPanelView::PresetsOf(ControlGroup group) const
{
    std::vector<PresetMenuItemView::Preset> presets;
    if (!presets_) {
        return presets;
    }
    const bool portrait = OrientationTools::Current() == ApplicationOrientation::P;
    for (auto preset : presets_->GetAllOfType(group)) {
        const auto& orientation = preset ? preset->OrientationProperties() : nullptr;
        // A preset laid out for landscape only has no place in a portrait list.
        if (portrait && orientation && !orientation->IsDataDefault(ApplicationOrientation::L) && orientation->IsDataDefault(ApplicationOrientation::P)) {
            // Dropped only in portrait, with landscape data set and portrait data still default. A
            // preset with both at default stays, as does one without orientation properties.
            continue;
        }
        if (preset) {
            presets.push_back(std::move(preset));
        }
    }
    return presets;
}

// Only signals the job to stop. Items it has already listed stay until ClearLoadedPresets takes
// them away.
void PresetsMenuPanelView::CancelJob()
{
    if (_currentJobToken) {
        _currentJobToken->Cancel();
    }
}

// Each preset takes four frames, so 30 presets need about 120, or two seconds at 60 frames a
// second. The list is held by value to last through the waits.
engine::Task<> PresetsMenuPanelView::LoadPresetsJob(std::vector<PresetMenuItemView::Preset> presets, engine::CancellationToken token)
{
    if (token.IsCancellationRequested() || !_pool || !controls_) {
        co_return;
    }
    if (!_presetSpawner) {
        _presetSpawner = std::make_unique<PresetSpawner>(
            *_pool, *controls_, [this] { return _onPresetDraged; }, [this] { return _onPresetClick; }, [this] { return _dropdownPresetOpenCallback; },
            _orientationVariables);
    }
    // The spawner is kept from load to load, so it has to be sent back to the start or the new
    // items would follow on from the old ones.
    _presetSpawner->ResetToStart();
    for (const auto& preset : presets) {
        _instantiatedPresets.push_back(&_presetSpawner->SpawnPreset(preset));
        ShowEmptyNote();
        co_await engine::Frames(FramesBeforeLayout, token);
        CalculateContentLayout();
        co_await engine::Frames(FramesAfterLayout, token);
    }
    // Also covers an empty list, for which the loop never runs: the panel then still shrinks to
    // its smallest size.
    CalculateContentLayout();
}

// Empties each item before the pool gets it back. The note and the layout are not refreshed here;
// that is left to the callers.
void PresetsMenuPanelView::ClearLoadedPresets()
{
    for (auto* item : _instantiatedPresets) {
        item->Clear();
        if (_pool) {
            _pool->Return(*item);
        }
    }
    _instantiatedPresets.clear();
}

// Fits content, panel size and margins to the orientation and the present items. It runs after
// every preset of a load, so it has to give the same result when repeated.
void PresetsMenuPanelView::CalculateContentLayout()
{
    auto* scroll = _scroll.Get();
    auto* content = _content.Get();
    if (!scroll || !content) {
        return;
    }
    _orientationVariables.SetScrollDirection(*scroll);
    // The column of landscape stands in the middle of the panel, which may be wider than its items.
    const auto anchor = OrientationTools::SelectOnOrientation(engine::Vector2{0.5f, 1}, engine::Vector2{0, 1});
    auto& contentRect = content->Transform();
    contentRect.SetAnchorMin(anchor);
    contentRect.SetAnchorMax(anchor);
    contentRect.SetPivot(anchor);
    _orientationVariables.SetContentSizeDelta(contentRect);
    // Each layout puts the list back at its beginning, the left end and the top.
    scroll->SetHorizontalNormalizedPosition(0);
    scroll->SetVerticalNormalizedPosition(1);
    // An empty list takes the panel's smallest size too, not the tallest one it was laid out
    // with, which hid most of the grid behind an empty panel.
    std::vector<const engine::RectTransform*> items;
    items.reserve(_instantiatedPresets.size());
    for (const auto* item : _instantiatedPresets) {
        items.push_back(&item->RectTransform());
    }
    // The band of the big panel's tab lies above the items.
    const float band = GripBand();
    _orientationVariables.SetPanelSize(Transform(), items, band);
    if (const auto* theme = PanelsUiSettings::Instance()) {
        auto margin = theme->GetPresetsPanelContentMargin();
        // Added to a copy of the theme's margin. With a margin of 8 and a band of 24 the list
        // starts 32 below the panel's top in portrait, and 8 in landscape.
        margin.top += band;
        // The strip's list runs to the screen's edge, so a card that goes on past it is cut there,
        // as a list that scrolls on, not in the middle of the panel.
        const float bleed = OrientationTools::Current() == ApplicationOrientation::P ? margin.right : 0;
        // In portrait the bleed is the whole right margin, which becomes 0; in landscape it is 0
        // and the margin stays.
        margin.right -= bleed;
        PanelViewParts::Inset(scroll->Owner(), margin);
        // Stored before the note is placed, because PlaceEmptyNote reads it.
        noteBleed_ = bleed;
        PlaceEmptyNote();
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void PresetsMenuPanelView::PlaceEmptyNote()
{
    auto* note = emptyNote_.Get();
    auto* list = ListScroll();
    if (!note || !list) {
        return;
    }
    // The note goes with the list: left in the strip, which the big panel hides, an empty big
    // panel showed nothing at all. It keeps to the panel's middle, clear of the strip's bleed.
    note->Owner().SetParent(&list->Owner(), false);
    // With a bleed of 16 the note ends 16 short of the strip's right edge; in the big panel, which
    // has no bleed, it takes the full width.
    note->Owner().Transform().SetOffsetMax({contentIndex_ == 0 ? -noteBleed_ : 0.0f, 0});
}

// Must equal the height that BuildSwitcher gives the tab, or the tab would cover the items or
// leave a gap above them.
float PresetsMenuPanelView::GripBand() const
{
    if (OrientationTools::Current() != ApplicationOrientation::P) {
        return 0;
    }
    const auto* theme = PanelsUiSettings::Instance();
    return theme ? theme->GetPresetsPanelMenuItemHeaderSize() : ThemeRules::Px(24);
}

std::shared_ptr<Core::Models::ControlModel> PresetsMenuPanelView::GetSpawnedFakeControl(const PresetMenuItemView::Preset& preset) const
{
    for (const auto* item : _instantiatedPresets) {
        // Compares pointers, so an equal preset in another object does not match. Items without a
        // preview facade are passed over.
        if (item->PresetModel() == preset && item->FakeFacade()) {
            // Gives null as well when the preview's model is of another type.
            return std::dynamic_pointer_cast<Core::Models::ControlModel>(item->FakeFacade()->Model());
        }
    }
    return nullptr;
}

void PresetsMenuPanelView::BeginListDrag(engine::PointerEventData& data)
{
    // The pull-to-refresh of the catalogue has nothing to refresh under the hidden controls.
    if (_scrollBeginDragCallback && _filteredPresetGroup != ControlGroup::Hidden) {
        // Called before the scroll view gets the drag, so the subscriber hears of it ahead of any
        // movement of the list.
        _scrollBeginDragCallback();
    }
    auto* scroll = ListScroll();
    if (scroll && scroll->IsActiveAndEnabled()) {
        // The press went to an item and not to the scroll view, so the preparing step is handed on
        // too, ahead of the drag itself.
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
    }
}

} // namespace PVA::GUI
