#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/reactive/Disposable.h"
#include "link/connection/NetworkConnectionType.h"
#include "model/enums/InteractableComponentStateType.h"
#include "shell/states/NavigationDrawerStateType.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace PVA::GUI {

class BarIconLoader;
class NavigationDrawerMenuItemView;
class NavigationDrawerUiSettings;
class NavigationDrawerView;

// Builds, lays out, refreshes and wires the drawer's rows from the authored menu: built when the
// drawer opens, handed back to a pool when it closes. A row only publishes its command; the
// command's listeners act. Main thread only.
class NavigationDrawerController {
public:
    using State = InteractableComponentStateType;
    // What the rows show that other subsystems own; any may be absent.
    struct Sources {
        // Disabled when the type cannot be used here, Active for the active type, else Enabled.
        std::function<State(NetworkCore::NetworkConnectionType)> ConnectionTypeState;
        std::function<NetworkCore::NetworkConnectionType()> ActiveConnectionType;
        std::function<bool()> InAppNotifications;
    };
    static constexpr int PooledRows = 8;

    // Without settings the drawer has no rows; without icons the rows show none.
    NavigationDrawerController(engine::Scene& scene, NavigationDrawerView& view, const NavigationDrawerUiSettings* settings,
                               BarIconLoader* icons, Sources sources);
    ~NavigationDrawerController();

    // ViewSettings builds the rows, Default hands them back.
    void UpdateNavigationPanel(NavigationDrawerStateType type);
    // Positions, parts and states of the listed rows again.
    void Refresh();

private:
    NavigationDrawerMenuItemView& Rent();
    void Return(NavigationDrawerMenuItemView& row);
    void Open();
    void Clear();
    void RefreshStates();
    void LoadIcon(NavigationDrawerMenuItemView& row, const std::string& key);
    void OnClick(NavigationDrawerMenuItemView& row);
    void OnSwitch(NavigationDrawerMenuItemView& row, State state);

    engine::Scene& scene_;
    NavigationDrawerView& view_;
    const NavigationDrawerUiSettings* settings_;
    BarIconLoader* icons_;
    Sources sources_;
    std::vector<NavigationDrawerMenuItemView*> pool_;
    std::unique_ptr<engine::CancellationSource> iconLoads_;
    // Made at each opening, kept after closing until the next opening replaces them.
    engine::Subscription authorization_;
    engine::Subscription transportStatus_;
};

} // namespace PVA::GUI
