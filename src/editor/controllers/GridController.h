#pragma once

#include "model/contracts/IGridController.h"

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// The editor's grid controller: what the model asks of it, with the grid helper behind it.
class GridController : public Models::IGridController {
public:
    void ChangePanelScrollDirection(const ControlPtr& control, Models::Orientation direction) final;
    virtual GUI::GridHelper& GetGridHelper() = 0;
};

} // namespace PVA::Core::Controllers
