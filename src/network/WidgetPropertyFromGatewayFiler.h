#pragma once

#include "model/enums/AttributeType.h"

#include <memory>
#include <string_view>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class NetworkControlParametersSystem;

// Applies the desktop's stored values of a widget's own Enabled and Hidden attributes (and its
// Focused flag, outside a layout load) once the widget's models exist.
class WidgetPropertyFromGatewayFiler {
public:
    using AttributeParser = Core::Models::AttributeType (*)(std::string_view name);

    // Rethrows any error after logging it.
    static void FillWidgetPropertiesWithGatewayData(const std::shared_ptr<Core::Models::IWidget>& widget,
                                                    const NetworkControlParametersSystem& parameters, AttributeParser parseAttribute,
                                                    bool layoutIsParsing);
};

} // namespace PVA::Network
