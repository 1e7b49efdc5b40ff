/*
 * Goes through the parameter items stored for one widget and applies those that concern the widget
 * itself. Enabled and Hidden are written at once to its General property, while a Focused value
 * that is on is posted to the scheduler. Items of other types are passed over.
 */
#include "network/WidgetPropertyFromGatewayFiler.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "network/NetworkControlParametersSystem.h"

#include <stdexcept>

namespace PVA::Network {

using Core::Models::AttributeType;
using Core::Models::PropertyType;
using Core::Services::AttributeHelper;
using MerrowinLab::Utils::AppLogger;

void WidgetPropertyFromGatewayFiler::FillWidgetPropertiesWithGatewayData(const std::shared_ptr<Core::Models::IWidget>& widget,
                                                                          const NetworkControlParametersSystem& parameters,
                                                                          AttributeParser parseAttribute, bool layoutIsParsing)
{
    if (!widget) {
        return;
    }
    try {
        // May be null; Enabled and Hidden are then skipped, but Focused still works.
        const auto general = IEntityWithPropertiesExtensions::GetProperty(*widget, PropertyType::General);
        for (const auto& item : parameters.GetWidgetPropertyParamItems(widget->Uid())) {
            // A missing name is parsed as empty text, and a missing value below is read as empty
            // text too.
            const AttributeType type = parseAttribute(item.ControlParamName().value_or(""));
            // Converted before the type is looked at, so an exception from any item's value ends
            // the whole fill.
            const bool on = AttributeHelper::GetBooleanValue(Core::Models::DynamicValue(item.ControlParamValue().value_or("")));
            if (type == AttributeType::Enabled || type == AttributeType::Hidden) {
                if (const auto attribute = general ? general->GetAttribute(type) : nullptr) {
                    attribute->SetValue(std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(on)), true);
                }
            } else if (type == AttributeType::Focused && on && !layoutIsParsing) {
                // Made active on the next frame, once whatever pushed the value has finished.
                if (auto* scheduler = engine::Scheduler::Current()) {
                    // The weak pointer keeps the task from prolonging the widget's life; if the
                    // widget is gone by then, nothing happens. Without a current scheduler the
                    // focus request is dropped.
                    scheduler->Post([weak = std::weak_ptr<Core::Models::IWidget>(widget)] {
                        const auto focused = weak.lock();
                        // The parent is looked up when the task runs, so a widget moved in between
                        // activates in its new layout. A parent that is not a layout gives null.
                        const auto layout = focused ? std::dynamic_pointer_cast<Core::Models::ILayout>(focused->GetParent()) : nullptr;
                        if (layout && !focused->IsDisposed()) {
                            layout->SetActiveWidget(focused);
                        }
                    });
                }
            }
        }
    } catch (const std::exception& error) {
        // Items handled before the error stay applied.
        AppLogger::PrintError(std::string("Error while filling widget properties with gateway data: ") + error.what());
        throw;
    }
}

} // namespace PVA::Network
