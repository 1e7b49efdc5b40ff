/*
 * Answers orientation queries from the app's state manager and runs the action that fits.
 */
#include "foundation/app/OrientationTools.h"

#include "foundation/states/StateManager.h"

namespace PVA::GUI {

Core::States::ApplicationOrientation OrientationTools::Current() { return Raw().value_or(Core::States::ApplicationOrientation::L); }

std::optional<Core::States::ApplicationOrientation> OrientationTools::Raw()
{
    // Checked first, so that queries made before the app is composed get an empty answer.
    if (Core::StateManager::Container() == nullptr) {
        return std::nullopt;
    }
    return Core::StateManager::GetAppOrientation();
}

void OrientationTools::InvokeOnOrientation(const std::function<void()>& landscape, const std::function<void()>& portrait)
{
    // The fallback here is P, while Current falls back to L.
    const auto orientation = Raw().value_or(Core::States::ApplicationOrientation::P);
    // The empty function makes the whole conditional a temporary copy, which the reference keeps
    // alive until the end of the method.
    const auto& action = orientation == Core::States::ApplicationOrientation::L   ? landscape
                         : orientation == Core::States::ApplicationOrientation::P ? portrait
                                                                                   : std::function<void()>();
    if (action) {
        action();
    }
}

} // namespace PVA::GUI
