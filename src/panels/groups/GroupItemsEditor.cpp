/*
 * Holds the rows of one radio group or one toggle bar in memory and writes the whole list back
 * after each change. Load fills rows_ from the model. The editing methods check the mode and the
 * index, change rows_ and finish with Store. Where positions shift, Renumber has to run before
 * Store, because the default item is stored by its row's uid.
 */
#include "panels/groups/GroupItemsEditor.h"

#include "foundation/logging/AppLogger.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "panels/groups/RadioButtonGroupPanelController.h"
#include "panels/groups/StoreGroupItemsCommand.h"
#include "presentation/controls/ToggleBarFacade.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
using Decoder = Services::RadiobuttonJsonDecoder;

} // namespace

// A max below min is raised to it: min 3 and max 1 give 3 and 3. A negative min_ becomes 0, which
// also keeps the cast to size_t in Load from turning into a huge count.
GroupItemsEditor::GroupItemsEditor(std::shared_ptr<Core::Models::RadioButtonGroupModel> group, Mode mode, int min, int max,
                                   std::function<std::string(int)> placeholder)
    : group_(std::move(group)), mode_(mode), min_(std::max(0, min)), max_(std::max(min, max)), placeholder_(std::move(placeholder))
{
    Load();
}

// The limits stay 0 and are not consulted: adding and deleting need the RadioCaptions mode.
GroupItemsEditor::GroupItemsEditor(std::shared_ptr<Core::Models::ToggleBarModel> bar) : bar_(std::move(bar)), mode_(Mode::ToggleBar) { Load(); }

void GroupItemsEditor::Load()
{
    rows_.clear();
    if (bar_) {
        // Every button gets a value before the list is made: a bar without stored values lists
        // the buttons' numbers, not empty values.
        ToggleBarFacade::FixActions(*bar_);
        const auto buttons = bar_->Buttons().size();
        const auto values = bar_->Actions();
        // A mismatch is only logged; the list still gets one row per button, and values beyond the
        // last button are not listed.
        if (buttons != values.size()) {
            MerrowinLab::Utils::AppLogger::PrintError("ALLERT!!! NOT MATCHING DATA ARRAYS");
        }
        for (std::size_t i = 0; i < buttons; ++i) {
            auto row = GroupPanelItemModel::Empty("", static_cast<int>(i), State::Enabled);
            // A shorter value list reads as empty values instead of past its end.
            row.ItemValue = i < values.size() ? values[i] : std::string();
            row.Caption = "Button #" + std::to_string(i + 1);
            rows_.push_back(std::move(row));
        }
        return;
    }
    if (!group_) {
        return;
    }
    const auto data = Decoder::GetRadioButtonDataParsedFromJsonValues(*group_);
    const auto selected = group_->GetCloneableSelectedId();
    // Every stored item is kept, even beyond max; filler rows bring the list up to min.
    const auto count = std::max<std::size_t>(data.Captions.size(), static_cast<std::size_t>(min_));
    // With two stored captions and min 3, the third row has an empty caption and value. Such
    // filler rows reach the model with the next Store, since loading a group does not write to it.
    for (std::size_t i = 0; i < count; ++i) {
        const auto uid = RadioButtonGroupPanelController::GetRadioButtonItemUid(static_cast<int>(i));
        auto row = GroupPanelItemModel::Empty(uid, static_cast<int>(i), selected && *selected == uid ? State::Selected : State::Enabled);
        if (i < data.Captions.size()) {
            row.ChangeCaption(data.Captions[i]);
        }
        row.ItemValue = i < data.ItemValues.size() ? data.ItemValues[i] : std::string();
        rows_.push_back(std::move(row));
    }
}

// A group loaded with more than max rows cannot grow until deletes bring it below max.
bool GroupItemsEditor::CanAdd() const { return mode_ == Mode::RadioCaptions && Count() < max_; }

bool GroupItemsEditor::CanDelete() const { return mode_ == Mode::RadioCaptions && Count() > min_; }

