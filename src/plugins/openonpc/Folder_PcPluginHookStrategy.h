#pragma once

#include "plugins/openonpc/PcPluginHookStrategy.h"

namespace PVA::Network {

// A folder: an environment-variable form ("%appdata%"), or a path without an extension.
class Folder_PcPluginHookStrategy final : public PcPluginHookStrategy {
public:
    Folder_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links, std::shared_ptr<Core::Models::ControlModel> control);
    bool IsValidArg(const std::string& text) const override;

private:
    PcrePattern regEx2_;
};

} // namespace PVA::Network
