#pragma once

#include "plugins/openonpc/PcPluginHookStrategy.h"

namespace PVA::Network {

// A web address: a domain with a dot inside it; one without a scheme gets "http://".
class Url_PcPluginHookStrategy final : public PcPluginHookStrategy {
public:
    static constexpr const char* DomainWarning = "Please provide a domain name\n(for example, .com)";

    Url_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links, std::shared_ptr<Core::Models::ControlModel> control);
    bool IsValidArg(const std::string& text) const override;
    void TransfromCombinationToValid(std::string& text) const override;
    void OnIncorrectInput() const override;
};

} // namespace PVA::Network
