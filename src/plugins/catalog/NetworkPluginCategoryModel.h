/*
 * Describes a node of the catalog's category tree, which owns its plugins and sub-categories
 * through shared pointers while the link upwards is weak, so no ownership cycle forms. The lists
 * start empty and are filled when the catalog is linked.
 */
#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Network {

class NetworkPluginModel;

// A category or, when it has a parent, a sub-category of plugins.
class NetworkPluginCategoryModel : public NetworkPluginEntity {
public:
    using PluginVector = std::vector<std::shared_ptr<NetworkPluginModel>>;
    using CategoryVector = std::vector<std::shared_ptr<NetworkPluginCategoryModel>>;

    // Worked out from the parent at each call, so a type stored through SetNetworkPluginEntityType
    // has no effect here. If the parent has been destroyed, the node reads as a top-level category
    // again.
    NetworkPluginEntityType GetNetworkPluginEntityType() const override
    {
        return Parent() ? NetworkPluginEntityType::PluginSubCategory : NetworkPluginEntityType::PluginCategory;
    }
    std::string GetName() const override { return PluginCategoryName; }
    std::string GetDescription() const override { return PluginCategoryUIDescription; }

    PluginVector GetPlugins() const;
    PluginVector GetPlugins(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const;
    // The sub-categories with plugins, all of which have a direction.
    CategoryVector GetSubCategories() const;
    CategoryVector GetSubCategories(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const;

    std::string PluginCategoryUID;
    std::string PluginCategoryName;
    // Empty for a top-level category.
    std::string PluginCategoryParentUID;
    std::string PluginCategoryUIDescription;
    PluginVector Plugins;
    CategoryVector SubCategories;
};

} // namespace PVA::Network
