#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "panels/plugins/PluginCatalogMenuItemViewModel.h"
#include "panels/plugins/PluginCatalogSharedData.h"
#include "plugins/catalog/NetworkPluginEntityType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace PVA::Core::Services {
class IPreloader;
} // namespace PVA::Core::Services

namespace PVA::Network {
class ControlMacrotypeManager;
} // namespace PVA::Network

namespace PVA::GUI {

class ActionBarStateController;
class PluginCatalogMenuItemView;
class PluginCatalogMenuView;

// The plugin catalog menu's list: builds the level below an entity (the top categories without
// one) or the plugins the search finds, keeps the history of levels shown, and hands a picked
// parameter to the shared data. Rows are pooled. Main thread only.
class PluginCatalogMenuController : public Core::Controllers::Singleton<PluginCatalogMenuController> {
public:
    using Entity = std::shared_ptr<Network::INetworkPluginEntity>;
    using Models = std::vector<PluginCatalogMenuItemViewModel>;
    using StepBackCallback = std::function<void(Network::NetworkPluginEntityType, const std::any&)>;
    // How many rows are made before the first list.
    static constexpr int PooledRows = 7;
    // How often a level whose list does not come is asked for again before it stays empty.
    static constexpr int MaxListRequests = 3;

    PluginCatalogMenuController(engine::Scene& scene, PluginCatalogMenuView& view, ActionBarStateController* actionBar,
                                std::function<Core::Services::IPreloader*()> preloader, const Network::ControlMacrotypeManager* macrotypes);
    ~PluginCatalogMenuController();

    void SetSharedData(std::shared_ptr<PluginCatalogSharedData> data) { sharedData_ = std::move(data); }
    const std::shared_ptr<PluginCatalogSharedData>& SharedData() const { return sharedData_; }
    // Takes the data, forgets the history and builds the top level.
    void UpdateDropdownUi(std::shared_ptr<PluginCatalogSharedData> data);
    void GenerateCatalogLayout(Entity entity);
    void SubscribeToUpdateComplete(std::function<void()> callback) { onUpdateCompleted_ = std::move(callback); }
    void PluginParameterSelected(PluginCatalogMenuItemView& item) const;
    // One level up: the popped entity's level and what to build it from.
    void StepBackInHistory(const StepBackCallback& callback);
    void UpdateMenuPanel();
    // The action bar's search input: its text, and making a callback the one listener of its edits.
    struct SearchInput {
        std::function<std::optional<std::string>()> Text;
        std::function<void(std::function<void(const std::string&)>)> Listen;
    };
    // A list built while the bar is searching reads the input and follows its edits.
    void SetSearchInput(SearchInput input) { searchInput_ = std::move(input); }
    // The action bar's search text; a change rebuilds the list while the bar is searching.
    void SetSearchText(std::string text);
    const std::string& SearchText() const { return searchText_; }
    bool IsSearching() const;

    PluginCatalogMenuView& View() const { return view_; }
    const Entity& SelectedEntity() const { return selectedEntity_; }
    const std::vector<Entity>& NavigationHistory() const { return navigationHistory_; }
    // The heights the rows take: a description opened under one row pushes the rows below.
    void ExpandHeightCallback(PluginCatalogMenuItemView& row, bool open, float height);
    void OnMenuItemDescriptionExpandClick(PluginCatalogMenuItemView& row);

private:
    void GenerateMenuItemModels(const Entity& entity, int attempt);
    void FollowSearchInput();
    Models SearchModels() const;
    void OnPluginEntitiesReceived(const Models& models);
    void ClearList();
    PluginCatalogMenuItemView& RentRow();
    void UpdateMenuItemsPositionAndSize() const;
    float CombinedHeight() const;
    void StopPreloader();

    engine::Scene& scene_;
    PluginCatalogMenuView& view_;
    ActionBarStateController* actionBar_;
    std::function<Core::Services::IPreloader*()> preloader_;
    const Network::ControlMacrotypeManager* macrotypes_;
    std::shared_ptr<PluginCatalogSharedData> sharedData_;
    Entity selectedEntity_;
    std::vector<Entity> navigationHistory_;
    std::vector<PluginCatalogMenuItemView*> idleRows_;
    std::string preloaderId_;
    std::string searchText_;
    SearchInput searchInput_;
    bool settingText_ = false;
    std::function<void()> onUpdateCompleted_;
    // Each build has its number: an answer for a level already left fills nothing.
    std::uint64_t build_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
