#include "foundation/app/OrientationTools.h"

#include "foundation/states/StateManager.h"

namespace PVA::GUI {

Core::States::ApplicationOrientation OrientationTools::Current()
{
    if (Core::StateManager::Container() == nullptr) {
        return Core::States::ApplicationOrientation::L;
    }
    return Core::StateManager::GetAppOrientation().value_or(Core::States::ApplicationOrientation::L);
}

} // namespace PVA::GUI
