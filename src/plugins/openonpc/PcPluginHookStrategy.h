#pragma once

#include "plugins/openonpc/PcPluginHooks.h"
#include "plugins/openonpc/PcrePattern.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class NetworkPluginCatalogService;
class PluginLinkRequests;

// The per-kind checks of the open-on-PC panel: whether a typed path or address is acceptable,
// how an address is corrected, what the user is told, and the link to the kind's built-in plugin.
class PcPluginHookStrategy {
public:
    PcPluginHookStrategy(PcPluginHooks hookType, const char* pattern, NetworkPluginCatalogService& catalog, PluginLinkRequests* links,
                         std::shared_ptr<Core::Models::ControlModel> targetControl);
    virtual ~PcPluginHookStrategy() = default;
    PcPluginHookStrategy(const PcPluginHookStrategy&) = delete;
    PcPluginHookStrategy& operator=(const PcPluginHookStrategy&) = delete;

    PcPluginHooks HookType() const { return hookType_; }
    virtual bool IsValidArg(const std::string& text) const { return regEx_.IsMatch(text); }
    // Links the attribute to the kind's built-in parameter, or updates the existing link's value.
    void Execute(const Core::Models::IAttribute& attribute);
    virtual void Dispose() {}
    virtual void TransfromCombinationToValid(std::string&) const {}
    virtual void OnIncorrectInput() const {}

protected:
    const PcrePattern& MainPattern() const { return regEx_; }

private:
    PcrePattern regEx_;
    PcPluginHooks hookType_;
    NetworkPluginCatalogService& pluginCatalogService_;
    PluginLinkRequests* links_;
    std::shared_ptr<Core::Models::ControlModel> targetControl_;
};

} // namespace PVA::Network
