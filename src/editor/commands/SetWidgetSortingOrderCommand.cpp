/*
 * Applies a sorting order to a widget and, through a nested command, to an attribute, then undoes
 * the two in reverse order.
 */
#include "editor/commands/SetWidgetSortingOrderCommand.h"

#include "model/contracts/IWidget.h"
#include "model/values/AttributeValue.h"

#include <stdexcept>

namespace PVA::Core::Commands {

// The initialisers run before the null check in the body, hence the test before the old order is
// read. That order is captured once, so a redo does not refresh it.
SetWidgetSortingOrderCommand::SetWidgetSortingOrderCommand(std::shared_ptr<Models::IWidget> widget, std::shared_ptr<Models::IAttribute> attribute,
                                                           float order)
    : widget_(std::move(widget)), attributeCommand_(std::move(attribute), std::make_shared<Models::AttributeValue>(Models::DynamicValue(order)), false),
      order_(order), oldOrder_(widget_ ? widget_->SortingOrder() : 0)
{
    if (!widget_) {
        throw std::invalid_argument("SetWidgetSortingOrderCommand needs a widget");
    }
}

void SetWidgetSortingOrderCommand::Do()
{
    widget_->SetSortingOrder(order_);
    attributeCommand_.Do();
}

void SetWidgetSortingOrderCommand::Undo()
{
    attributeCommand_.Undo();
    widget_->SetSortingOrder(oldOrder_);
}

} // namespace PVA::Core::Commands
