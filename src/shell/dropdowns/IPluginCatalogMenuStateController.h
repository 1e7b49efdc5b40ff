#pragma once

#include "shell/dropdowns/PluginCatalogSharedData.h"

#include <any>
#include <optional>

namespace PVA::GUI {

// The plugin catalog menu's own machine, one level at a time, with the selection it shares.
class IPluginCatalogMenuStateController {
public:
    virtual ~IPluginCatalogMenuStateController() = default;
    virtual void SetState(PluginCatalogLevel level, const PluginCatalogSharedData& data) = 0;
    virtual const std::optional<PluginCatalogSharedData>& GetSharedData() const = 0;
    virtual void SetSharedData(std::optional<PluginCatalogSharedData> data) = 0;
    // The argument the open level was entered with, for a reload.
    virtual std::any CachedArgs() const = 0;
};

} // namespace PVA::GUI
