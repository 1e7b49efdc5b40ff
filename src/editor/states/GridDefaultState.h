#pragma once

#include "editor/states/GridState.h"

namespace PVA::Core::States {

// No gesture on the grid.
class GridDefaultState final : public GridState {
public:
    GridDefaultState() : GridState(GridStateType::Default) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
};

} // namespace PVA::Core::States
