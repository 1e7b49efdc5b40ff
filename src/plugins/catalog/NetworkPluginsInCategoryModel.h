#pragma once

#include <string>

namespace PVA::Network {

// A membership: the plugin is in the category.
struct NetworkPluginsInCategoryModel {
    std::string PluginUID;
    std::string PluginCategoryUID;
};

} // namespace PVA::Network
