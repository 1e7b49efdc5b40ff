#pragma once

#include <functional>
#include <memory>
#include <string>

namespace PVA::Network {
class ContextMenuGatewayParamWrapperFactory;
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemView;
class ContextMenuPanelView;
class IActiveListItemsDistributor;
class PluginSelectorController;

// Opens and folds the context-menu editor's rows, at most one open, and puts the panel's one
// plugin selector inside the open row (hidden under the panel when none is open); a parameter
// picked there links that row's entry as one undoable edit. Main thread only.
class ContextMenuItemPluginSelectWindowSystem {
public:
    struct Services {
        PluginSelectorController* Selector = nullptr;
        const Network::ContextMenuGatewayParamWrapperFactory* Factory = nullptr;
    };

    // `refresh` makes the rows show the entries again.
    ContextMenuItemPluginSelectWindowSystem(ContextMenuPanelView& view, ContextMenuItemsEditor& editor, const IActiveListItemsDistributor& rows,
                                            Services services, std::function<void()> refresh);
    ~ContextMenuItemPluginSelectWindowSystem();
    ContextMenuItemPluginSelectWindowSystem(const ContextMenuItemPluginSelectWindowSystem&) = delete;
    ContextMenuItemPluginSelectWindowSystem& operator=(const ContextMenuItemPluginSelectWindowSystem&) = delete;

    void OnItemExpandClick(ContextMenuPanelItemView& row);
    // Null puts the selector away.
    void AttachChoosePluginToItemView(ContextMenuPanelItemView* row);
    // The row whose selector opened last folds, as a tap on its arrow would fold it.
    void FoldSelectedPanel();

private:
    void LinkPicked(const std::string& uid, const std::shared_ptr<Network::NetworkPluginParamsModel>& param);

    ContextMenuPanelView& _view;
    ContextMenuItemsEditor& editor_;
    const IActiveListItemsDistributor& rows_;
    Services services_;
    std::function<void()> refresh_;
    ContextMenuPanelItemView* _lastSelectedItem = nullptr;
    // Late picks of the selector check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
