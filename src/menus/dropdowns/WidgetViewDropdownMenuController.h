#pragma once

#include "menus/dropdowns/DropdownMenuItemModel.h"
#include "shell/dropdowns/IWidgetDropdownMenuController.h"
#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class BarIconLoader;
class DropdownMenuItemView;
class DropdownMenuPanelView;
class IDropdownMenuStateController;
class WidgetViewDropdownMenuUiSettings;

// The view-mode widget menu: the authored rows the account's rights leave, each enabled by its
// right, and what a tap on each does. Rebuilt on every opening. Main thread only.
class WidgetViewDropdownMenuController final : public IWidgetDropdownMenuController {
public:
    using Model = DropdownMenuItemModel<WidgetViewDropdownMenuSettingInstaller>;
    using WidgetPtr = std::shared_ptr<Core::Models::IWidget>;
    using LayoutPtr = std::shared_ptr<Core::Models::ILayout>;
    // The app around the menu; a missing check counts as no right.
    struct Services {
        std::function<WidgetPtr()> CurrentWidget;
        std::function<LayoutPtr()> ActiveLayout;
        // An editable active widget and the edit right.
        std::function<bool()> CanEditWidget;
        std::function<bool()> CanCreateWidget;
        std::function<bool(const std::string&)> CanShareWidget;
        std::function<bool(const std::string&)> CanDeleteWidget;
        // The account is one of the widget's members, which is what lets it leave the widget.
        std::function<bool(const std::string&)> CanUnsubscribeWidget;
        std::function<bool()> DisplayHiddenWidgets;
        // Asks the desktop for edit access to the active widget.
        std::function<void()> EnterEditor;
        // Asks the desktop to duplicate the active widget.
        std::function<void()> DuplicateWidget;
        BarIconLoader* Icons = nullptr;
    };

    WidgetViewDropdownMenuController(DropdownMenuPanelView& view, const WidgetViewDropdownMenuUiSettings& settings,
                                     IDropdownMenuStateController& dropdowns, Services services);

    void UpdateDropdownUi() override;
    const std::vector<Model>& Models() const { return models_; }
    void OnMenuItemClicked(std::size_t row);
    void OnSwitchMenuItemStateChange(std::size_t row);
    static bool HasNoHiddenWidgets(const LayoutPtr& layout);

private:
    void GenerateMenuItemModels();
    void UpdateMenuItemState(Model& model) const;
    void UpdateMenuItems();

    DropdownMenuPanelView& view_;
    const WidgetViewDropdownMenuUiSettings& settings_;
    IDropdownMenuStateController& dropdowns_;
    Services services_;
    std::vector<Model> models_;
};

} // namespace PVA::GUI
