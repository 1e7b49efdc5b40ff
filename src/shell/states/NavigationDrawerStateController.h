#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "foundation/states/StateController.h"
#include "shell/INavigationDrawer.h"
#include "shell/states/NavigationDrawerStateType.h"

#include <any>

namespace PVA::GUI {

// The navigation drawer's machine, closed (Default) or open (ViewSettings): a fresh state per
// request, entered after the switch. Starts closed. Main thread only.
class NavigationDrawerController;
class NavigationDrawerView;

class NavigationDrawerStateController final : public Core::Controllers::StateController, public INavigationDrawer {
public:
    // Without a view the states show nothing; without rows the drawer is empty.
    explicit NavigationDrawerStateController(NavigationDrawerView* view = nullptr, NavigationDrawerController* rows = nullptr);

    void SetState(NavigationDrawerStateType type, const std::any& args = {});
    using StateController::SetState;
    NavigationDrawerStateType CurrentType() const;
    // Open when closed, closed otherwise.
    void Toggle();
    void CloseDrawer() override { SetState(NavigationDrawerStateType::Default); }
    engine::ReactiveCommand<NavigationDrawerStateType>& OnStateChanged() { return onStateChanged_; }

private:
    NavigationDrawerView* view_;
    NavigationDrawerController* rows_;
    engine::ReactiveCommand<NavigationDrawerStateType> onStateChanged_;
};

} // namespace PVA::GUI
