/*
 * Keeps the view layer's current layout and widgets in step with the user, the desktop and the
 * editor. The constructor subscribes the handlers to their signals; most of them find the active
 * layout through the rendering service and change its model, while requests to the desktop go
 * through LayoutLoader. Three remembered widget uids are updated as the active widget changes and
 * are rewritten when a widget gets a new uid. Some handlers raise signals in turn, so a deletion
 * asked for in the GUI comes back here as a WidgetDeleteEvent.
 */
#include "app/view/PVAController.h"

#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/WidgetController.h"
#include "engine/loop/Application.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "foundation/account/UserAccountData.h"
#include "app/account/UserAccountUtils.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "editor/events/EditorEvents.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "app/view/LayoutLoader.h"
#include "app/widgets/WidgetUtils.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/INetworkWidgetRequests.h"
#include "network/NetworkController.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/PVAView.h"

#include <algorithm>

namespace PVA::Core::Controllers {

using CommandType = Network::ActionCommandParser::CommandType;
using MerrowinLab::Utils::AppLogger;

// The two references are required. The pointers may be null, and each is tested where it is used,
// so a missing service disables only its own feature.
PVAController::PVAController(GUI::ILayoutRenderingService& layoutRenderingService, LayoutLoader& layoutLoader,
    engine::Scheduler* scheduler, engine::Application* application, GUI::PVAView* view, WidgetController* widgetController,
    Services::FromNetworkPropertyChanger* propertyChanger)
    : layoutRenderingService_(layoutRenderingService),
      layoutLoader_(layoutLoader),
      scheduler_(scheduler),
      application_(application),
      view_(view),
      widgetController_(widgetController),
      propertyChanger_(propertyChanger)
{
    // The handlers capture this, so their tokens are kept in events_ with the controller.
    // Subscribing in the body means all members are set before a signal can arrive.
    events_.push_back(Signals::NetworkEvent::SubscribeToken([this](const auto& data) { OnNetworkEvent(data); }));
    events_.push_back(Signals::GUIControllerEvent::SubscribeToken([this](const auto& data) { OnGUIControllerEvent(data); }));
    events_.push_back(Signals::DeleteLayoutEvent::SubscribeToken([this](const auto& data) { DeleteLayout(data); }));
    events_.push_back(Signals::WidgetDeleteEvent::SubscribeToken([this](const auto& data) { DeleteWidget(data); }));
    events_.push_back(Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnActionCommandEvent(data); }));
    events_.push_back(Signals::WidgetUidChangedEvent::SubscribeToken([this](const auto& data) { OnWidgetUidChangedEvent(data); }));
    events_.push_back(LayoutActiveWidgetChangedEvent::SubscribeToken([this](const auto& data) { OnActiveWidgetChanged(data); }));
}

std::shared_ptr<Models::ILayout> PVAController::GetActiveLayoutModel() const { return layoutRenderingService_.ActiveLayout(); }

std::shared_ptr<Models::IWidget> PVAController::GetCurrentWidget() const { return WidgetUtils::GetCurrentWidget(); }

std::shared_ptr<GUI::LayoutFacade> PVAController::GetActiveLayoutFacade() const
{
    return layoutRenderingService_.ActiveLayoutFacade();
}

bool PVAController::HasActiveLayout() const { return layoutRenderingService_.HasActiveLayout(); }

void PVAController::UnloadActiveLayout() { layoutRenderingService_.Unload(); }

void PVAController::DrawUnloadedLayout()
{
    // When there is nothing to bring back, the active widget and the network preloader are left
    // alone.
    if (!layoutRenderingService_.RenderUnloaded()) {
        return;
    }
    // The widget the user was on comes back in its place among the others.
    if (const auto layout = layoutRenderingService_.ActiveLayout()) {
        layout->SetActiveWidget(layout->GetActiveWidget());
    }
    // The page is back: the wait for the desktop's copy no longer holds the user's taps.
    if (auto* network = Network::NetworkController::Instance()) {
        network->StopNetworkPreloader();
    }
}

