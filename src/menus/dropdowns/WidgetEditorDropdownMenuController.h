#pragma once

#include "menus/dropdowns/DropdownMenuItemModel.h"
#include "shell/dropdowns/IWidgetDropdownMenuController.h"
#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"

#include <functional>
#include <vector>

namespace PVA::GUI {

class DropdownMenuItemView;
class DropdownMenuPanelView;
class WidgetEditorDropdownMenuUiSettings;

// The editor's widget menu: the authored rows (the preset editor's while it is on), the pin
// switch showing whether the widget is pinned, and each tap publishing the row's command.
// Rebuilt on every opening. Main thread only.
class WidgetEditorDropdownMenuController final : public IWidgetDropdownMenuController {
public:
    using Model = DropdownMenuItemModel<WidgetEditorDropdownMenuSettingsInstaller>;
    struct Services {
        std::function<bool()> IsPresetEditor;
        std::function<bool()> IsCurrentWidgetPinned;
    };

    WidgetEditorDropdownMenuController(DropdownMenuPanelView& view, const WidgetEditorDropdownMenuUiSettings& settings, Services services);

    void UpdateDropdownUi() override;
    const std::vector<Model>& Models() const { return models_; }
    // A tap on a switch row's label flips its switch, as a tap on the switch does.
    void OnMenuItemClick(std::size_t row, DropdownMenuItemView& view) const;
    void OnSwitchMenuItemStateChange(std::size_t row) const;

private:
    DropdownMenuPanelView& view_;
    const WidgetEditorDropdownMenuUiSettings& settings_;
    Services services_;
    std::vector<Model> models_;
};

} // namespace PVA::GUI
