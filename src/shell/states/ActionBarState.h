#pragma once

#include "foundation/states/TypedState.h"
#include "shell/ActionBarStateData.h"

#include <any>
#include <functional>

namespace PVA::GUI {

// One bar state: on enter the bar is redrawn for its type with the data it was entered with (when
// that is an ActionBarStateData). Args is kept for a revert.
class ActionBarState final : public Core::States::TypedState<ActionBarStateType> {
public:
    using Redraw = std::function<void(ActionBarStateType, const ActionBarStateData*)>;

    ActionBarState(ActionBarStateType type, std::any args, Redraw redraw)
        : TypedState(type), args_(std::move(args)), redraw_(std::move(redraw))
    {
    }

    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Gui; }
    const std::any& Args() const { return args_; }

    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override
    {
        if (redraw_) {
            redraw_(StateType(), std::any_cast<ActionBarStateData>(&args));
        }
    }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    std::any args_;
    Redraw redraw_;
};

} // namespace PVA::GUI
