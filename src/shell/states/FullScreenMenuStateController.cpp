/*
 * Records which full-screen menu is current and announces each request. A type other than None or
 * PluginCatalog leaves the layer without a state, yet subscribers still receive that type.
 */
#include "shell/states/FullScreenMenuStateController.h"

#include <memory>

namespace PVA::GUI {

FullScreenMenuStateController::FullScreenMenuStateController() { SetState(FullScreenMenuType::None); }

void FullScreenMenuStateController::SetState(FullScreenMenuType type, const std::any& args)
{
    const bool known = type == FullScreenMenuType::None || type == FullScreenMenuType::PluginCatalog;
    StateController::SetState(known ? std::make_unique<FullScreenMenuState>(type) : nullptr, args);
    onStateChanged_.Execute(type);
}

FullScreenMenuState* FullScreenMenuStateController::CurrentState() const
{
    // Null after such an unknown type, so callers have to check.
    return dynamic_cast<FullScreenMenuState*>(StateController::CurrentState());
}

} // namespace PVA::GUI
