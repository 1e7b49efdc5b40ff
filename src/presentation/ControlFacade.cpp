/*
 * Binds one control model to its view. Initialize links the two, sets the first look, subscribes
 * to the model's values and draws once; from then on changes of position, size or cells are drawn
 * again through the grid helper. It has to run after construction, because shared_from_this()
 * needs an owning pointer. The view may be absent, so the methods that use it test for it first.
 * Dispose, which also runs when the model turns invisible, ends the property facade and clears the
 * model's link to this facade.
 */
#include "presentation/ControlFacade.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/logging/ILogger.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "presentation/ControlView.h"
#include "presentation/GridHelper.h"
#include "presentation/IDrawEndCallbackReceiver.h"
#include "presentation/IPropertyFacadeFactory.h"

#include <exception>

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

// An unknown mode equals neither View nor Editor: tests with == fail, while the != View test in
// OnDummyModEnabled passes.
std::optional<AppModeType> AppModeOfTheApp()
{
    try {
        return Core::StateManager::AppModeStateType();
    } catch (const std::exception&) {
        // No container yet: the mode is unknown.
        return std::nullopt;
    }
}

} // namespace

// The base receives the model before it is moved into control_, since a base is initialised ahead
// of the members.
ControlFacade::ControlFacade(std::shared_ptr<Core::Models::ControlModel> model, ControlView& view,
                             const std::shared_ptr<EntityFacade>& parent, Services services)
    : EntityFacade(model, &view, parent), control_(std::move(model)), services_(std::move(services))
{
}

// Without a view and with empty services Draw returns at once, and the mode is read from the app's
// state.
ControlFacade::ControlFacade(std::shared_ptr<Core::Models::ControlModel> model, const std::shared_ptr<EntityFacade>& parent)
    : EntityFacade(model, nullptr, parent), control_(std::move(model))
{
}

ControlFacade::~ControlFacade() = default;

// The unchecked cast relies on the constructors, which hand the base either a ControlView or null.
ControlView* ControlFacade::GetControlView() const
{
    return static_cast<ControlView*>(View());
}

// An injected appMode function takes precedence; the app-wide state is asked only when there is
// none.
std::optional<AppModeType> ControlFacade::CurrentAppMode() const
{
    return services_.appMode ? services_.appMode() : AppModeOfTheApp();
}

void ControlFacade::LogError(const std::string& message) const
{
    if (services_.logger) {
        services_.logger->LogError(message);
    }
}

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
    ApplyViewInfo();
    // Reactions that fire during subscription reach Draw while drawReady_ is still false and
    // return there, so the layout is not computed once per value.
    Subscribe();
    OnGuiStateChanged(CurrentAppMode());
    // The model's values reached their reactions at subscription already; one draw places the view.
    drawReady_ = true;
    Draw(GridPropType::All);
    EnableScroll(control_->IsScrollable().Value(), false);
    if (ControlView* view = GetControlView(); view && services_.propertyFacadeFactory) {
        propertyFacade_ = services_.propertyFacadeFactory->Create(control_, *view);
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
    // Hides a cloneable control that is no Slave while its dynamic data is not initialised, but
    // only in View mode. The same control in Editor mode is shown, and so is one for which no
    // isDynamicControlInitialized function was given.
    const bool waitsForData = control_->IsCloneable() && control_->ControlRole() != Control::Dynamic::ControlRole::Slave &&
                              services_.isDynamicControlInitialized && !services_.isDynamicControlInitialized(*control_) &&
                              CurrentAppMode() == AppModeType::View;
    if (waitsForData) {
        Hide();
    } else {
        Show();
        if (control_->ControlRole() == Control::Dynamic::ControlRole::Slave && CurrentAppMode() == AppModeType::Editor) {
            OnDummyModEnabled();
        }
    }
    if (isMainPanel) {
        view->SetupViewForMainPanel();
    }
}

// The reactions capture a raw this, so no subscription may outlive the facade; that is why each
// one goes into Disposables().
void ControlFacade::Subscribe()
{
    auto& subscriptions = Disposables();
    subscriptions.Add(control_->Position().Subscribe([this](const engine::Vector2&) {
        Draw(GridPropType::Position);
        EnableResize(IsSelected);
    }));
    subscriptions.Add(control_->OuterSize().Subscribe([this](const Core::Models::GSize&) { OnOuterSizeChanged(); }));
    subscriptions.Add(control_->OnGridCellsChanged()->Subscribe([this] { Draw(GridPropType::Cells); }));
    // Turning invisible ends the facade instead of hiding the view. A value of true is ignored, so
    // showing the control again takes a new facade.
    subscriptions.Add(control_->IsVisible().Subscribe([this](const bool& visible) {
        if (!visible) {
            Dispose();
        }
    }));
    subscriptions.Add(control_->IsEnabled().Subscribe([this](const bool& enabled) { OnEnabledStatusChanged(enabled); }));
    // Without this event the mode is applied just once, by Initialize.
    if (services_.appModeChanged) {
        subscriptions.Add(services_.appModeChanged->Subscribe([this](const AppModeType& mode) { OnGuiStateChanged(mode); }));
    }
    subscriptions.Add(control_->OnDummyModEnabled()->Subscribe([this] { OnDummyModEnabled(); }));
}

