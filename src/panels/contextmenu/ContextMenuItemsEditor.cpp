/*
 * Holds the editable list of menu entries and turns each stored change into one undoable command.
 * Public edits check their indices, then hand Publish a step that works on the rows; the command
 * runs that step and tells the editor that the rows changed. A slot, meaning a uid with its index,
 * belongs to a position in the list, so moving an entry gives it the slot of its new place. Steps
 * capture indices and values and get the editor as an argument, so they do not keep it alive.
 */
#include "panels/contextmenu/ContextMenuItemsEditor.h"

#include "editor/commands/DeleteGatewayParamCommand.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "panels/contextmenu/ContextMenuEditCommand.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace PVA::GUI {

using Core::Signals::ExecuteCommandEvent;

// Shared ownership is required: Publish uses weak_from_this, which gives an empty pointer for an
// editor no shared_ptr owns.
std::shared_ptr<ContextMenuItemsEditor> ContextMenuItemsEditor::Make(Item::ControlPtr control, Item::AttributePtr attribute, int min, int max,
                                                                     Services services)
{
    return std::shared_ptr<ContextMenuItemsEditor>(new ContextMenuItemsEditor(std::move(control), std::move(attribute), min, max, std::move(services)));
}

// The lambda returns the live list, so a toolbar check made after an edit step sees the rows as
// that step left them.
ContextMenuItemsEditor::ContextMenuItemsEditor(Item::ControlPtr control, Item::AttributePtr attribute, int min, int max, Services services)
    : control_(std::move(control)), attribute_(std::move(attribute)), min_(min), max_(max), services_(std::move(services)),
      toolbarReset_(services_.ResetToolbar, [this]() -> const std::vector<Item>& { return rows_; })
{
}

void ContextMenuItemsEditor::GenerateInitialMenuItems()
{
    rows_.clear();
    auto existing = control_ ? services_.Existing.GetExistingPluginModels(control_) : std::vector<Item>{};
    const auto count = static_cast<int>(existing.size());
    // min wins over max.
    const auto wanted = std::max(std::min(count, max_), min_);
    // With 2 existing entries, min 3 and max 5, wanted is 3: two are kept and one empty row is
    // added. With 7 entries it is 5, and the last two are left out of the list but not deleted.
    for (int k = 0; k < wanted; ++k) {
        if (k < count) {
            rows_.push_back(std::move(existing[k]));
            continue;
        }
        const auto index = NextListItemIndex();
        const auto uid = SlotUid(index);
        if (!uid.empty()) {
            rows_.push_back(NewItem(uid, index));
        }
    }
}

bool ContextMenuItemsEditor::Add()
{
    if (!CanAdd()) {
        return false;
    }
    const auto index = NextListItemIndex();
    const auto uid = SlotUid(index);
    if (uid.empty()) {
        return false;
    }
    // Nothing is stored until the entry is linked, so adding is no command.
    rows_.push_back(NewItem(uid, index));
    RowsChanged();
    return true;
}

// True means an edit was published, be it a removal or, at min rows, a reset; false means the
// index was out of range.
bool ContextMenuItemsEditor::Delete(int index)
{
    if (!InRange(index)) {
        return false;
    }
    if (static_cast<int>(rows_.size()) <= min_) {
        Publish([index](ContextMenuItemsEditor& editor) {
            editor.Unlink(index);
            editor.toolbarReset_.TryResetToolbar();
        });
        return true;
    }
    Publish([index](ContextMenuItemsEditor& editor) {
        // The deleted entry moves to the last slot in use, the following ones up one slot each.
        const auto last = static_cast<int>(editor.rows_.size()) - 1;
        // Deleting the first of A, B, C in slots 0, 1, 2 gives B, A, C and then B, C, A; A now
        // holds slot 2, and that slot is the one emptied.
        for (int i = index; i < last; ++i) {
            editor.SwapSlots(i, i + 1);
        }
        // Unlinked before it is popped, because the row is what leads to the gateways to delete.
        editor.Unlink(last);
        editor.rows_.pop_back();
        editor.toolbarReset_.TryResetToolbar();
    });
    return true;
}

bool ContextMenuItemsEditor::Swap(int a, int b)
{
    // Swapping a row with itself would leave an undo step that changes nothing.
    if (!InRange(a) || !InRange(b) || a == b) {
        return false;
    }
    Publish([a, b](ContextMenuItemsEditor& editor) { editor.SwapSlots(a, b); });
    return true;
}

void ContextMenuItemsEditor::ChangeCaption(int index, const std::string& caption)
{
    ChangeText(index, caption, &Item::Caption, &Item::ChangeCaption);
}

void ContextMenuItemsEditor::ChangeIcon(int index, const std::string& iconName)
{
    ChangeText(index, iconName, &Item::IconName, &Item::ChangeIcon);
}

void ContextMenuItemsEditor::ChangeText(int index, const std::string& text, const std::string& (Item::*read)() const,
                                        void (Item::*write)(const std::string&))
{
    if (!InRange(index)) {
        return;
    }
    // The gateway's value is written in place, so undo writes the old text back.
    const auto old = (rows_[index].*read)();
    Publish([index, text, write](ContextMenuItemsEditor& editor) { (editor.rows_[index].*write)(text); },
            [index, old, write](ContextMenuItemsEditor& editor) { (editor.rows_[index].*write)(old); });
}

