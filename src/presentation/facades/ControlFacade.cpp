/*
 * Ties one control model to its view: model changes arrive through subscriptions and end in Draw,
 * which hands the sizing to the grid helper and then lets the caption, grid overlay and draw-end
 * receiver follow. Initialize needs the object to be owned by a shared pointer already, because it
 * gives itself to the view, the model and the editor input. The app mode is asked for again at
 * each decision rather than stored, so one gesture can act in the editor and do nothing in view
 * mode. Presses, drags and resizes end as requests to the editor input. Dispose takes these links
 * down again.
 */
#include "presentation/facades/ControlFacade.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/logging/ILogger.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "presentation/controls/CaptionBesideMark.h"
#include "presentation/grid/ControlResizer.h"
#include "presentation/grid/ControlScalableObjects.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/SizeBadge.h"
#include "presentation/facades/GridFacade.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/views/GridView.h"
#include "presentation/facades/IControlEditorInput.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "presentation/facades/IDrawEndCallbackReceiver.h"
#include "presentation/facades/IPropertyFacadeFactory.h"
#include "toolkit/gui/ripple/UiRipple.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <exception>
#include <set>

namespace PVA::GUI {

std::shared_ptr<ControlFacade> ControlFacade::Of(const Core::Models::ControlModel& control)
{
    return std::dynamic_pointer_cast<ControlFacade>(control.Facade());
}

using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::GridPropType;
using Core::Models::PropertyType;
using Core::States::AppModeType;

namespace {

// An unknown mode equals neither Editor nor View, so IsEditorMode and IsAppStateInView both answer
// false for it. Code that tests "not Editor" or "not View" therefore takes its branch when the
// mode is unknown.
std::optional<AppModeType> AppModeOfTheApp()
{
    try {
        return Core::StateManager::AppModeStateType();
    } catch (const std::exception&) {
        // No container yet: the mode is unknown.
        return std::nullopt;
    }
}

// One empty set shared by the facades built without services. It keeps services_ pointing at a
// real object, so methods test the single service they need and not services_ itself.
const std::shared_ptr<const ControlFacade::Services>& NoServices()
{
    static const auto none = std::make_shared<const ControlFacade::Services>();
    return none;
}

} // namespace

// The base is initialised before the members, so it gets its copy of the model before control_
// moves from the parameter. Nothing here may call shared_from_this or a kind's override; that work
// waits for Initialize.
ControlFacade::ControlFacade(std::shared_ptr<Core::Models::ControlModel> model, ControlView& view,
                             const std::shared_ptr<EntityFacade>& parent, std::shared_ptr<const Services> services)
    : EntityFacade(model, &view, parent), control_(std::move(model)), services_(std::move(services))
{
}

ControlFacade::ControlFacade(std::shared_ptr<Core::Models::ControlModel> model, const std::shared_ptr<EntityFacade>& parent)
    : EntityFacade(model, nullptr, parent), control_(std::move(model)), services_(NoServices())
{
}

ControlFacade::~ControlFacade() = default;

// The static cast relies on the constructors, which hand the base either a ControlView or null.
// Callers test the result each time, since the view can go away before the facade does.
ControlView* ControlFacade::GetControlView() const
{
    return static_cast<ControlView*>(View());
}

std::optional<AppModeType> ControlFacade::CurrentAppMode() const
{
    return services_->appMode ? services_->appMode() : AppModeOfTheApp();
}

void ControlFacade::LogError(const std::string& message) const
{
    if (services_->logger) {
        services_->logger->LogError(message);
    }
}

// The order matters: the view, model and editor input know the facade before any reaction runs,
// the grid exists before the first draw, and the property facade is made after that draw. An
// override that needs the base's state should call this first; work that must come even earlier
// belongs in OnBeforeBaseConstructor.
void ControlFacade::Initialize()
{
    OnBeforeBaseConstructor();
    IsSelected = false;
    const auto self = std::static_pointer_cast<ControlFacade>(shared_from_this());
    if (ControlView* view = GetControlView()) {
        view->Initialize();
        view->SetFacadeReference(self);
    }
    control_->SetFacade(self);
    if (services_->editorInput) {
        services_->editorInput->Register(self);
    }
    // Resizing needs both a view and the grid helper. The hooks capture this without owning it,
    // which holds because resizer_ is a member and goes with the facade. Without an editor input
    // the grid counts as default.
    if (ControlView* view = GetControlView(); view && services_->gridHelper) {
        ControlResizer::Hooks hooks;
        hooks.isViewMode = [this] { return IsAppStateInView(); };
        hooks.isGridDefault = [this] { return !services_->editorInput || services_->editorInput->IsGridDefault(); };
        hooks.onTryResize = [this](GridHelper::GridPositionAnchor anchor) { OnTryResize(anchor); };
        resizer_.emplace(*view, control_, *services_->gridHelper, std::move(hooks));
    }
    ApplyViewInfo();
    // Subscribing already runs the reactions with the current values, while drawReady_ is still
    // false. Their Draw calls return at once, so the single full draw below replaces several
    // partial ones.
    Subscribe();
    if (IsEditorMode()) {
        CreateGrid();
    }
    OnGuiStateChanged(CurrentAppMode());
    // The model's values reached their reactions at subscription already; one draw places the view.
    drawReady_ = true;
    Draw(GridPropType::All);
    // With ignoreMask false this sets the scroll rect and its mask together, from the model's
    // flag. Later selection changes leave the mask alone, so this call decides the clipping.
    EnableScroll(control_->IsScrollable().Value(), false);
    if (ControlView* view = GetControlView(); view && services_->propertyFacadeFactory) {
        propertyFacade_ = services_->propertyFacadeFactory->Create(control_, *view);
    }
    RefreshBlockedOrderLayer();
    OnEnabledStatusChanged(control_->IsEnabled().Value());
    SetBackgroundRaycasterState();
    if (control_->GetAttributeValueBool(PropertyType::Border, AttributeType::Enabled, false)) {
        EnableBorder(true);
    }
}

void ControlFacade::ApplyViewInfo()
{
    ControlView* view = GetControlView();
    if (!view) {
        return;
    }
    view->Enable(true);
    view->SetGameObjectName(control_->GetControlType(), control_->Uid());
    if (engine::Text* outer = view->OuterText.Get()) {
        outer->Owner().SetActive(false);
    }
    if (control_->IsCloneable()) {
        if (engine::Image* image = view->ImageSourceImage()) {
            image->SetPreserveAspect(true);
        }
    }
    const bool isMainPanel = control_->GetControlType() == ControlType::MainPanel;
    // A cloneable control that is no slave stays hidden in view mode until its data has arrived.
    // If any condition fails it is shown: in the editor, for a slave, or when no service can tell
    // whether the data came.
    const bool waitsForData = control_->IsCloneable() && control_->ControlRole() != Control::Dynamic::ControlRole::Slave &&
                              services_->isDynamicControlInitialized && !services_->isDynamicControlInitialized(*control_) &&
                              CurrentAppMode() == AppModeType::View;
    if (waitsForData) {
        Hide();
    } else {
        Show();
        // A slave in the editor is a dummy from the start, without waiting for the model's dummy
        // command. The flag later keeps it from being resized.
        if (control_->ControlRole() == Control::Dynamic::ControlRole::Slave && CurrentAppMode() == AppModeType::Editor) {
            OnDummyModEnabled();
        }
    }
    if (isMainPanel) {
        view->SetupViewForMainPanel();
    }
}

// The subscriptions go into the base's set and their callbacks capture this bare, so they must not
// outlive the facade.
void ControlFacade::Subscribe()
{
    auto& subscriptions = Disposables();
    // The seven below and the few a kind or the input adds, without regrowing for each.
    subscriptions.Reserve(subscriptions.Count() + 10);
    // The resize state is set again after each move, with the current selection as the argument,
    // so an unselected control passes false here.
    subscriptions.Add(control_->Position().Subscribe([this](const engine::Vector2&) {
        Draw(GridPropType::Position);
        EnableResize(IsSelected);
    }));
    subscriptions.Add(control_->OuterSize().Subscribe([this](const Core::Models::GSize&) { OnOuterSizeChanged(); }));
    subscriptions.Add(control_->OnGridCellsChanged()->Subscribe([this] { Draw(GridPropType::Cells); }));
    // Becoming invisible ends the facade instead of hiding its view. A value of true does nothing
    // here, so showing the control again takes a new facade.
    subscriptions.Add(control_->IsVisible().Subscribe([this](const bool& visible) {
        if (!visible) {
            Dispose();
        }
    }));
    subscriptions.Add(control_->IsEnabled().Subscribe([this](const bool& enabled) { OnEnabledStatusChanged(enabled); }));
    if (services_->appModeChanged) {
        subscriptions.Add(services_->appModeChanged->Subscribe([this](const AppModeType& mode) { OnGuiStateChanged(mode); }));
    }
    subscriptions.Add(control_->OnDummyModEnabled()->Subscribe([this] { OnDummyModEnabled(); }));
}

void ControlFacade::OnOuterSizeChanged()
{
    PlayEditorPropertyChangedAnimation(GridPropType::OuterSize);
    Draw(GridPropType::Position);
    EnableResize(IsSelected);
}

void ControlFacade::OnGuiStateChanged(std::optional<AppModeType> mode)
{
    ControlView* view = GetControlView();
    if (!view) {
        return;
    }
    // Only a pressed kind ripples, and not in the editor: there a press selects, and the ripple's
    // clipping would hide the selection frame's handles outside the control.
    if (UiRipple* ripple = view->RippleVfx.Get()) {
        static const std::set<ControlType> pressed{ControlType::Button, ControlType::Checkbox, ControlType::Radiobutton,
                                                   ControlType::KeyboardInputEmulator, ControlType::TouchpadInputEmulator};
        // With an unknown mode the ripple is on for the listed kinds, since only Editor switches
        // it off. A Label, for example, never ripples in any mode.
        ripple->Enable(mode != AppModeType::Editor && pressed.contains(control_->GetControlType()));
        // The theme's state layer: a press tints the control and keeps its caption readable.
        if (const auto* theme = GlobalUiSettings::Instance()) {
            ripple->_color = theme->GetRippleVfxStateColor(InteractableComponentStateType::Enabled);
        }
    }
    // Triggers are switched on by any known mode and are not switched off here; an unknown mode
    // leaves them as they were.
    if (mode) {
        view->IsTriggersEnabled = true;
    }
}

// Blocked is the overlay of a disabled control, so its active state is the inverse of the model's:
// enabled false shows it. A view without the overlay is left as it is.
void ControlFacade::OnEnabledStatusChanged(bool enabled)
{
    if (ControlView* view = GetControlView()) {
        if (engine::SceneObject* blocked = view->Blocked.Get()) {
            blocked->SetActive(!enabled);
        }
    }
}

// The flag is set in every mode, but the view takes its dummy look only outside view mode, which
// includes an unknown mode.
void ControlFacade::OnDummyModEnabled()
{
    isDummy_ = true;
    if (CurrentAppMode() != AppModeType::View) {
        if (ControlView* view = GetControlView()) {
            view->SetDummyMod();
        }
    }
}

void ControlFacade::RefreshBlockedOrderLayer()
{
    ControlView* view = GetControlView();
    if (engine::Canvas* canvas = view ? view->BlockedCanvas() : nullptr) {
        canvas->SetSortingLayerName(CurrentAppMode() == AppModeType::Editor ? "Editor" : "PVA");
    }
}

// A control under a cloneable parent gets its background raycaster in the editor only, where it
// must be hit to be selected. One without such a parent keeps it in every mode.
void ControlFacade::SetBackgroundRaycasterState()
{
    if (ControlView* view = GetControlView()) {
        view->EnableBackgroundRaycaster(control_->GetParentCloneable() ? CurrentAppMode() == AppModeType::Editor : true);
    }
}

// Does nothing without a view or a grid helper, or before Initialize sets drawReady_. The argument
// names what changed and is passed on to both the grid helper and the grid overlay.
void ControlFacade::Draw(GridPropType prop)
{
    ControlView* view = GetControlView();
    if (!view || !services_->gridHelper || !drawReady_) {
        return;
    }
    // Handed to the grid helper as a callback instead of being run here, because the caption, the
    // overlay and the receiver depend on the size and place the helper gives the view. The overlay
    // is redrawn only while its view is active.
    const auto onInitialized = [this, prop] {
        if (control_->GetControlType() == Core::Models::ControlType::Label) {
            if (ControlView* label = GetControlView()) {
                CaptionBesideMark::Place(*control_, *label);
            }
        }
        if (grid_ && grid_->View() && grid_->View()->Active()) {
            DrawGrid(prop);
        }
        if (drawEndReceiver_) {
            drawEndReceiver_->OnDrawEndCallback();
        }
    };
    if (view->HasScrollRect()) {
        services_->gridHelper->SetScrollGridBackgroundProps(control_, view->GetRectTransform(), this, view, onInitialized, prop);
    } else {
        services_->gridHelper->SetGridBackgroundProps(view->GetRectTransform(), control_, this, onInitialized, prop);
    }
}

void ControlFacade::ReDraw()
{
    Draw(GridPropType::All);
    // Parents are drawn before children. The loop runs over a copy, so a child's redraw that
    // changes the child list cannot invalidate the iteration.
    for (const auto& child : std::vector(Children())) {
        child->ReDraw();
    }
}

engine::SceneObject* ControlFacade::GetTransform() const
{
    ControlView* view = GetControlView();
    if (!view) {
        return nullptr;
    }
    // A kind without a content base still keeps its children inside its own object.
    engine::SceneObject* content = view->GetContentBaseTransform();
    return content ? content : view->Transform();
}

void ControlFacade::OnDrawEndCallback()
{
    if (ControlView* view = GetControlView()) {
        view->NormalizeScrollPosAuto(control_->ScrollOrientation());
    }
}

// A second call returns at once. Deselect comes first because it still uses the view, the grid and
// the parents, and it sends the deselection event outside view mode.
void ControlFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // The model and the parent may hold the last references.
    const auto self = shared_from_this();
    Deselect();
    // Cancels a pending hide of the size label, so the timer does not fire for a disposed facade.
    outerTextTimer_.Dispose();
    if (grid_) {
        grid_->Dispose();
        grid_.reset();
    }
    if (propertyFacade_) {
        propertyFacade_->Dispose();
        propertyFacade_.reset();
    }
    EntityFacade::Dispose();
    // The model's link is cleared only if it still points here. When a newer facade has already
    // taken over the model, that one stays in place.
    if (control_ && control_->Facade().get() == this) {
        control_->SetFacade(nullptr);
    }
}

