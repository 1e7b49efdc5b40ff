#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// Lays a master's parent out again after its copies came or went: a scrolling parent's children
// in item order, then every child's cells recomputed (the layout editor's grid does this).
class IScrollPanelRefresher {
public:
    virtual ~IScrollPanelRefresher() = default;
    virtual void RefreshScrollPanel(const std::shared_ptr<PVA::Core::Models::ControlModel>& parent) = 0;
};

} // namespace PVA::Control::Dynamic