std::string GroupItemsEditor::ShownCaption(int index) const
{
    if (!InRange(index)) {
        return std::string();
    }
    const auto& caption = rows_[static_cast<std::size_t>(index)].Caption;
    // A toggle bar's caption is returned as it is; only radio rows fall back to the placeholder.
    if (!caption.empty() || mode_ == Mode::ToggleBar) {
        return caption;
    }
    return placeholder_ ? placeholder_(index) : std::string();
}

bool GroupItemsEditor::Add()
{
    if (!CanAdd()) {
        return false;
    }
    // Count() is read before the row goes in, so with three rows the new one gets index 3 and the
    // uid for that position.
    rows_.push_back(GroupPanelItemModel::Empty(RadioButtonGroupPanelController::GetRadioButtonItemUid(Count()), Count(), State::Enabled));
    Store();
    return true;
}

bool GroupItemsEditor::Delete(int index)
{
    if (!CanDelete() || !InRange(index)) {
        return false;
    }
    // The row goes whole: its caption and its value with it.
    rows_.erase(rows_.begin() + index);
    Renumber();
    Store();
    return true;
}

bool GroupItemsEditor::Move(int from, int to)
{
    if (mode_ == Mode::ToggleBar || !InRange(from) || !InRange(to) || from == to) {
        return false;
    }
    auto row = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    // The target is the index the row ends up at, counted after the removal: moving 0 to 2 in A B
    // C D leaves B C D, then B C A D; moving 3 to 1 gives A D B C.
    rows_.insert(rows_.begin() + to, std::move(row));
    Renumber();
    Store();
    return true;
}

void GroupItemsEditor::SetCaption(int index, const std::string& text)
{
    // Captions change only in RadioCaptions, values only in the other two modes, so one editor
    // never edits both.
    if (mode_ != Mode::RadioCaptions || !InRange(index)) {
        return;
    }
    rows_[static_cast<std::size_t>(index)].ChangeCaption(text);
    Store();
}

void GroupItemsEditor::SetValue(int index, const std::string& value)
{
    if (mode_ == Mode::RadioCaptions || !InRange(index)) {
        return;
    }
    rows_[static_cast<std::size_t>(index)].ChangeItemValue(value);
    Store();
}

void GroupItemsEditor::SelectDefault(int index)
{
    if (mode_ == Mode::ToggleBar || !InRange(index)) {
        return;
    }
    // Read before the loop, which overwrites the states. The loop sets every row, so at most one
    // stays selected, and none when the tapped row already was.
    const bool wasSelected = rows_[static_cast<std::size_t>(index)].State == State::Selected;
    for (int i = 0; i < Count(); ++i) {
        rows_[static_cast<std::size_t>(i)].State = i == index && !wasSelected ? State::Selected : State::Enabled;
    }
    Store();
}

void GroupItemsEditor::Renumber()
{
    // Uids stay position + 1; the default mark travels with its row.
    for (int i = 0; i < Count(); ++i) {
        auto& row = rows_[static_cast<std::size_t>(i)];
        // Rows still in their place are skipped, because ChangeUid also marks a row as set and
        // dirty. After deleting row 1 of four, only the old rows 2 and 3 change.
        if (row.Index != i) {
            row.ChangeUid(RadioButtonGroupPanelController::GetRadioButtonItemUid(i), i);
        }
    }
}

void GroupItemsEditor::Store()
{
    std::vector<std::string> captions;
    std::vector<std::string> values;
    // Stays "0" when no row is selected; uids start at 1, so it matches no item.
    std::string selected = "0";
    for (const auto& row : rows_) {
        captions.push_back(row.Caption);
        values.push_back(row.ItemValue);
        if (row.State == State::Selected) {
            selected = row.Uid;
        }
    }
    if (bar_) {
        // A bar takes the values alone; the button captions made in Load and the default mark are
        // not stored.
        bar_->SetActionJson(Decoder::StringArrToJson(values));
        return;
    }
    if (group_) {
        // All three parts travel in one command, so the default uid fits the order of the lists
        // stored with it.
        Core::Signals::ExecuteCommandEvent::Invoke(
            {std::make_shared<StoreGroupItemsCommand>(group_, Decoder::StringArrToJson(captions), Decoder::StringArrToJson(values), selected)});
    }
}

} // namespace PVA::GUI