// A new size takes the same path as a move: the position is drawn again and the resize state is
// set anew from IsSelected.
void ControlFacade::OnOuterSizeChanged()
{
    Draw(GridPropType::Position);
    EnableResize(IsSelected);
}

// Any known mode turns the triggers on; an unknown one leaves them as they were.
void ControlFacade::OnGuiStateChanged(std::optional<AppModeType> mode)
{
    ControlView* view = GetControlView();
    if (!view || !mode) {
        return;
    }
    view->IsTriggersEnabled = true;
}

void ControlFacade::OnEnabledStatusChanged(bool enabled)
{
    if (ControlView* view = GetControlView()) {
        if (engine::SceneObject* blocked = view->Blocked.Get()) {
            // The flag is inverted: the Blocked object is active while the control is disabled.
            blocked->SetActive(!enabled);
        }
    }
}

// The dummy flag is set in every mode, but the view takes the dummy look only outside View mode,
// which includes an unknown mode.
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
    engine::SceneObject* blocked = view ? view->Blocked.Get() : nullptr;
    if (auto* canvas = blocked ? blocked->GetComponent<engine::Canvas>() : nullptr) {
        // An unknown mode falls to the "PVA" layer, as View does.
        canvas->SetSortingLayerName(CurrentAppMode() == AppModeType::Editor ? "Editor" : "PVA");
    }
}

void ControlFacade::SetBackgroundRaycasterState()
{
    if (ControlView* view = GetControlView()) {
        // Under a cloneable parent the background raycaster is on only in Editor mode; for other
        // controls it is on in every mode.
        view->EnableBackgroundRaycaster(control_->GetParentCloneable() ? CurrentAppMode() == AppModeType::Editor : true);
    }
}

// Does nothing until Initialize sets drawReady_, or without a view or a grid helper. Views with a
// scroll rect take a separate helper call.
void ControlFacade::Draw(GridPropType prop)
{
    ControlView* view = GetControlView();
    if (!view || !services_.gridHelper || !drawReady_) {
        return;
    }
    const auto onInitialized = [this] {
        // Only a facade whose actual type also implements IDrawEndCallbackReceiver is told that
        // drawing ended; for others the cast gives null.
        if (auto* receiver = dynamic_cast<IDrawEndCallbackReceiver*>(this)) {
            receiver->OnDrawEndCallback();
        }
    };
    if (view->HasScrollRect()) {
        services_.gridHelper->SetScrollGridBackgroundProps(control_, view->GetRectTransform(), this, onInitialized, prop);
    } else {
        services_.gridHelper->SetGridBackgroundProps(view->GetRectTransform(), control_, this, onInitialized, prop);
    }
}

void ControlFacade::ReDraw()
{
    Draw(GridPropType::All);
    // Loops over a copy, so a child's redraw may add or remove children without invalidating the
    // iteration.
    for (const auto& child : std::vector(Children())) {
        child->ReDraw();
    }
}

// The pool places the views of child controls under this object. It is null without a view.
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

// A second call returns at once. The property facade is disposed before the base, while this
// facade is not yet torn down.
void ControlFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // The model and the parent may hold the last references.
    const auto self = shared_from_this();
    if (propertyFacade_) {
        propertyFacade_->Dispose();
        propertyFacade_.reset();
    }
    EntityFacade::Dispose();
    // Clears the link only if the model still points here, so a newer facade already set on the
    // model keeps its place.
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

// The scroll rect also needs the model to be scrollable, while the mask follows the argument
// alone. For a control that is not scrollable, EnableScroll(true, false) leaves the rect off but
// turns the mask on; with ignoreMask set the mask stays as it is.
void ControlFacade::EnableScroll(bool enable, bool ignoreMask)
{
    ControlView* view = GetControlView();
    if (!view || !view->HasScrollRect()) {
        return;
    }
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

void ControlFacade::SetViewActive(bool active)
{
    if (IFacadeView* view = View()) {
        view->SetActive(active);
    }
}

// Unlike GetTransform, this does not fall back to the view's own object: a view without a content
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

} // namespace PVA::GUI
