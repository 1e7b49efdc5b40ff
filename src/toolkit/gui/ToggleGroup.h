#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

class Toggle;

// The toggles that name this group are exclusive: at most one of them is on.
class ToggleGroup : public engine::Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

    // Turns every other toggle of the group that is on off, with notification.
    void NotifyToggleOn(const Toggle& toggle) const;

    bool AllowSwitchOff = false;
};

} // namespace PVA::GUI
