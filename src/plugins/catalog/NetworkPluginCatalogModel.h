#pragma once

#include "plugins/catalog/NetworkPluginsInCategoryModel.h"
#include "model/enums/PluginParamDirection.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

namespace PVA::Network {

class INetworkPluginEntity;
class NetworkPluginCategoryModel;
class NetworkPluginEventModel;
class NetworkPluginModel;
class NetworkPluginParamFilterModel;
class NetworkPluginParamsModel;
class NetworkServiceModel;
struct NetworkPluginParamsModelWrapper;

// The desktop's plugin catalog: read from one catalog text, linked once, then grown by the
// parameter answers. It owns its objects; they point at each other only weakly upwards.
class NetworkPluginCatalogModel {
public:
    using Entities = std::vector<std::shared_ptr<INetworkPluginEntity>>;
    using PluginVector = std::vector<std::shared_ptr<NetworkPluginModel>>;
    using ParamVector = std::vector<std::shared_ptr<NetworkPluginParamsModel>>;

    // Links a freshly read catalog; false, leaving it uninitialised, without Plugin or Category.
    bool Initialize();
    // Merges a parameter answer; a parameter whose uid the plugin already has replaces the
    // earlier one. True when something was merged.
    bool UpdatePlugin(const NetworkPluginParamsModelWrapper& pluginInfo);
    // The menu's top level: categories with plugins, then the plugins in no category.
    Entities GetCategories() const;
    Entities GetCategories(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const;
    bool IsPluginExist(const std::string& pluginUid) const;
    bool IsInitialized() const { return isInitialized_; }
    // The plugins with a direction, in catalog order; empty before Initialize.
    const PluginVector& KeptPlugins() const { return keptPlugins_; }
    std::shared_ptr<NetworkPluginModel> FindPlugin(const std::string& pluginUid) const;

    std::optional<PluginVector> Plugin;
    std::vector<std::shared_ptr<NetworkServiceModel>> Service;
    std::vector<std::shared_ptr<NetworkPluginEventModel>> Event;
    std::optional<std::vector<std::shared_ptr<NetworkPluginCategoryModel>>> Category;
    std::vector<NetworkPluginsInCategoryModel> PluginCategory;
    std::vector<std::shared_ptr<NetworkPluginParamFilterModel>> PluginParamFilter;
    // Every parameter received so far, in order of arrival.
    ParamVector PluginParams;

private:
    // The top-level categories with a fitting plugin in them or in a direct sub-category, then
    // every plugin in no category.
    Entities TopLevel(const std::function<bool(const NetworkPluginModel&)>& fits) const;
    std::shared_ptr<NetworkPluginEventModel> EventFor(const NetworkPluginParamsModel& param) const;
    std::shared_ptr<NetworkPluginEventModel> FindEvent(const char* code) const;

    PluginVector keptPlugins_;
    // The first kept plugin of each uid.
    std::unordered_map<std::string, std::shared_ptr<NetworkPluginModel>> pluginsByUid_;
    // Where each (plugin uid, parameter uid) sits in PluginParams, so an answer merges in linear time.
    std::unordered_map<std::string, std::size_t> paramIndex_;
    // Where each parameter sits in the list of the plugin its answer was for, keyed by that
    // plugin's uid and the parameter's two uids.
    std::unordered_map<std::string, std::size_t> pluginParamIndex_;
    std::shared_ptr<NetworkPluginEventModel> inputEvent_;
    std::shared_ptr<NetworkPluginEventModel> outputEvent_;
    bool isInitialized_ = false;
};

} // namespace PVA::Network