std::string PVAController::GetActiveLayoutPassportHash() const
{
    const auto layout = GetActiveLayoutModel();
    const auto& record = layout ? layout->LegacyData() : nullptr;
    // Callers cannot tell a missing layout from a missing record: both give an empty string.
    return record ? record->PassportHash().value_or("") : std::string();
}

std::shared_ptr<Models::IWidget> PVAController::GetWidgetByUid(const std::string& uid) const
{
    const auto layout = GetActiveLayoutModel();
    // A child that has the uid but is not a widget fails the cast and gives null, the same result
    // as an unknown uid or no layout.
    return layout ? std::dynamic_pointer_cast<Models::IWidget>(layout->FindChildByUID(uid)) : nullptr;
}

void PVAController::Activate()
{
    // The earlier timer is dropped first, so repeated calls restart the wait: with a delay d,
    // calls at 0 and d/2 clear the cache once, at 1.5d. Without a scheduler the old timer is still
    // cancelled and no new one starts.
    gcTimer_.Dispose();
    if (!scheduler_) {
        AppLogger::PrintError("No scheduler to clear the asset cache with.");
        return;
    }
    gcTimer_ = scheduler_->After(CacheClearingDelay, [this] {
        if (application_) {
            application_->ClearAssetCache();
            application_->CollectGarbage();
        }
    }, engine::TimeKind::Unscaled);
}

void PVAController::RequestWidgetWithData() const { layoutLoader_.RequestWidgetWithData(GetActiveLayoutModel()); }

void PVAController::RequestWidgetAfterDeleting(const std::string& widgetUid) const
{
    layoutLoader_.RequestWidgetAfterDeleting(GetActiveLayoutModel(), widgetUid);
}

// Takes the control's view down first, then unlinks the model from its parent, and disposes of the
// model last, while its facade and parent can still be looked up.
void PVAController::DeleteControl(const std::shared_ptr<Models::ControlModel>& control)
{
    if (!control) {
        return;
    }
    const auto layoutFacade = GetActiveLayoutFacade();
    // With a layout facade, the control's facade is looked up there; the control's own link is
    // used only when no layout is active. If neither gives one, the model is still removed.
    const auto facade = layoutFacade ? layoutFacade->GetFacadeByModel(control)
                                     : std::dynamic_pointer_cast<GUI::EntityFacade>(control->Facade());
    if (facade) {
        facade->DetachFromParent();
        facade->Dispose();
    }
    if (const auto parent = control->ParentControl()) {
        parent->RemoveChild(control);
    }
    control->Dispose();
}

// Creates the widget locally before asking for editor access, so a refusal has to undo the
// creation. The answer comes through onAccess, which either switches the app to editor mode for
// the new widget or takes it out of the layout again.
void PVAController::CreateEmptyWidget()
{
    const auto layout = GetActiveLayoutModel();
    if (!layout) {
        return;
    }
    EditorAccessController::SetEnteringEditor(true);
    const auto facade = widgetController_ ? widgetController_->CreateEmptyWidget(layout, GetActiveLayoutFacade()) : nullptr;
    const auto widget = facade ? std::dynamic_pointer_cast<Models::IWidget>(facade->Model()) : nullptr;
    if (!widget) {
        // Nothing will ask the desktop, so nothing is being entered.
        EditorAccessController::SetEnteringEditor(false);
        if (!widgetController_) {
            AppLogger::PrintWarning("No layout editor to create an empty widget in.");
        }
        return;
    }
    // Read after the creation, this is the widget to go back to if access is refused.
    const auto previous = layout->GetActiveWidget();
    // The rights are recorded under the new widget's uid before the access request below is made.
    if (auto* account = User::UserAccountData::Instance()) {
        for (const auto type : {User::UserPrivilegeType::ModifyWidget, User::UserPrivilegeType::DeleteWidget,
                 User::UserPrivilegeType::ViewWidget}) {
            account->Privileges.SetWidgetPrivilege(type, widget->Uid());
        }
    }
    // The callback holds the layout, widget and facade by shared pointer and does not capture
    // this, so it can run after this function has returned.
    auto onAccess = [layout, widget, facade, previous](bool granted, const EditorAccessRequestData&) {
        if (granted) {
            StateManager::AppModeStateController().SetAppModeState(States::AppModeType::Editor, widget->Uid());
            return;
        }
        // The earlier widget is made active before the new one is removed, so the layout is not
        // left pointing at a widget it no longer has. The facade is disposed of before its model.
        layout->SetActiveWidget(previous);
        layout->RemoveWidget(widget);
        facade->Dispose();
        widget->Dispose();
    };
    auto* access = EditorAccessController::Instance();
    if (!access) {
        AppLogger::PrintError("No editor access controller to ask for the new widget " + widget->Uid());
        // Without a controller to answer, the request counts as refused, and the same callback
        // does the undoing.
        onAccess(false, EditorAccessRequestData{});
        return;
    }
    access->TryEnterWidgetEditor(widget, std::move(onAccess));
}