void ContextMenuItemsEditor::Link(int index, const Item::Gateway& actionGateway, const Network::NetworkPluginParamsModel* pluginParam)
{
    if (!InRange(index) || !actionGateway) {
        return;
    }
    Publish([index, actionGateway, pluginParam](ContextMenuItemsEditor& editor) {
        editor.rows_[index].SetGateway(actionGateway, editor.control_, editor.attribute_, pluginParam);
    });
}

void ContextMenuItemsEditor::Reset(int index)
{
    if (!InRange(index)) {
        return;
    }
    Publish([index](ContextMenuItemsEditor& editor) {
        editor.Unlink(index);
        editor.toolbarReset_.TryResetToolbar();
    });
}

void ContextMenuItemsEditor::ResetToInitialState()
{
    // The whole reset is one command, so a single undo brings all rows back.
    Publish([](ContextMenuItemsEditor& editor) {
        for (int i = 0; i < static_cast<int>(editor.rows_.size()); ++i) {
            editor.Unlink(i);
        }
        // Surplus rows go from the end. The floor of 0 stops a negative min from popping an empty
        // list.
        while (static_cast<int>(editor.rows_.size()) > std::max(editor.min_, 0)) {
            editor.rows_.pop_back();
        }
    });
}

// An index that matches no row, such as -1, closes all of them.
void ContextMenuItemsEditor::SetOpen(int index)
{
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        rows_[i].SetState(i == index ? InteractableComponentStateType::Selected : InteractableComponentStateType::Enabled);
    }
}

int ContextMenuItemsEditor::OpenIndex() const
{
    const auto open = std::find_if(rows_.begin(), rows_.end(), [](const Item& row) { return row.State() == InteractableComponentStateType::Selected; });
    return open == rows_.end() ? -1 : static_cast<int>(open - rows_.begin());
}

int ContextMenuItemsEditor::IndexOfSlot(const std::string& uid) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&uid](const Item& row) { return row.Uid() == uid; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Counts on from the highest slot and not from the number of rows: slots 0 and 4 give 5, where the
// row count would give 2. Only an empty list asks the menu helper.
int ContextMenuItemsEditor::NextListItemIndex() const
{
    if (rows_.empty()) {
        return control_ ? services_.MenuHelper.GetNextMenuItemIndex(*control_) : 0;
    }
    const auto highest = std::max_element(rows_.begin(), rows_.end(), [](const Item& a, const Item& b) { return a.Index() < b.Index(); });
    return highest->Index() + 1;
}

std::string ContextMenuItemsEditor::SlotUid(int index) const
{
    if (!control_) {
        return {};
    }
    // A type without a menu, or an index past its slots, has no slot: no row is made for it.
    try {
        // Only invalid_argument means "no slot" and becomes an empty uid, which callers test
        // before making a row; other exceptions pass through.
        return services_.Macrotypes.GetContextMenuByIndex(control_->GetControlType(), index);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

ContextMenuItemsEditor::Item ContextMenuItemsEditor::NewItem(const std::string& uid, int index) const
{
    // Slot indices start at 0 and placeholder numbers at 1, so slot 0 asks for placeholder 1.
    return Item::Empty(uid, index, control_, InteractableComponentStateType::Enabled, services_.Factory,
                       services_.Placeholder ? services_.Placeholder(index + 1) : std::string());
}

void ContextMenuItemsEditor::Publish(std::function<void(ContextMenuItemsEditor&)> apply, std::function<void(ContextMenuItemsEditor&)> revert)
{
    // The attribute is the command's context; the weak pointer keeps a stored command from holding
    // a closed editor alive.
    ExecuteCommandEvent::Invoke({std::make_shared<ContextMenuEditCommand>(weak_from_this(), attribute_, std::move(apply), std::move(revert))});
}

void ContextMenuItemsEditor::SwapSlots(int a, int b)
{
    const auto uidA = rows_[a].Uid();
    const auto indexA = rows_[a].Index();
    const auto uidB = rows_[b].Uid();
    const auto indexB = rows_[b].Index();
    // The swap moves the entries with their uids, and ChangeUid then gives each position its old
    // slot back. X in slot 0 and Y in slot 1 become Y in slot 0 and X in slot 1.
    std::swap(rows_[a], rows_[b]);
    rows_[a].ChangeUid(uidA, indexA, attribute_);
    rows_[b].ChangeUid(uidB, indexB, attribute_);
}

// Expects a valid index. The row stays in the list with its slot, but loses its gateways and takes
// the placeholder caption.
void ContextMenuItemsEditor::Unlink(int index)
{
    auto& row = rows_[index];
    Network::GatewayList gateways;
    for (const auto& gateway : {row.ActionGateway(), row.CaptionGateway(), row.IconGateway()}) {
        if (gateway) {
            gateways.push_back(gateway);
        }
    }
    // An entry that has no gateways publishes no delete command.
    if (!gateways.empty()) {
        // Undoable, unlike the entry's own removal, so undo brings the gateways back.
        ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::DeleteGatewayParamCommand>(attribute_, std::move(gateways))});
    }
    // Copied before the row is replaced, so the chosen icon outlives the link.
    const auto icon = row.IconName();
    row = NewItem(row.Uid(), row.Index());
    if (!icon.empty()) {
        row.ChangeIcon(icon);
    }
}


} // namespace PVA::GUI