void ControlFacade::SoftDispose()
{
    EntityFacade::SoftDispose();
}

bool ControlFacade::IsViewVisible() const
{
    const IFacadeView* view = View();
    return view && view->ActiveInHierarchy();
}

void ControlFacade::EnableBorder(bool enable)
{
    if (ControlView* view = GetControlView()) {
        view->EnableBorder(enable);
    }
}

void ControlFacade::EnableScroll(bool enable, bool ignoreMask)
{
    ControlView* view = GetControlView();
    if (!view || !view->HasScrollRect()) {
        return;
    }
    // The model's flag can veto the rect but not the mask: for a control that is not scrollable,
    // enable true and ignoreMask false leave the rect off and turn the mask on.
    view->EnableScrollRect(enable && control_->IsScrollable().Value());
    if (!ignoreMask) {
        view->EnableScrollRectMask(enable);
    }
}

bool ControlFacade::HasScrollArea() const
{
    const ControlView* view = GetControlView();
    return view && view->HasScrollRect();
}

void ControlFacade::SetScrollDirection(Core::Models::Orientation direction)
{
    if (ControlView* view = GetControlView()) {
        view->SetScrollDirection(direction);
    }
}

void ControlFacade::NormalizeScrollPosition(Core::Models::Orientation direction)
{
    if (ControlView* view = GetControlView()) {
        view->NormalizeScrollPosAuto(direction);
    }
}

