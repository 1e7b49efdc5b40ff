#include "plugins/openonpc/PcPluginHookStrategyFactory.h"

#include "plugins/openonpc/App_PcPluginHookStrategy.h"
#include "plugins/openonpc/Document_PcPluginHookStrategy.h"
#include "plugins/openonpc/Folder_PcPluginHookStrategy.h"
#include "plugins/openonpc/Url_PcPluginHookStrategy.h"

#include <stdexcept>

namespace PVA::Network {

std::unique_ptr<PcPluginHookStrategy> PcPluginHookStrategyFactory::Create(PcPluginHooks kind, std::shared_ptr<Core::Models::ControlModel> control) const
{
    switch (kind) {
    case PcPluginHooks::App: return std::make_unique<App_PcPluginHookStrategy>(catalog_, links_, std::move(control));
    case PcPluginHooks::File: return std::make_unique<Document_PcPluginHookStrategy>(catalog_, links_, std::move(control));
    case PcPluginHooks::Folder: return std::make_unique<Folder_PcPluginHookStrategy>(catalog_, links_, std::move(control));
    case PcPluginHooks::Url: return std::make_unique<Url_PcPluginHookStrategy>(catalog_, links_, std::move(control));
    }
    throw std::invalid_argument("There is no strategy with type " + std::to_string(static_cast<int>(kind)));
}

} // namespace PVA::Network
