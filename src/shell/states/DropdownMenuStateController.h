#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/states/StateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/states/DropdownMenuState.h"

#include <any>
#include <functional>
#include <map>
#include <memory>

namespace PVA::GUI {

// The dropdown layer: one dropdown menu or sheet at a time, switched at once. Main thread only.
class DropdownMenuStateController final : public Core::Controllers::StateController, public IDropdownMenuStateController {
public:
    using StateMaker = std::function<std::unique_ptr<DropdownMenuState>()>;

    // Starts in Default.
    DropdownMenuStateController();

    // The menus' own states are added by the menus; a type without a maker yields no state.
    void AddState(DropdownMenuStateType type, StateMaker maker);

    // A new state object on every call, also for the current type; notified after its entry.
    void SetState(DropdownMenuStateType type, const std::any& args = {}) override;
    using StateController::SetState;
    DropdownMenuState* CurrentState() const;
    // Default while there is no current state.
    DropdownMenuStateType CurrentType() const;
    // The current state's exit and entry again, with the argument it keeps.
    void ReloadCurrentState();
    engine::ReactiveCommand<DropdownMenuStateType>& OnStateChanged() { return onStateChanged_; }

    // Closes the dropdown whenever the app mode changes.
    void Initialize() override;
    void Dispose() override;

private:
    std::map<DropdownMenuStateType, StateMaker> makers_;
    engine::ReactiveCommand<DropdownMenuStateType> onStateChanged_;
    engine::Subscription appMode_;
};

} // namespace PVA::GUI