void ControlFacade::ScrollToChild(const Core::Models::IControlFacade& child, Core::Models::Orientation direction)
{
    const auto* childFacade = dynamic_cast<const ControlFacade*>(&child);
    ControlView* view = GetControlView();
    ControlView* target = childFacade ? childFacade->GetControlView() : nullptr;
    if (view && target) {
        view->TryScrollToChildren(*target, direction);
    }
}

void ControlFacade::SetViewActive(bool active)
{
    if (IFacadeView* view = View()) {
        view->SetActive(active);
    }
}

// Unlike GetTransform, this has no fallback to the view's own object: a kind without a content
// base gives no size.
std::optional<engine::Vector2> ControlFacade::PanelContentSize() const
{
    const ControlView* view = GetControlView();
    const engine::SceneObject* content = view ? view->GetContentBaseTransform() : nullptr;
    if (!content) {
        return std::nullopt;
    }
    const engine::Rect rect = content->Transform().GetRect();
    return engine::Vector2{rect.width, rect.height};
}

void ControlFacade::CreateGrid()
{
    ControlView* view = GetControlView();
    GridView* gridView = view ? view->GetGridView() : nullptr;
    if (!gridView) {
        return;
    }
    // The overlay is optional. If making it throws, grid_ is emptied and the error logged, and the
    // control goes on without a grid; every later use of grid_ tests it first.
    try {
        grid_ = std::make_shared<GridFacade>(*gridView, control_, shared_from_this());
        if (control_->GetControlType() == ControlType::MainPanel) {
            grid_->DisableGridButAllowRaycast();
        }
    } catch (const std::exception& e) {
        grid_.reset();
        LogError(std::string("The grid overlay could not be made: ") + e.what());
    }
}

