#pragma once

#include "model/enums/InteractableComponentStateType.h"

#include <optional>
#include <string>

namespace PVA::GUI {

// The data of one item row of the group editor panel: a caption and the value it sends travel
// together; a radio group's row also carries its uid (position + 1) and whether it is the
// group's default item.
struct GroupPanelItemModel {
    std::string Uid;
    int Index = 0;
    std::string Caption;
    std::string ItemValue;
    bool IsSet = false;
    bool IsDirty = false;
    bool IsExpanded = false;
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;

    static GroupPanelItemModel Empty(std::string uid, int index, InteractableComponentStateType state)
    {
        GroupPanelItemModel model;
        model.Uid = std::move(uid);
        model.Index = index;
        model.State = state;
        return model;
    }
    void ChangeUid(std::string uid, int index)
    {
        Uid = std::move(uid);
        Index = index;
        IsSet = true;
        IsDirty = true;
    }
    // A comma would split the stored list: it becomes a full stop.
    void ChangeCaption(std::string text)
    {
        for (auto& c : text) {
            if (c == ',') {
                c = '.';
            }
        }
        Caption = std::move(text);
    }
    void ChangeItemValue(std::string value) { ItemValue = std::move(value); }
    void SetDirty() { IsDirty = true; }
};

} // namespace PVA::GUI
