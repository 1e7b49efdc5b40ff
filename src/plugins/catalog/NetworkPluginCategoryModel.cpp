/*
 * Selects which of a category's plugins and direct sub-categories to show, either by having a
 * direction or by matching requested types, array flag and direction. The results are new vectors
 * sharing the same objects in their stored order, so changing a result's list leaves the
 * category's own untouched.
 */
#include "plugins/catalog/NetworkPluginCategoryModel.h"

#include "plugins/catalog/NetworkPluginModel.h"

#include <algorithm>

namespace PVA::Network {

namespace {

bool HasDirection(const std::shared_ptr<NetworkPluginModel>& plugin) { return plugin->PluginDirection() != PluginParamDirection::None; }

} // namespace

NetworkPluginCategoryModel::PluginVector NetworkPluginCategoryModel::GetPlugins() const
{
    PluginVector result;
    std::copy_if(Plugins.begin(), Plugins.end(), std::back_inserter(result), HasDirection);
    return result;
}

NetworkPluginCategoryModel::PluginVector NetworkPluginCategoryModel::GetPlugins(const std::vector<std::string>& types, bool isArray,
                                                                           PluginParamDirection direction) const
{
    PluginVector result;
    std::copy_if(Plugins.begin(), Plugins.end(), std::back_inserter(result),
                 [&](const auto& plugin) { return plugin->IsValid(types, isArray, direction); });
    return result;
}

NetworkPluginCategoryModel::CategoryVector NetworkPluginCategoryModel::GetSubCategories() const
{
    CategoryVector result;
    std::copy_if(SubCategories.begin(), SubCategories.end(), std::back_inserter(result), [](const auto& sub) {
        // The empty test is needed because all_of is true for an empty list. A single plugin
        // without a direction hides the whole sub-category.
        return !sub->Plugins.empty() && std::all_of(sub->Plugins.begin(), sub->Plugins.end(), HasDirection);
    });
    return result;
}

NetworkPluginCategoryModel::CategoryVector NetworkPluginCategoryModel::GetSubCategories(const std::vector<std::string>& types, bool isArray,
                                                                                    PluginParamDirection direction) const
{
    CategoryVector result;
    std::copy_if(SubCategories.begin(), SubCategories.end(), std::back_inserter(result), [&](const auto& sub) {
        // Looser than the overload without arguments: one matching plugin is enough, and the
        // others in the sub-category are not looked at.
        return !sub->GetPlugins(types, isArray, direction).empty();
    });
    return result;
}

} // namespace PVA::Network