// A missing editor input counts as connected, so callers that go on to use the input must test it
// separately, as OnTap does.
bool ControlFacade::IsEditorDisconnected() const { return services_->editorInput && services_->editorInput->IsEditorDisconnected(); }

// Counts the scene's touches that are neither ended nor cancelled. The gestures compare it with 1,
// so a single finger or no touch at all passes and a second finger stops the tap or drag.
int ControlFacade::FingersDown() const
{
    const ControlView* view = GetControlView();
    if (!view) {
        return 0;
    }
    int down = 0;
    for (const engine::TouchState& touch : view->Owner().GetScene().Touches()) {
        down += touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled ? 1 : 0;
    }
    return down;
}

void ControlFacade::EnableResize(bool facadeIsSelected)
{
    if (resizer_) {
        resizer_->EnableResize(facadeIsSelected);
    }
}

void ControlFacade::DisableBorderResizeCircle()
{
    ControlView* view = GetControlView();
    if (auto* border = view ? view->SelectedBorderView.Get() : nullptr) {
        border->DisableResizeCircle();
    }
}

void ControlFacade::Select()
{
    if (control_->GetControlType() == ControlType::Radiobutton) {
        LogError("ControlFacade.Select() called for Radiobutton control. This is not allowed.");
        return;
    }
    // The flag is set before the mode test, so IsSelected is true in view mode too, although no
    // handles, scroll changes or event follow there.
    IsSelected = true;
    if (IsAppStateInView()) {
        return;
    }
    if (control_->GetControlType() != ControlType::MainPanel) {
        EnableResize(true);
    }
    // Scrolling stops while the control is selected, here and up to the first scrollable parent,
    // so a drag is not taken as a scroll. The mask is ignored, which keeps the content clipped as
    // before.
    EnableScroll(false, true);
    EnableTextScroll(false);
    DisableParentScroll(true);
    if (grid_) {
        grid_->SetGridColorIfSelected();
    }
    // Sent last, so listeners find the handles, scrolling and grid colour already in their
    // selected state.
    Core::Signals::ControlSelectedEvent::Invoke({std::static_pointer_cast<ControlFacade>(shared_from_this()), true});
}

