#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/states/TypedState.h"
#include "shell/states/NavigationDrawerStateType.h"

#include <functional>

namespace PVA::GUI {

class ITransitionAnimation;
class NavigationDrawerView;

// The drawer open: its panel slides in from the left over the dimming screen blocker, and a tap
// on the blocker closes it.
class NavigationDrawerViewSettingsState final : public Core::States::TypedState<NavigationDrawerStateType> {
public:
    // `close` switches the drawer's machine to Default.
    NavigationDrawerViewSettingsState(NavigationDrawerView& view, std::function<void()> close);

    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Gui; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

private:
    NavigationDrawerView& view_;
    std::function<void()> close_;
    ITransitionAnimation* slide_ = nullptr;
    ITransitionAnimation* blocker_ = nullptr;
    engine::Subscription blockerClick_;
};

} // namespace PVA::GUI
