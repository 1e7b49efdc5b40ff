#pragma once

#include "model/enums/Orientation.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// What the model asks of the presentation's grid helper.
class GridHelper {
public:
    virtual ~GridHelper() = default;

    // Re-lays out a scrollable panel's grid for a new scroll direction.
    virtual void ChangePanelScrollDirection(const std::shared_ptr<Core::Models::ControlModel>& control,
                                            Core::Models::Orientation direction) = 0;
};

} // namespace PVA::GUI