void ControlFacade::Deselect()
{
    IsSelected = false;
    if (IsAppStateInView()) {
        return;
    }
    EnableResize(false);
    // Asking for scrolling back is harmless for a control that does not scroll, because
    // EnableScroll combines the request with the model's flag.
    EnableScroll(true, true);
    EnableTextScroll(true);
    DisableParentScroll(false);
    if (grid_) {
        grid_->SetGridColorIfSelected();
    }
    Core::Signals::ControlSelectedEvent::Invoke({std::static_pointer_cast<ControlFacade>(shared_from_this()), false});
}

void ControlFacade::EnableTextScroll(bool enable)
{
    if (ControlView* view = GetControlView()) {
        view->EnableTextScroll(enable);
    }
}

// Goes up parent by parent, switching text scrolling on each, and stops after the first scrollable
// one. With a label in a plain panel in a scrollable panel, both panels change and nothing above
// them does. A parent that is no control facade also ends the walk.
void ControlFacade::DisableParentScroll(bool disable)
{
    for (auto parent = std::dynamic_pointer_cast<ControlFacade>(Parent()); parent;
         parent = std::dynamic_pointer_cast<ControlFacade>(parent->Parent())) {
        parent->EnableTextScroll(!disable);
        if (parent->Control()->IsScrollable().Value()) {
            parent->EnableScroll(!disable, true);
            return;
        }
    }
}

