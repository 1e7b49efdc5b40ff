#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/app/AppModeState.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"

#include <any>
#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// View mode or editor mode. Starts in View; OnStateChanged fires after every switch, also a switch
// to the mode that is current. Instance() is the last one constructed.
class AppModeStateController : public StateController, public Singleton<AppModeStateController> {
public:
    using Inject = engine::Inject<States::AppModeState::Factory&>;
    explicit AppModeStateController(States::AppModeState::Factory& stateFactory);

    // For Editor the argument is the uid (std::string) of the widget to edit; View takes none.
    void SetAppModeState(States::AppModeType stateType, const std::any& args = {});
    void ToggleAppMode();
    States::AppModeState* CurrentState() const;

    // Set by the editor mode state to the edited widget on enter, cleared on exit.
    void SetCurrentEditingWidgetUiVersion(std::shared_ptr<Models::IWidget> widget);
    const std::shared_ptr<Models::IWidget>& CurrentEditingWidget() const { return currentEditingWidget_; }

    engine::ReactiveCommand<States::AppModeType>& OnStateChanged() { return onStateChanged_; }

private:
    std::shared_ptr<Models::IWidget> currentEditingWidget_;
    engine::ReactiveCommand<States::AppModeType> onStateChanged_;
    States::AppModeState::Factory& stateFactory_;
};

} // namespace PVA::Core::Controllers