std::vector<std::shared_ptr<GUI::ControlFacade>> PVAController::GetControlsUnderScreenPos(float x, float y) const
{
    return view_ ? view_->GetControlsUnderScreenPos(x, y) : std::vector<std::shared_ptr<GUI::ControlFacade>>{};
}

// Turns the remembered uid into a position among the visible widgets, since that is the position
// handed to SetActiveWidget. With widgets A, B and C where B is hidden, C has index 2 in the
// layout but position 1 among the visible ones, so 1 is passed. An unknown uid gives a negative
// index and ends as -1.
void PVAController::ReturnToPreviouslyFocusedWidget()
{
    const auto layout = GetActiveLayoutModel();
    if (!layout) {
        return;
    }
    const int index = layout->GetWidgetIndex(lastPreviousFocusedWidget_);
    const auto widget = index < 0 ? nullptr : layout->GetWidget(index);
    const auto visible = layout->GetVisibleWidgets();
    const auto it = std::find(visible.begin(), visible.end(), widget);
    // A hidden widget has no place among the visible ones, so the layout shows none.
    layout->SetActiveWidget(widget && it != visible.end() ? static_cast<int>(it - visible.begin()) : -1);
}

const std::shared_ptr<Models::ILayout>& PVAController::LastSelectedLayout() const { return layoutLoader_.LastSelectedLayout(); }

void PVAController::OnNetworkEvent(const Signals::NetworkEventSignalData& data)
{
    if (data.Type != Signals::NetworkEventSignalType::ReceivePropertyData) {
        return;
    }
    const auto* model = data.Data.Get<std::shared_ptr<Network::LegacyNetworkControlPropertyModel>>();
    // Two things can be absent: a payload of the expected type, and the model that its shared
    // pointer should hold.
    if (!model || !*model) {
        return;
    }
    if (!propertyChanger_) {
        AppLogger::PrintError("No property changer to apply the desktop's push for control " + (*model)->ControlUID);
        return;
    }
    propertyChanger_->SetPropertyAttributeData(*model);
}

void PVAController::DeleteLayout(const Signals::DeleteLayoutEventSignalData& data)
{
    // Only the model is disposed of here; the facade that came with the signal is not.
    if (const auto& model = data.LayoutFacade ? data.LayoutFacade->Model() : nullptr) {
        model->Dispose();
    }
}

// Only the active widget is searched, so a control on another widget is not found. A break at any
// step, from the layout down to the Text attribute, ends in a null attribute and a silent return
// without a toast.
void PVAController::CopyTextValueToClipboard(const std::string& controlUid) const
{
    const auto layout = GetActiveLayoutModel();
    const auto widget = layout ? layout->GetActiveWidget() : nullptr;
    const auto control = widget ? std::dynamic_pointer_cast<Models::ControlModel>(widget->FindChildByUID(controlUid)) : nullptr;
    const auto property = control ? control->GetProperty(Models::PropertyType::Text) : nullptr;
    const auto attribute = property ? property->GetAttribute(Models::AttributeType::Text) : nullptr;
    if (!attribute) {
        return;
    }
    if (application_) {
        application_->SetClipboardText(attribute->GetValue<std::string>());
    }
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::CopyToClipboard));
}

