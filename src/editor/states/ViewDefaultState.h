#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/states/TypedState.h"
#include "foundation/states/ViewStateType.h"

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::States {

// The view layer's state while connected: it answers "set_focus_to_widget" by asking the desktop
// for that widget of the active layout, or warns when the layout has no such widget.
class ViewDefaultState : public TypedState<ViewStateType> {
public:
    ViewDefaultState() : TypedState(ViewStateType::Default) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::View;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override { commands_ = {}; }
    void Dispose() override {}

private:
    static void OnCommand(const Signals::ActionCommandEventSignalData& data);

    engine::Subscription commands_;
};

} // namespace PVA::Core::States
