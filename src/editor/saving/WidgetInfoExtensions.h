#pragma once

#include <string>

namespace NetworkCore {
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Controllers {

// A widget record as diagnostic text, one field a line.
class WidgetInfoExtensions {
public:
    // "WidgetInfo is null" for no record.
    static std::string ToDebugData(const NetworkCore::WidgetInfo* info);
};

} // namespace PVA::Core::Controllers
