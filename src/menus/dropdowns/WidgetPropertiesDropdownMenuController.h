#pragma once

#include "menus/dropdowns/RectTweens.h"
#include "menus/dropdowns/WidgetPropertiesDropdownMenuItemModel.h"
#include "shell/dropdowns/IDropdownMenuUi.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
struct Vector2;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class DropdownMenuPanelView;
class IDialogMenuStateController;
class IDropdownMenuStateController;
class IWidgetPropertyPluginSelector;
class WidgetPropertiesDropdownMenuUiSettings;
class WidgetPropertiesMenuItemOptionsPanelView;

// The widget properties menu: one accordion row per authored attribute of the current widget's
// General property. A switch row unfolds On, Off and From a plugin (each choice an undoable edit,
// or the plugin link); the sorting-order row unfolds the stepper that moves the widget in its
// group's order, undoably. Rebuilt on every opening. Main thread only.
class WidgetPropertiesDropdownMenuController final : public IDropdownMenuUi {
public:
    using Model = WidgetPropertiesDropdownMenuItemModel;
    using SetOption = WidgetPropertyAttributeSetOption;
    using WidgetPtr = std::shared_ptr<Core::Models::IWidget>;
    struct Services {
        Model::Lookups Lookups;
        std::function<WidgetPtr()> CurrentWidget;
        // The widgets the current one is ordered among: the shown layout's visible ones.
        std::function<std::vector<WidgetPtr>()> LayoutWidgets;
        // The current widget's 1-based place in its group, or "not found".
        std::function<std::string()> SortingOrderText;
        IDialogMenuStateController* Dialogs = nullptr;
        std::shared_ptr<IWidgetPropertyPluginSelector> PluginSelector;
        // Height of the bar the sheet hangs under.
        float TopBar = 0;
    };

    WidgetPropertiesDropdownMenuController(DropdownMenuPanelView& view, WidgetPropertiesMenuItemOptionsPanelView& options,
                                           const WidgetPropertiesDropdownMenuUiSettings& settings, IDropdownMenuStateController& dropdowns,
                                           Services services);

    // `model`: a row model to expand again, or anything else for none.
    void UpdateDropdownUi(const std::any& model) override;
    void TryCacheModel(const Model* model);
    const std::vector<Model>& Models() const { return models_; }
    // A tap on a row: collapses it when expanded, else collapses the expanded one and expands it.
    void OnMenuItemClicked(std::size_t row);
    void OnMenuItemSelected(std::size_t row, bool selected);
    void UpdateMenuItemPanelOnSelect(std::size_t row, SetOption option, bool selected, bool automatic);
    void UpdateExpandedLayout();
    void UpdateManualOptionSelect(std::size_t row, SetOption option, bool selected);
    void OnPluginParamReset(const Model& model);
    void OnPluginCatalogExit();

private:
    void SetDefaultState(Model& model) const;
    void ShowRowState(std::size_t row);
    void RemovePluginsFromValue(const Model& model, SetOption option) const;
    void OnPluginCatalogCallback(Model model, std::shared_ptr<Network::NetworkPluginParamsModel> parameter);
    void OnResetAccepted(const Model& model);
    void ShowPluginSelector(std::size_t row);
    void StepSortingOrder(bool later);
    // Rows under each other, the expanded one followed by its options (and the plugin selector);
    // `animated` moves them there over 0.2 s instead of at once.
    void LayOut(bool withPluginSelector, bool animated);
    // Each rectangle's move (or the panel's resize) replaces its running one.
    void MoveTo(engine::RectTransform& rect, engine::Vector2 to, bool size, bool animated);
    std::optional<std::size_t> SelectedRow() const;

    DropdownMenuPanelView& view_;
    WidgetPropertiesMenuItemOptionsPanelView& options_;
    const WidgetPropertiesDropdownMenuUiSettings& settings_;
    IDropdownMenuStateController& dropdowns_;
    Services services_;
    std::vector<Model> models_;
    std::optional<Model> cachedSelectedModel_;
    RectTweens tweens_;
};

} // namespace PVA::GUI
