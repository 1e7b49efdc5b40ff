/*
 * Connects app-wide signals to the layout being shown: it deletes widgets, responds to create
 * commands and remembers which widgets had focus. The rendering service supplies the active
 * layout, and the layout loader sends the requests for widget data. A delete request from the GUI
 * is turned into a WidgetDeleteEvent, which comes back to DeleteWidget here. Changes of the active
 * widget update the remembered uids, which ReturnToPreviouslyFocusedWidget later resolves against
 * the active layout.
 */
#include "foundation/view/PVAController.h"

#include "foundation/account/UserAccountUtils.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/EditorEvents.h"
#include "foundation/events/catalogue/LayoutEvents.h"
#include "foundation/events/catalogue/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "foundation/view/LayoutLoader.h"
#include "foundation/widgets/WidgetUtils.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/INetworkWidgetRequests.h"

namespace PVA::Core::Controllers {

using CommandType = Network::ActionCommandParser::CommandType;

PVAController::PVAController(GUI::ILayoutRenderingService& layoutRenderingService, LayoutLoader& layoutLoader)
    : layoutRenderingService_(layoutRenderingService), layoutLoader_(layoutLoader)
{
    Signals::GUIControllerEvent::Subscribe(this, &PVAController::OnGUIControllerEvent);
    Signals::WidgetDeleteEvent::Subscribe(this, &PVAController::DeleteWidget);
    Signals::ActionCommandEvent::Subscribe(this, &PVAController::OnActionCommandEvent);
    Signals::WidgetUidChangedEvent::Subscribe(this, &PVAController::OnWidgetUidChangedEvent);
    LayoutActiveWidgetChangedEvent::Subscribe(this, &PVAController::OnActiveWidgetChanged);
}

PVAController::~PVAController()
{
    // Every subscription made in the constructor needs its match here, or a signal could call into
    // a destroyed controller.
    Signals::GUIControllerEvent::Unsubscribe(this, &PVAController::OnGUIControllerEvent);
    Signals::WidgetDeleteEvent::Unsubscribe(this, &PVAController::DeleteWidget);
    Signals::ActionCommandEvent::Unsubscribe(this, &PVAController::OnActionCommandEvent);
    Signals::WidgetUidChangedEvent::Unsubscribe(this, &PVAController::OnWidgetUidChangedEvent);
    LayoutActiveWidgetChangedEvent::Unsubscribe(this, &PVAController::OnActiveWidgetChanged);
}

std::shared_ptr<Models::ILayout> PVAController::GetActiveLayoutModel() const { return layoutRenderingService_.ActiveLayout(); }

bool PVAController::HasActiveLayout() const { return layoutRenderingService_.HasActiveLayout(); }

void PVAController::UnloadActiveLayout() { layoutRenderingService_.Unload(); }

std::string PVAController::GetActiveLayoutPassportHash() const
{
    const auto layout = GetActiveLayoutModel();
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // method. A missing layout, record or hash gives an empty string.
    const auto& record = layout ? layout->LegacyData() : nullptr;
    return record ? record->PassportHash().value_or("") : std::string();
}

std::shared_ptr<Models::IWidget> PVAController::GetWidgetByUid(const std::string& uid) const
{
    const auto layout = GetActiveLayoutModel();
    // The cast gives null when the uid belongs to a child that is not a widget.
    return layout ? std::dynamic_pointer_cast<Models::IWidget>(layout->FindChildByUID(uid)) : nullptr;
}

void PVAController::RequestWidgetWithData() const { layoutLoader_.RequestWidgetWithData(GetActiveLayoutModel()); }

void PVAController::RequestWidgetAfterDeleting(const std::string& widgetUid) const
{
    layoutLoader_.RequestWidgetAfterDeleting(GetActiveLayoutModel(), widgetUid);
}

void PVAController::DeleteControl(const std::shared_ptr<Models::ControlModel>& control)
{
    if (!control) {
        return;
    }
    // The parent lets go of the control before it is disposed, so it does not keep a disposed
    // child. A control without a parent is just disposed.
    if (const auto parent = control->ParentControl()) {
        parent->RemoveChild(control);
    }
    control->Dispose();
}

void PVAController::ReturnToPreviouslyFocusedWidget()
{
    const auto layout = GetActiveLayoutModel();
    if (!layout) {
        return;
    }
    // SetActiveWidget is given a position among the visible widgets, not the layout index found
    // here, so the widget itself links the two. With widgets A, B and C and A hidden, C has index
    // 2 but visible position 1. A uid that is no longer in the layout ends as -1.
    const int index = layout->GetWidgetIndex(lastPreviousFocusedWidget_);
    const auto widget = index < 0 ? nullptr : layout->GetWidget(index);
    const auto visible = layout->GetVisibleWidgets();
    const auto it = std::find(visible.begin(), visible.end(), widget);
    // A hidden widget has no place among the visible ones, so the layout shows none.
    layout->SetActiveWidget(widget && it != visible.end() ? static_cast<int>(it - visible.begin()) : -1);
}

const std::shared_ptr<Models::ILayout>& PVAController::LastSelectedLayout() const { return layoutLoader_.LastSelectedLayout(); }

void PVAController::OnGUIControllerEvent(const Signals::GUIControllerEventSignalData& data)
{
    if (data.Type == Signals::GUIControllerEventSignalType::DeleteWidget
        && WidgetUtils::CurrentAppMode() == States::AppModeType::View) {
        // Raising the event rather than calling DeleteWidget lets other subscribers learn of the
        // deletion too.
        Signals::WidgetDeleteEvent::Invoke({PVA::Core::WidgetUtils::GetCurrentWidget()});
    }
}

void PVAController::DeleteWidget(const Signals::WidgetDeleteEventSignalData& data)
{
    // The layout is taken from the widget's own parent, which need not be the active layout. A
    // null widget, or a parent that is not a layout, ends the method with nothing removed or
    // requested.
    const auto layout = data.Widget ? std::dynamic_pointer_cast<Models::ILayout>(data.Widget->GetParent()) : nullptr;
    if (!layout) {
        return;
    }
    const int index = layout->GetWidgetIndex(data.Widget, true);
    if (index >= 0) {
        layout->RemoveWidget(index);
    }
    if (auto* network = Network::INetworkWidgetRequests::Instance()) {
        network->StartNetworkPreloader();
    }
    // Runs after the removal, so the loader gets the layout without the deleted widget. The
    // request is made even when the widget was not found or there is no network instance to show
    // the preloader.
    layoutLoader_.RequestWidgetWithData(layout);
}

void PVAController::OnActionCommandEvent(const Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != CommandType::CreateEmptyWidget) {
        return;
    }
    // A user who may not create widgets gets a sign-in toast instead, and its callback just writes
    // a log line.
    if (!UserAccountUtils::CanCreateWidget()) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(
            Installers::ToastContextType::SignInToCreateWidget, [] { MerrowinLab::Utils::AppLogger::Debug(SignInLog); }));
        return;
    }
    // Creating the widget and entering its editor belong to the layout editor.
    MerrowinLab::Utils::AppLogger::PrintWarning("No layout editor to create an empty widget in.");
}

