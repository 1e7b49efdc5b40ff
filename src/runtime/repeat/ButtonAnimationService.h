#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network::Services {

struct ActionRepeatData;

// Shows a repeating control's countdown to its next repeat over the control's background.
class ButtonAnimationService {
public:
    static constexpr const char* AnimationObjectName = "BackgroundAnimation";

    // Starts (or restarts) the overlay for one repeat interval; nothing for intervals under 200 ms.
    void StartAnimationOnButton(const ActionRepeatData& record) const;
    void RemoveAnimationFromButton(const Core::Models::ControlModel& control) const;
};

} // namespace PVA::Network::Services
