/*
 * Stores the uid of the active widget whenever a layout becomes active or the active widget
 * changes while the app is not in the editor. Both events end in RememberActiveWidget, which asks
 * the controller for the current layout instead of using the event's data.
 */
#include "app/editing/WidgetNameService.h"

#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "app/view/PVAController.h"
#include "app/widgets/WidgetUtils.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

namespace PVA::Core::Services {

namespace {

bool InEditor() { return WidgetUtils::CurrentAppMode() == States::AppModeType::Editor; }

} // namespace

WidgetNameService::WidgetNameService(Controllers::PVAController& pvaController) : pvaController_(pvaController)
{
    // The handlers capture this; events_ is the last member and so is destroyed first, before the
    // uid they write.
    events_[0] = Signals::LayoutActiveEvent::SubscribeToken([this](const auto& data) { OnLayoutActive(data); });
    events_[1] = LayoutActiveWidgetChangedEvent::SubscribeToken([this](const auto& data) { OnActiveWidgetChanged(data); });
}

void WidgetNameService::OnLayoutActive(const Signals::LayoutActiveEventSignalData&)
{
    if (InEditor() || !pvaController_.HasActiveLayout()) {
        return;
    }
    const auto layout = pvaController_.GetActiveLayoutModel();
    if (layout && layout->IsDisposed()) {
        return;
    }
    RememberActiveWidget();
}

void WidgetNameService::OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData&)
{
    if (!InEditor()) {
        RememberActiveWidget();
    }
}

void WidgetNameService::RememberActiveWidget()
{
    const auto layout = pvaController_.GetActiveLayoutModel();
    const auto widget = layout ? layout->GetActiveWidget() : nullptr;
    // With no layout or no active widget the last known uid stays.
    if (widget && widget->Uid() != lastActiveWidget_) {
        lastActiveWidget_ = widget->Uid();
    }
}

} // namespace PVA::Core::Services
