#pragma once

#include "panels/groups/GroupPanelItemModel.h"
#include "panels/groups/IOrderedItemList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class RadioButtonGroupModel;
class ToggleBarModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The item list of a radio-button group or a toggle bar as the item editor edits it. A row's
// caption, value and default mark stay together through adds, deletes and moves; every change is
// stored as one undoable step (captions, values and the default item at once).
class GroupItemsEditor final : public IOrderedItemList {
public:
    enum class Mode { RadioCaptions, RadioValues, ToggleBar };

    // A radio group's list within [min, max] rows; a group may hold more than max, all kept.
    // placeholder names an empty caption by the row's 0-based index.
    GroupItemsEditor(std::shared_ptr<Core::Models::RadioButtonGroupModel> group, Mode mode, int min, int max,
                     std::function<std::string(int)> placeholder);
    // A toggle bar's values, one per button.
    explicit GroupItemsEditor(std::shared_ptr<Core::Models::ToggleBarModel> bar);

    // Reads the stored lists again (after an undo, say).
    void Load();
    const std::vector<GroupPanelItemModel>& Rows() const { return rows_; }
    Mode GetMode() const { return mode_; }
    bool CanAdd() const;
    bool CanDelete() const;

    bool Add();
    bool Delete(int index);
    int Count() const override { return static_cast<int>(rows_.size()); }
    bool Move(int from, int to) override;
    void SetCaption(int index, const std::string& text);
    void SetValue(int index, const std::string& value);
    // Makes the row the group's default item; tapped again, the group has none.
    void SelectDefault(int index);

    // The caption a row shows: its own, or the placeholder with its number.
    std::string ShownCaption(int index) const;

private:
    void Renumber();
    void Store();
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::shared_ptr<Core::Models::RadioButtonGroupModel> group_;
    std::shared_ptr<Core::Models::ToggleBarModel> bar_;
    Mode mode_;
    int min_ = 0;
    int max_ = 0;
    std::function<std::string(int)> placeholder_;
    std::vector<GroupPanelItemModel> rows_;
};

} // namespace PVA::GUI
