#pragma once

#include "engine/scene/Signal.h"
#include "panels/contextmenu/ContextMenuToolbarResetSystem.h"
#include "plugins/ContextMenuItemModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Network {
class ContextMenuGatewayParamWrapperFactory;
class ControlMacrotypeManager;
class ExistingPluginDistributor;
class GatewayParamContextMenuHelper;
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

// The entries of a control's context menu as the context-menu editor lists them, each bound to a
// slot of the control type's menu by its place in the list. Every edit (caption, icon, link,
// delete, move) is one undoable command, so undo keeps the gateway store, and through it the
// desktop, in step with the list.
class ContextMenuItemsEditor final : public std::enable_shared_from_this<ContextMenuItemsEditor> {
public:
    using Item = Network::ContextMenuItemModel;

    struct Services {
        const Network::ControlMacrotypeManager& Macrotypes;
        const Network::GatewayParamContextMenuHelper& MenuHelper;
        const Network::ExistingPluginDistributor& Existing;
        const Network::ContextMenuGatewayParamWrapperFactory* Factory;
        // The placeholder caption of a slot, numbered from 1.
        std::function<std::string(int)> Placeholder;
        // Run once no entry is linked any more (the attribute goes back to its default).
        std::function<void()> ResetToolbar;
    };

    static std::shared_ptr<ContextMenuItemsEditor> Make(Item::ControlPtr control, Item::AttributePtr attribute, int min, int max, Services services);

    // The linked entries in slot order, topped up with new ones to min rows (at most max).
    void GenerateInitialMenuItems();
    const std::vector<Item>& Rows() const { return rows_; }
    bool CanAdd() const { return static_cast<int>(rows_.size()) < max_; }
    // A new unlinked entry in the next free slot; false at max rows or without a slot there.
    bool Add();
    // At min rows or fewer the entry is reset instead of deleted.
    bool Delete(int index);
    // The two entries exchange places and slots.
    bool Swap(int a, int b);
    void ChangeCaption(int index, const std::string& caption);
    void ChangeIcon(int index, const std::string& iconName);
    void Link(int index, const Item::Gateway& actionGateway, const Network::NetworkPluginParamsModel* pluginParam);
    // The entry loses its link and takes its placeholder caption back; its icon stays.
    void Reset(int index);
    // Every entry reset and the list cut back to min rows, as one step.
    void ResetToInitialState();
    // Marks which entry's plugin selector is open (at most one); no edit, no command.
    void SetOpen(int index);
    int OpenIndex() const;
    // The position of the entry in that slot, -1 when none is.
    int IndexOfSlot(const std::string& uid) const;
    const Item::ControlPtr& Control() const { return control_; }
    const Item::AttributePtr& Attribute() const { return attribute_; }

    // Raised after each change of the list: an edit, its undo or its redo, an add.
    engine::Signal<>& OnRowsChanged() { return onRowsChanged_; }
    void RowsChanged() const { onRowsChanged_.Invoke(); }

    // The list as an undone edit left it.
    void RestoreRows(std::vector<Item> rows) { rows_ = std::move(rows); }

private:
    ContextMenuItemsEditor(Item::ControlPtr control, Item::AttributePtr attribute, int min, int max, Services services);

    int NextListItemIndex() const;
    std::string SlotUid(int index) const;
    Item NewItem(const std::string& uid, int index) const;
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(rows_.size()); }
    void Publish(std::function<void(ContextMenuItemsEditor&)> apply, std::function<void(ContextMenuItemsEditor&)> revert = {});
    void ChangeText(int index, const std::string& text, const std::string& (Item::*read)() const, void (Item::*write)(const std::string&));
    // Steps run inside a command.
    void SwapSlots(int a, int b);
    void Unlink(int index);

    Item::ControlPtr control_;
    Item::AttributePtr attribute_;
    int min_;
    int max_;
    Services services_;
    std::vector<Item> rows_;
    engine::Signal<> onRowsChanged_;
    ContextMenuToolbarResetSystem toolbarReset_;
};

} // namespace PVA::GUI
