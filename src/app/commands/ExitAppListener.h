#pragma once

#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Answers the ExitApp command: closes the navigation drawer and asks before quitting.
class ExitAppListener : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Inject<engine::Application&>;
    explicit ExitAppListener(engine::Application& application);

    void Initialize() override;
    void Dispose() override;

    // Quits the application.
    void OnAppExitClick();

private:
    void OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data);

    engine::Application& application_;
    engine::Subscription commands_;
};

} // namespace PVA::Core::Controllers