void PVAController::OnWidgetUidChangedEvent(const Signals::WidgetUidChangedEventSignalData& data)
{
    // Several remembered uids can name the same widget, as when a pinned one has just been
    // focused, so the loop goes on after a match.
    for (auto* uid : {&lastPreviousFocusedWidget_, &lastFocusedWidget_, &lastFocusedPinnedWidget_}) {
        if (*uid == data.OldUid) {
            *uid = data.NewUid;
        }
    }
}

void PVAController::OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData& data)
{
    // A disposed layout must not overwrite the remembered focus. A null layout passes this test,
    // and SaveSelectedWidget then falls back to the active one.
    if (data.Layout && data.Layout->IsDisposed()) {
        return;
    }
    lastPreviousFocusedWidget_ = data.PreviousWidgetUid;
    SaveSelectedWidget(data.Layout);
}

void PVAController::SaveSelectedWidget(std::shared_ptr<Models::ILayout> layout)
{
    if (!layout) {
        layout = GetActiveLayoutModel();
    }
    // Without an active widget the remembered uids keep their values.
    const auto active = layout ? layout->GetActiveWidget() : nullptr;
    if (!active) {
        return;
    }
    lastFocusedWidget_ = active->Uid();
    const auto& pinned = active->PinnedLayoutUid();
    // A widget counts as pinned when it has a non-empty pinned layout uid. Focusing pinned A and
    // then unpinned B leaves B as the last focused widget and A as the last pinned one.
    if (pinned && !pinned->Value().empty()) {
        lastFocusedPinnedWidget_ = active->Uid();
    }
}

} // namespace PVA::Core::Controllers
