#pragma once

#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Network {

class NetworkPluginCatalogModel;

// Reads the desktop's catalog and parameter texts. Keys match without regard to letter case;
// unknown keys are ignored, missing ones leave the default.
// A desktop's list longer than its cap is read up to the cap; `cut`, when given, then says what
// was left out (empty when nothing was), so the caller logs it once.
class PluginCatalogJsonReader {
public:
    static constexpr std::size_t MaxPlugins = 10000;
    static constexpr std::size_t MaxCategories = 2000;
    // Memberships, parameter filters, services and events.
    static constexpr std::size_t MaxOtherEntries = 50000;
    static constexpr std::size_t MaxParamsPerAnswer = 10000;

    // None, with the reason in `problem`, for a text that is not a JSON object (the JSON null
    // included) or has a list member that is not a list.
    static std::shared_ptr<NetworkPluginCatalogModel> ReadCatalog(std::string_view text, std::string& problem, std::string* cut = nullptr);
    // The JSON null gives an answer without parameters; none, with the reason, for a malformed text.
    static std::optional<NetworkPluginParamsModelWrapper> ReadParams(std::string_view text, std::string& problem, std::string* cut = nullptr);
};

} // namespace PVA::Network
