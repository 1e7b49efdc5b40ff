#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <string>

namespace PVA::Services {

// One recorded plugin link: which attribute of which control (or widget) a plugin parameter
// feeds or is fed by.
struct LinkedParamData {
    std::string ControlUid;
    std::string WidgetUid;
    std::string PluginUid;
    std::string PluginParamUid;
    std::string PluginParamName;
    std::string PluginParamValueType;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;
};

} // namespace PVA::Services
