#pragma once

#include "engine/scene/Vector2.h"
#include "network/ActionCommandParser.h"
#include "plugins/ContextMenuItemModel.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "toolkit/theme/MenuThemeEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

class BarIconLoader;
class DropdownMenuPanelView;
class IDropdownMenuStateController;
class WidgetContextDropdownMenuUiSettings;

// The context menus of one control: the editor's (by the authored rows, each enabled by the
// target and the selection) and the hidden control's, and view mode's (the control's linked menu
// items, then "Info"). The panel opens at the finger. Main thread only.
class WidgetContextDropdownMenuController final : public IWidgetContextMenuController {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    using Option = EditorControlContextOptionType;
    using State = InteractableComponentStateType;

    struct Row {
        std::string Text;
        std::string Icon;
        DropdownMenuItemType Type = DropdownMenuItemType::Item;
        Option Context = Option::None;
        State RowState = State::Enabled;
        // Its value names the row's role.
        Network::ActionCommandParser::ActionCommand Action;
        // The linked item a view-mode row stands for; none for the editor's rows and "Info".
        std::optional<Network::ContextMenuItemModel> Item;
    };
    struct Services {
        std::function<std::size_t()> SelectedCount;
        std::function<bool()> HaveControlsToPaste;
        std::function<bool()> IsPresetEditor;
        // The account's rights over a widget, by uid (the empty uid for a preset without one).
        std::function<bool(const std::string&)> CanEditWidget;
        std::function<bool(const std::string&)> CanDeleteWidget;
        // The control's linked context-menu items, in the order of its kind's menu.
        std::function<std::vector<Network::ContextMenuItemModel>(const ControlPtr&)> LinkedItems;
        // Where the first finger is, from the screen's bottom left.
        std::function<engine::Vector2()> TouchPoint;
        BarIconLoader* Icons = nullptr;
        float TopBar = 0;
        float BottomBar = 0;
    };

    WidgetContextDropdownMenuController(DropdownMenuPanelView& view, const WidgetContextDropdownMenuUiSettings& settings,
                                        IDropdownMenuStateController& dropdowns, Services services);

    void UpdateEditorContextDropdownMenu(const ControlPtr& control) override;
    void UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorPresetContextData& data) override;
    void UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorHiddenControlContextData& data) override;
    void UpdateViewContextDropdownMenu(const ControlPtr& control) override;
    const std::vector<Row>& Rows() const { return rows_; }
    void OnMenuItemClicked(std::size_t row);

private:
    std::vector<Row> AuthoredRows(WidgetContextDropdownMode mode) const;
    State ControlModeState(Option option) const;
    // Which corner of the panel sits at the point: a control's menu hangs from the finger to the
    // right, a popup item's to the left.
    enum class Corner { UpperLeft, UpperRight };
    void Show(engine::Vector2 point, Corner corner = Corner::UpperLeft);

    DropdownMenuPanelView& view_;
    const WidgetContextDropdownMenuUiSettings& settings_;
    IDropdownMenuStateController& dropdowns_;
    Services services_;
    ControlPtr target_;
    // View mode's rows act themselves; the editor's publish their commands to the open state.
    bool viewMode_ = false;
    std::vector<Row> rows_;
};

} // namespace PVA::GUI
