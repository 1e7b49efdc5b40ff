#pragma once

#include "engine/scene/Color.h"

#include <functional>
#include <string>

namespace PVA::Core::Signals {

// One button of a dialog popup.
struct DialogPopupData {
    std::string ButtonLabel;
    std::function<void()> ButtonAction;
    engine::Color ButtonColor{0, 0, 0, 0};
};

} // namespace PVA::Core::Signals
