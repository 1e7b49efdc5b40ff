#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// The argument of the tool bar's control-properties state: the controls being edited.
class ToolBarControlPropsStateModel {
public:
    explicit ToolBarControlPropsStateModel(std::vector<std::shared_ptr<Models::ControlModel>> controls) : _controls(std::move(controls)) {}

    const std::vector<std::shared_ptr<Models::ControlModel>>& Controls() const { return _controls; }
    // The first control, or none.
    std::shared_ptr<Models::ControlModel> Control() const { return _controls.empty() ? nullptr : _controls.front(); }

private:
    std::vector<std::shared_ptr<Models::ControlModel>> _controls;
};

// The argument with which the bar re-enters View after the active layout changed.
struct ToolBarStateData {};

} // namespace PVA::Core::States
