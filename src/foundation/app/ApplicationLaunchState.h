#pragma once

#include "foundation/app/ApplicationState.h"

#include <any>

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::States {

// The first frame after composition: the app runs at its full frame rate from here on.
class ApplicationLaunchState : public ApplicationState {
public:
    static constexpr int TargetFrameRate = 60;

    using Inject = engine::Inject<engine::Application&>;
    explicit ApplicationLaunchState(engine::Application& application);

    void OnStateEnter(const std::any& args) override;

private:
    engine::Application& application_;
};

} // namespace PVA::Core::States