void ControlFacade::FilterSelected(bool select)
{
    EnableBorder(select);
    if (select) {
        Select();
    } else {
        Deselect();
    }
}

void ControlFacade::OnClickUp()
{
    // The press is used up before the tap, so a release without a press of its own selects
    // nothing.
    if (pressed_) {
        pressed_ = false;
        OnTap();
    }
}

void ControlFacade::OnTap()
{
    if (!IsEditorMode() || FingersDown() > 1 || !control_->CanMove() || IsEditorDisconnected() || !services_->editorInput) {
        return;
    }
    // A part of a compound control selects the compound's base instead of itself. If that base has
    // no facade of this kind, nothing is selected.
    const auto base = Core::Models::ControlModelExtensions::GetCompoundBaseControl(control_);
    const auto facade = base ? Of(*base) : std::static_pointer_cast<ControlFacade>(shared_from_this());
    if (facade) {
        services_->editorInput->SelectControl(facade);
    }
}

void ControlFacade::OnPointerBeginMove()
{
    if (IsEditorMode()) {
        TryBeginMove();
    }
}

void ControlFacade::OnPointerEndMove()
{
    if (IsEditorMode()) {
        TryDrop();
    }
}

// The editor's selection decides what is dragged, not the control under the finger: a press on a
// child of the selected control drags the selected one. No drag starts with two fingers down or
// while the grid is already dragging.
void ControlFacade::TryBeginMove()
{
    IControlEditorInput* editor = services_->editorInput;
    if (!editor) {
        return;
    }
    const bool dummy = isDummy_ && IsEditorMode();
    const auto selected = editor->SelectedControl();
    std::shared_ptr<Core::Models::ControlModel> model;
    if (selected.get() == this && control_->CanMove() && !dummy) {
        model = control_;
    } else if (selected && selected->Control() && selected->Control()->EqualOrHasChild(control_)) {
        model = selected->Control();
    } else if (IsSelected && !dummy) {
        model = control_;
    }
    if (model && FingersDown() <= 1 && !editor->IsGridDragging()) {
        editor->StartDragging(model);
    }
}

void ControlFacade::TryDrop()
{
    if (services_->editorInput && services_->editorInput->HasDropTargetControl()) {
        services_->editorInput->DeselectDropTargetControl();
    }
}

void ControlFacade::OnTryResize(GridHelper::GridPositionAnchor anchor)
{
    ControlView* view = GetControlView();
    if (!services_->editorInput || (isDummy_ && IsEditorMode()) || !view || !view->SelectedBorderView.Get() || !control_->CanResizeOuter()) {
        return;
    }
    services_->editorInput->StartResizeControl(control_, anchor);
}

void ControlFacade::OnEditorScale(engine::Vector3 layoutScale)
{
    if (!IsEditorMode() || control_->GetControlType() == ControlType::MainPanel || IsEditorDisconnected()) {
        return;
    }
    ControlView* view = GetControlView();
    if (ControlScalableObjects* scale = view ? view->ScaleObjects.Get() : nullptr) {
        // The inverse scale keeps the handles the same size on screen: at a layout zoom of 2 they
        // are scaled by 0.5. Each component of layoutScale must be non-zero.
        scale->Scale({1 / layoutScale.x, 1 / layoutScale.y, 1 / layoutScale.z});
    }
}

namespace {

// Shortest text of a value rounded to one decimal, ties to even: 3 reads "3", 2.5 reads "2.5".
std::string OneDecimal(float value)
{
    // Rounded in double so that the shortest text has no float tail: 2.25 becomes 22.5, then 22 by
    // ties to even, then 2.2.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10) / 10;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, rounded).ptr;
    return std::string(text, end);
}

} // namespace

