#pragma once

#include "model/contracts/IPrepareForSave.h"
#include "model/controls/ControlModel.h"
#include "model/services/FrameActions.h"
#include "model/services/OwnedSubscriptions.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

class IControlsCloneController;

class ButtonModel;
class ToggleBarAlignmentStrategy;

// A strip of buttons, each sending its value when pressed. On its Group property: Action holds
// the button values as an item list, CloneableSelectedId the stored button's 1-based position,
// Orientation the layout (Vertical stacks, Horizontal or none puts them side by side).
class ToggleBarModel final : public ControlModelOf<ToggleBarModel>, public IPrepareForSave<ToggleBarModel> {
public:
    explicit ToggleBarModel(IControlsCloneController* controlsCloneController);
    ToggleBarModel(const ToggleBarModel&) = default;

    std::vector<std::shared_ptr<ButtonModel>> Buttons() const;
    // Group.Action's text; empty without it.
    std::string ActionJson() const;
    // Written as one undoable command; nothing without Group.Action (logged).
    void SetActionJson(const std::string& json);
    std::vector<std::string> Actions() const;
    void SetActions(const std::vector<std::string>& actions);

    void ReAlign() { AlignButtons(); }
    void AlignButtons();
    void AddChildModel(const std::shared_ptr<ControlModel>& child) override;
    void RemoveChildModel(const std::shared_ptr<ControlModel>& child) override;
    // Clones the first button; once the clone exists it gets a value of its own.
    void AddNewTab();
    // Appends positions as values until every button has one, at most toAdd.
    void ExpandActionValues(int toAdd);
    void TrimExtraActions();
    // The button's stored value, or its 1-based position when it has none.
    std::string GetButtonValue(const std::shared_ptr<ControlModel>& button) const;
    void VisualySelectButton(const std::shared_ptr<ControlModel>& selected);
    void ResetColorsBeforeSave();
    // The stored button; the first one when nothing is stored or the stored text is not a number,
    // none when the number names no button (both of these logged).
    std::shared_ptr<ButtonModel> GetSelectedButton() const;
    void SaveSelectedButton(const std::shared_ptr<ControlModel>& button);
    void RotateAroundAxis();
    bool IsThisMyButton(const std::shared_ptr<ControlModel>& control) const;
    void PrepareForSaveInPVW() override;
    bool CanSpawnPresetsInside() const override { return false; }

private:
    std::unique_ptr<ToggleBarAlignmentStrategy> AlignmentStrategy();
    std::shared_ptr<IAttribute> GroupAttribute(AttributeType type) const;
    void OnSizeChanged();
    void AlignButtonsNextFrameInEditor();
    void CreateButton();
    int IndexOfButton(const std::shared_ptr<ControlModel>& control) const;
    void Rotate();

    IControlsCloneController* controlsCloneController_;
    OwnedSubscriptions subscriptions_;
    FrameActions frames_;
};

} // namespace PVA::Core::Models
