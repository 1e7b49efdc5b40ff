#pragma once

#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Network {

class NetworkPluginCatalogModel;

// Reads the desktop's catalog and parameter texts. Keys match without regard to letter case;
// unknown keys are ignored, missing ones leave the default.
class PluginCatalogJsonReader {
public:
    // None, with the reason in `problem`, for a text that is not a JSON object (the JSON null
    // included) or has a list member that is not a list.
    static std::shared_ptr<NetworkPluginCatalogModel> ReadCatalog(std::string_view text, std::string& problem);
    // The JSON null gives an answer without parameters; none, with the reason, for a malformed text.
    static std::optional<NetworkPluginParamsModelWrapper> ReadParams(std::string_view text, std::string& problem);
};

} // namespace PVA::Network
