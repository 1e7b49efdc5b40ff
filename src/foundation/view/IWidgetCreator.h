#pragma once

#include <string>

namespace PVA::Core::Controllers {

// Remembers a widget the desktop has just saved, so it is chosen next.
class IWidgetCreator {
public:
    virtual ~IWidgetCreator() = default;

    // Empty when none is remembered.
    virtual const std::string& CreatedWidgetUid() const = 0;
    virtual void ForgetCreatedWidget() = 0;
};

} // namespace PVA::Core::Controllers
