/*
 * Builds widgets through the container; a created widget is announced before the caller receives
 * it, while validation only proves that the container can build one.
 */
#include "model/widgets/WidgetModelCustomFactory.h"

#include "engine/container/Container.h"
#include "model/events/LayoutEvents.h"

namespace PVA::Core::Models {

std::shared_ptr<WidgetModel> WidgetModel::CustomFactory::Create(GSize /*canvasSize*/)
{
    std::shared_ptr<WidgetModel> widget = container_.Instantiate<WidgetModel>();
    PVA::Core::Signals::WidgetCreatedEvent::Invoke(widget);
    return widget;
}

void WidgetModel::CustomFactory::Validate()
{
    [[maybe_unused]] const auto widget = container_.Instantiate<WidgetModel>();
}

} // namespace PVA::Core::Models
