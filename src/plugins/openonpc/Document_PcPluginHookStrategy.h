#pragma once

#include "plugins/openonpc/PcPluginHookStrategy.h"

namespace PVA::Network {

// A document: a path that ends in an extension.
class Document_PcPluginHookStrategy final : public PcPluginHookStrategy {
public:
    Document_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links, std::shared_ptr<Core::Models::ControlModel> control);
    bool IsValidArg(const std::string& text) const override;

private:
    PcrePattern regEx2_;
};

} // namespace PVA::Network