// Raises WidgetDeleteEvent for the current widget instead of deleting it directly; DeleteWidget,
// subscribed to that signal, does the work. In other app modes the request is ignored here.
void PVAController::OnGUIControllerEvent(const Signals::GUIControllerEventSignalData& data)
{
    if (data.Type == Signals::GUIControllerEventSignalType::DeleteWidget
        && WidgetUtils::CurrentAppMode() == States::AppModeType::View) {
        Signals::WidgetDeleteEvent::Invoke({PVA::Core::WidgetUtils::GetCurrentWidget()});
    }
}

void PVAController::DeleteWidget(const Signals::WidgetDeleteEventSignalData& data)
{
    // The layout is the widget's own parent, which need not be the active one. A null widget, or
    // one whose parent is not a layout, ends here with no request sent.
    const auto layout = data.Widget ? std::dynamic_pointer_cast<Models::ILayout>(data.Widget->GetParent()) : nullptr;
    if (!layout) {
        return;
    }
    const int index = layout->GetWidgetIndex(data.Widget, true);
    // A widget no longer found in the layout is not removed again, but the request for the next
    // content below is still sent.
    if (index >= 0) {
        layout->RemoveWidget(index);
        // The shown widget is gone: none is active until the desktop's next layout is drawn. Left
        // as it was, the index named the next widget, never drawn, and that layout kept it blank.
        layout->SetActiveWidget(-1);
    }
    if (auto* network = Network::INetworkWidgetRequests::Instance()) {
        network->StartNetworkPreloader();
    }
    // Sent after the removal, so the deleted widget is no longer in the layout when the loader
    // chooses one.
    layoutLoader_.RequestWidgetWithData(layout);
}

void PVAController::OnActionCommandEvent(const Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType == CommandType::CopyTextValueToClipboard) {
        CopyTextValueToClipboard(data.ControlUid);
        return;
    }
    // Only two command types are handled here; the others pass without effect.
    if (data.CommandObject.CommandType != CommandType::CreateEmptyWidget) {
        return;
    }
    // A user who may not create widgets gets a toast instead, and its callback only writes a log
    // line.
    if (!UserAccountUtils::CanCreateWidget()) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(
            Installers::ToastContextType::SignInToCreateWidget, [] { AppLogger::Debug(SignInLog); }));
        return;
    }
    CreateEmptyWidget();
}

void PVAController::OnWidgetUidChangedEvent(const Signals::WidgetUidChangedEventSignalData& data)
{
    // The uids are remembered as plain strings, so a stale one would no longer find its widget in
    // ReturnToPreviouslyFocusedWidget. The loop does not stop at the first match because one
    // widget can be both the last focused and the last pinned one.
    for (auto* uid : {&lastPreviousFocusedWidget_, &lastFocusedWidget_, &lastFocusedPinnedWidget_}) {
        if (*uid == data.OldUid) {
            *uid = data.NewUid;
        }
    }
}

void PVAController::OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData& data)
{
    // A layout that is already disposed of must not overwrite the remembered uids. A null layout
    // is let through, and SaveSelectedWidget then uses the active one.
    if (data.Layout && data.Layout->IsDisposed()) {
        return;
    }
    lastPreviousFocusedWidget_ = data.PreviousWidgetUid;
    SaveSelectedWidget(data.Layout);
}

// Remembers the active widget's uid. With no active widget both stored uids keep their earlier
// values.
void PVAController::SaveSelectedWidget(std::shared_ptr<Models::ILayout> layout)
{
    if (!layout) {
        layout = GetActiveLayoutModel();
    }
    const auto active = layout ? layout->GetActiveWidget() : nullptr;
    if (!active) {
        return;
    }
    lastFocusedWidget_ = active->Uid();
    const auto& pinned = active->PinnedLayoutUid();
    // The pinned uid is kept separately and survives a move to an unpinned widget: going from
    // pinned A to unpinned B leaves B as last focused and A as last pinned.
    if (pinned && !pinned->Value().empty()) {
        lastFocusedPinnedWidget_ = active->Uid();
    }
}

} // namespace PVA::Core::Controllers
