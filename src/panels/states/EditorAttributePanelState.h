#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/states/IState.h"
#include "model/values/DynamicValue.h"
#include "panels/states/EditorPanelServices.h"
#include "panels/states/EditorPanelStateData.h"
#include "toolkit/theme/PanelsThemeEnums.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

class DynamicUiPanel;

// Base of every attribute panel state: writes an edited value to every selected control, asks
// before resetting to the default, shows the attribute's description, and redraws for a new
// target. Main thread only.
class EditorAttributePanelState : public Core::States::IState {
public:
    // How long after an accepted reset it is applied once more, while the state lasts.
    static constexpr int ResetRepeatMs = 500;

    EditorAttributePanelState(EditorPanelStateData data, EditorPanelServices services);
    ~EditorAttributePanelState() override;

    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    void OnUpdate() override {}
    void Dispose() override {}

    const EditorPanelStateData& Data() const { return data_; }

    // One undoable set-value command for the attribute on each selected control, all in one undo
    // step; none (and a toast saying why) when the selection mixes control types. `continuesLast`:
    // a further step of the last change (a finger still moving), undone with it.
    void ChangeAttributeValue(const Core::Models::DynamicValue& value, std::shared_ptr<Core::Models::IAttribute> attribute = nullptr,
                              bool continuesLast = false);
    void OnActionResetEvent();
    virtual void OnResetAccepted();
    virtual void OnResetCanceled() {}
    void OnAttributeInfoClick();
    // Takes the new control and attribute, then exits and enters again.
    virtual void RefreshState(const EditorPanelStateData& data);
    // The machine keeps a replaced state as its previous one: from here on a dialog answered or a
    // reset repeat due later finds it gone.
    void Leave();

    // The attributes an edit of `attribute` goes to, in order (empty for a mixed selection).
    std::vector<std::shared_ptr<Core::Models::IAttribute>> TargetsOf(const std::shared_ptr<Core::Models::IAttribute>& attribute) const;

protected:
    // The panel of the type, shown under the overlay, when it is of the view class.
    template <class View>
    View* Rent(AttributeEditorPanelType type)
    {
        return dynamic_cast<View*>(RentPanel(type));
    }
    void ReturnPanel(DynamicUiPanel* panel) const;
    const EditorPanelServices& Services() const { return services_; }
    // The default-value reset of the edited attribute on every control it was written to.
    void ResetToDefault();
    // The UI name of the attribute, as the tool bar and the dialogs show it.
    std::string UiName() const;
    virtual std::string ResetTitleName() const { return UiName(); }
    // The control and attribute of `data` become this state's, without leaving it.
    void TakeTarget(const EditorPanelStateData& data);
    // The action, run only while this state lasts: for answers that come after it may be gone.
    std::function<void()> WhileAlive(std::function<void()> action) const;

private:
    DynamicUiPanel* RentPanel(AttributeEditorPanelType type) const;
    std::vector<std::shared_ptr<Core::Models::ControlModel>> SelectedControls() const;

    EditorPanelStateData data_;
    EditorPanelServices services_;
    // Flips when the state goes, so a dialog answered later finds it gone.
    std::shared_ptr<bool> alive_;
    engine::Subscription resetRepeat_;
};

// The empty state: no panel.
class EditorAttributePanelDefaultState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
};

} // namespace PVA::GUI
