#pragma once

#include "menus/dropdowns/DropDownSettingsItemConstructor.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/LayoutEntityInfoDropdownMenuItemModel.h"
#include "menus/dropdowns/RectTweens.h"
#include "shell/dropdowns/IDropdownMenuUi.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::Network {
class NetworkPluginCatalogService;
class PluginCatalogRequests;
} // namespace PVA::Network

namespace PVA::GUI {

class DropdownMenuItemView;
class IDropdownMenuStateController;
class LayoutEntityInfoDropdownMenuUiSettings;

// The info sheet of the application, a widget or a control: one row per fact, built afresh on
// every opening. A plain or value row copies its value, a forward row opens what it names, an
// expand row shows its description under it (one at a time). Main thread only.
class LayoutEntityInfoDropdownMenuController final : public IDropdownMenuUi {
public:
    using Model = LayoutEntityInfoDropdownMenuItemViewModel;
    using Row = LayoutEntityInfoDropdownMenuSettingsInstaller::DropdownMenuItem;
    struct Services {
        DropDownSettingsItemConstructor::Services Values;
        std::string PvaVersion;
        // The desktop's version while the link is up, none otherwise.
        std::function<std::optional<std::string>()> PvwVersion;
        // Writes the text to the system clipboard and says so.
        std::function<void(const std::string&)> CopyToClipboard;
        std::function<void()> VisitWebsite;
        // Height of the action bar the sheet hangs under.
        float TopBar = 0;
        // Where a linked attribute's plugin is named; without it every plugin reads "Unknown".
        const Network::NetworkPluginCatalogService* Catalog = nullptr;
        // Fetches the catalogue before a sheet that names plugins; without it the sheet is built at once.
        Network::PluginCatalogRequests* Requests = nullptr;
    };

    LayoutEntityInfoDropdownMenuController(DropdownMenuPanelView& view, const LayoutEntityInfoDropdownMenuUiSettings& settings,
                                           IDropdownMenuStateController& dropdowns, Services services);

    void UpdateDropdownUi(const std::any& model) override;
    // A catalogue still on its way for the closed sheet builds nothing.
    void CloseMenu() override;
    void OnMenuItemClick(std::size_t row);
    void DeselectAllItems();
    std::string GetItemSettingDropdownRawText(LayoutEntityInfoDropdownContextType role);

private:
    // Some row shows a plugin link and the catalogue is not up to date.
    bool NeedsPluginCatalog(const std::vector<Row>& rows) const;
    void GenerateMenuItemModels(std::vector<Row> rows);
    bool IsWidgetFlag(LayoutEntityInfoDropdownContextType role) const;
    std::string GetItemSettingText(const Row& row) const;
    std::string GetItemSettingSecondaryText(const Row& row) const;
    std::string GetItemSettingDescription(Row& row) const;
    std::string GetItemSettingAttributeSourceValue(const Row& row) const;
    void OnItemForwardClick(const Model& model);
    // Puts the rows under each other, the expanded one with its description's height.
    // With `animated`, rows and the sheet move to their new places over 0.2 s.
    void LayOut(bool animated = false);
    static InteractableComponentStateType Shown(const Model& item);
    // The row's colours for its model's state: a selected (expanded) row is drawn so.
    void Paint(DropdownMenuItemView& row, const Model& item) const;
    float SheetHeight(float content, const std::vector<DropdownMenuPanelView::RowSpan>& rows) const;

    DropdownMenuPanelView& _menuView;
    const LayoutEntityInfoDropdownMenuUiSettings& _settings;
    IDropdownMenuStateController& dropdowns_;
    Services services_;
    std::shared_ptr<Core::Models::IEntityModel> _entity;
    std::vector<Model> models_;
    std::optional<std::size_t> expanded_;
    RectTweens tweens_;
    std::unique_ptr<DropDownSettingsItemConstructor> _dropDownSettingsItemConstructor;
    // The opening a catalogue answer may still build; replaced at each opening, dropped on close.
    std::shared_ptr<int> opening_;
};

} // namespace PVA::GUI
