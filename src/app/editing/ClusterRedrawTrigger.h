#pragma once

#include "engine/reactive/Disposable.h"

namespace PVA::Core::Controllers {
class AppModeStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Control::Dynamic {

class DynamicControlManager;

// Redraws the dynamic clusters when the app returns to View mode once it is past launching, and
// when the editor moves to a widget that holds the master of a cluster. Bound, but asked for by
// nothing, so the app never makes it.
class ClusterRedrawTrigger final {
public:
    ClusterRedrawTrigger(Core::Controllers::AppModeStateController& modes, DynamicControlManager& clusters);

private:
    DynamicControlManager& clusters_;
    bool launched_ = false;
    engine::Subscription appState_;
    engine::Subscription appMode_;
    engine::Subscription editorWidget_;
};

} // namespace PVA::Control::Dynamic
