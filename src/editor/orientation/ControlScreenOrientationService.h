#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/app/ApplicationOrientation.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class EditorController;
class EditorStateController;
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Network {
class NetworkController;
} // namespace PVA::Network

namespace PVA::Core::Services {

// Moves the current widget to the new orientation each time the device turns, with the strategy
// of the app mode, and the preset editor's widget too while it is on. A lost link forgets the
// orientation recorded at the last draw: the layout received after reconnecting is drawn anew
// rather than kept as an unchanged re-send. Main thread only.
class ControlScreenOrientationService {
public:
    struct Services {
        Controllers::GridController& grid;
        Controllers::EditorStateController& editorStates;
        Network::NetworkController* network = nullptr;
        // Redraws the action bar for the new orientation; may be unset.
        std::function<void()> redrawActionBar;
        // The preset editor's widget while it is on, else none; may be unset.
        std::function<std::shared_ptr<Models::IWidget>()> presetWidget;
    };

    explicit ControlScreenOrientationService(Services services);

    void OnOrientationChanged(States::ApplicationOrientation orientation, States::ApplicationOrientation previous);

private:
    Services services_;
    engine::Subscription subscription_;
    engine::Subscription linkStatus_;
};

} // namespace PVA::Core::Services
