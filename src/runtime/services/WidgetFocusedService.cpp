/*
 * Subscribes to widget creation and then to each created widget's property changes, turning a
 * change to a focused state into a request for that widget. Both kinds of subscription capture
 * this service, so Dispose has to end them before it goes away.
 */
#include "runtime/services/WidgetFocusedService.h"

#include "model/contracts/IWidget.h"
#include "model/events/LayoutEvents.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

namespace PVA::Scripts::Core::Services::Widget {

using PVA::Core::Models::AttributeType;

void WidgetFocusedService::Initialize()
{
    created_ = PVA::Core::Signals::WidgetCreatedEvent::SubscribeToken(
        [this](const std::shared_ptr<PVA::Core::Models::IWidget>& widget) { ListenToFocusedChange(widget); });
}

void WidgetFocusedService::Dispose()
{
    // Creation is cut off first, so no new widget is followed once the list is cleared.
    created_.Dispose();
    followed_.Clear();
}

void WidgetFocusedService::ListenToFocusedChange(const std::shared_ptr<PVA::Core::Models::IWidget>& widget)
{
    if (!widget || !widget->OnPropertyChanged()) {
        return;
    }
    // Weak: the widget's own change stream holds this callback.
    followed_.Add(widget->OnPropertyChanged()->Subscribe(
        [this, weak = std::weak_ptr<PVA::Core::Models::IWidget>(widget)](const PVA::Core::Models::PropertyChangedEventData& change) {
            const auto widget = weak.lock();
            // Losing focus changes the same attribute, so its current value is read too.
            if (!widget || change.AttributeType != AttributeType::Focused
                || !PVA::Network::IEntityWithPropertiesExtensions::GetFocusedAttributeValue(*widget)) {
                return;
            }
            // A provider that returns no mode compares unequal to View and also stops here.
            if (!mode_ || mode_() != PVA::Core::States::AppModeType::View || !request_) {
                return;
            }
            // A widget without a parent is requested with an empty layout uid.
            const auto layout = widget->GetParent();
            request_(widget->Uid(), layout ? layout->Uid() : std::string());
        }));
}

} // namespace PVA::Scripts::Core::Services::Widget
