#include "plugins/openonpc/OpenOnPcValueCheck.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "link/info/GatewayParamItem.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/NetworkPluginCatalogService.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace PVA::Network {

std::optional<PcPluginHooks> OpenOnPcValueCheck::KindOf(const NetworkCore::GatewayParamItem& gateway) const
{
    const GatewayParamItemWrapper wrapper(gateway);
    const auto paramUid = wrapper.PluginParamUid();
    if (paramUid.empty()) {
        return std::nullopt;
    }
    const auto& settings = catalog_.PluginSettings();
    for (const auto& [uid, kind] : {std::pair(&settings.ApplicationOpenPluginParamUid, PcPluginHooks::App),
                                    std::pair(&settings.DocumentOpenPluginParamUid, PcPluginHooks::File),
                                    std::pair(&settings.FolderOpenPluginParamUid, PcPluginHooks::Folder),
                                    std::pair(&settings.UrlOpenPluginParamUid, PcPluginHooks::Url)}) {
        if (*uid == paramUid) {
            return kind;
        }
    }
    return std::nullopt;
}

const PcPluginHookStrategy& OpenOnPcValueCheck::Strategy(PcPluginHooks kind) const
{
    auto& slot = strategies_.at(static_cast<std::size_t>(kind));
    if (!slot) {
        slot = factory_.Create(kind, nullptr);
    }
    return *slot;
}

bool OpenOnPcValueCheck::Accepts(const NetworkCore::GatewayParamItem& gateway) const
{
    const auto kind = KindOf(gateway);
    if (!kind) {
        return true;
    }
    auto value = GatewayParamItemWrapper(gateway).Value();
    if (value.empty()) {
        return true;
    }
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Strategy(*kind).IsValidArg(value)) {
        return true;
    }
    MerrowinLab::Utils::AppLogger::PrintWarning("The open-on-PC value \"" + GatewayParamItemWrapper(gateway).Value() + "\" of gateway "
                                                + gateway.GatewayUId().value_or("") + " is refused by its check: it is not used");
    return false;
}

} // namespace PVA::Network
