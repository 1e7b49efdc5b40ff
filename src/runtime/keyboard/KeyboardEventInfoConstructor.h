#pragma once

#include "link/info/EventInfo.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Scripts::Core::KeyboardWrapper {

// The desktop's record of one key command typed through a keyboard emulator: a single tap of the
// control carrying the command as the value of its keyboard-input parameter.
class KeyboardEventInfoConstructor {
public:
    static constexpr const char* ControlParamUId = "6oard003";
    static constexpr const char* ControlParamName = "Action.KeyboardInput";
    static constexpr const char* Info = "None Info 17";

    static NetworkCore::EventInfo Construct(const PVA::Core::Models::ControlModel& triggerControl, const std::string& keyCommand);
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
