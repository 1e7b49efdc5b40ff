#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Which cloneable controls are highlighted with their dummy slaves, reached through Instance().
// The dynamic highlight service implements it.
class IDynamicControlHighlightedService : public Singleton<IDynamicControlHighlightedService> {
public:
    virtual ~IDynamicControlHighlightedService() = default;
    virtual bool IsControlHighlighted(const std::shared_ptr<Models::ControlModel>& control) const = 0;
};

} // namespace PVA::Core::Controllers
