#pragma once

#include "foundation/states/TypedState.h"
#include "foundation/states/ViewStateType.h"

#include <functional>

namespace PVA::Core::States {

// The view layer's state while the desktop link is down: the bars show the disconnected state
// and go back to what they showed when it is left.
class ViewDisconnectedState : public TypedState<ViewStateType> {
public:
    struct Bars {
        std::function<void()> showDisconnected;
        std::function<void()> revert;
    };

    explicit ViewDisconnectedState(Bars bars = {}) : TypedState(ViewStateType::Disconnected), bars_(std::move(bars)) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::View;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override { Run(bars_.showDisconnected); }
    void OnStateExit() override { Run(bars_.revert); }
    void Dispose() override {}

private:
    static void Run(const std::function<void()>& step)
    {
        if (step) {
            step();
        }
    }

    Bars bars_;
};

} // namespace PVA::Core::States