void ControlFacade::PlayEditorPropertyChangedAnimation(GridPropType prop)
{
    // A popup's preview is a picture of a preset, not a control being resized: it shows no badge
    // (it used to show one, scaled up with the preview).
    // Nor does a main panel: it fills the screen, and its outer size is no size of its own.
    if (prop != GridPropType::OuterSize || !IsEditorMode() || control_->IsControlForPopup || !control_->CanResizeOuter()) {
        return;
    }
    try {
        // The old timer goes before the new text is shown. With changes at 0 and 1.5 seconds the
        // label hides at 3.5; the first timer would have hidden it at 2.
        outerTextTimer_.Dispose();
        ControlView* view = GetControlView();
        engine::Text* label = view ? view->OuterText.Get() : nullptr;
        if (!label) {
            return;
        }
        const auto size = control_->OuterSize().Value();
        label->SetText("w: " + OneDecimal(size.width) + "; h: " + OneDecimal(size.height));
        label->SetColor(GetOuterSizeTextColor());
        label->Owner().SetActive(true);
        // Placed now for this frame's draw; it keeps its spot while children and captions settle.
        if (auto* badge = label->Owner().GetComponent<SizeBadge>()) {
            badge->Place();
        }
        if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
            // The timer keeps a handle to the label, not a pointer or the facade, so a label
            // destroyed within the two seconds is found missing and left alone.
            const engine::Handle<engine::Text> kept(label);
            outerTextTimer_ = scheduler->After(OuterTextShowTime, [kept] {
                if (engine::Text* alive = kept.Get(); alive && !alive->Owner().IsDestroyPending()) {
                    alive->Owner().SetActive(false);
                }
            });
        }
    } catch (const std::exception&) {
        // The label stays as it is.
    }
}

engine::Color ControlFacade::GetOuterSizeTextColor() const
{
    // The size text lies on the badge's own backing, not on the control's colour: the grey is
    // taken against the colour drawn under it (a layout's colour behind a badge gave dark text on
    // a dark panel and two looks of badge side by side).
    const ControlView* view = GetControlView();
    const engine::Text* label = view ? view->OuterText.Get() : nullptr;
    const auto* backing = label ? label->Owner().GetComponent<engine::Image>() : nullptr;
    // Without a label or a backing image the background counts as white, which gives black text.
    return OuterSizeTextColorOn(backing ? backing->GetColor() : engine::Color::White());
}

// Takes one minus the mean, except within 0.1 of the middle, where that grey would nearly match
// the background. White gives 0. A mean of 0.55 would give 0.45, so it becomes just under 0.4; a
// mean of 0.45 becomes 0.6.
engine::Color ControlFacade::OuterSizeTextColorOn(engine::Color background)
{
    const float a = (background.r + background.g + background.b) / 3;
    const float d = a - 0.5F;
    float v = 1 - a;
    if (d >= 0 && d < 0.1F) {
        v = std::nextafter(0.4F, 0.0F);
    } else if (d > -0.1F && d < 0) {
        v = 0.6F;
    }
    return {v, v, v, 1};
}

// Enabling the overlay's view and drawing its lines are separate steps. A slave in the editor gets
// the view enabled but no lines, and its area still takes raycasts.
void ControlFacade::DrawGrid(GridPropType prop)
{
    if (!grid_) {
        return;
    }
    if (IsEditorMode() && !control_->IsPreset()) {
        grid_->EnableGridView(true);
    }
    if (CanDrawGrid()) {
        grid_->Draw(prop);
    } else {
        grid_->DisableGridButAllowRaycast();
    }
}

void ControlFacade::HideGrid()
{
    if (!grid_) {
        return;
    }
    // In the editor the hidden grid still takes raycasts; outside it the overlay's view is
    // switched off as well.
    grid_->DisableGridButAllowRaycast();
    if (!IsEditorMode()) {
        grid_->EnableGridView(false);
    }
}

bool ControlFacade::CanDrawGrid() const
{
    // A control for a popup skips the model's own permission, but the tests for editor mode,
    // connection and role below still apply to it.
    if (!control_->IsControlForPopup && !control_->CanDrawGrid()) {
        return false;
    }
    return IsEditorMode() && !IsEditorDisconnected() && control_->ControlRole() != Control::Dynamic::ControlRole::Slave;
}

// Acts on the facade chosen by GetFacadeToDrawGridOnSelect, by default the parent, so the grid
// appears on the surface the selected control lies on. A control without a control facade as
// parent shows none.
void ControlFacade::EnableGridOnSelect(bool enable)
{
    if (IsDisposed() || !control_ || control_->IsDisposed()) {
        return;
    }
    if (const auto target = GetFacadeToDrawGridOnSelect()) {
        if (enable) {
            target->DrawGrid(GridPropType::All);
        } else {
            target->HideGrid();
        }
    }
}

std::shared_ptr<ControlFacade> ControlFacade::GetFacadeToDrawGridOnSelect() const
{
    return std::dynamic_pointer_cast<ControlFacade>(Parent());
}

} // namespace PVA::GUI
