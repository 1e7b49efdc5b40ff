#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "panels/states/EditorPanelServices.h"
#include "panels/states/EditorPanelStateData.h"

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class EditorAttributePanelState;

// The attribute editor panels' machine: one state (and so at most one panel) for the chosen
// control, attribute and edit type. The tool bar's reset tab ("ui_reset_value") asks the current
// state to reset. Main thread only.
class EditorAttributePanelStateController : public Core::Controllers::StateController,
                                            public Core::Controllers::Singleton<EditorAttributePanelStateController> {
public:
    explicit EditorAttributePanelStateController(EditorPanelServices services = {});

    void SetStateFromStateData(const EditorPanelStateData& data);
    void ResetStateToDefault();
    void SetInnerSizeEditState(const EditorPanelStateData& data);
    void ReloadCurrentState(const EditorPanelStateData& data);

    EditorAttributePanelState* CurrentState() const;
    engine::ReactiveCommand<EditorAttributePanelState*>& OnStateChanged() { return onStateChanged_; }
    // The state the request selects, not yet entered.
    std::unique_ptr<EditorAttributePanelState> ChooseState(const EditorPanelStateData& data) const;

    using Maker = std::unique_ptr<EditorAttributePanelState> (*)(const EditorPanelStateData&, const EditorPanelServices&);
    // Whether a request with the edit type opens a panel for the attribute.
    static bool OpensPanel(const Core::Models::IAttribute& attribute, Core::Models::AttributeEditType edit);
    // Whether requests with the two edit types open one and the same panel.
    static bool OpenSamePanel(const Core::Models::IAttribute& attribute, Core::Models::AttributeEditType a, Core::Models::AttributeEditType b);

private:
    // What makes the state a request for the attribute with the edit type selects; none when it
    // selects the empty default state.
    static Maker Pick(const Core::Models::IAttribute& attribute, Core::Models::AttributeEditType edit);
    void SetStateWithNotify(std::unique_ptr<EditorAttributePanelState> state);
    void TrySetDefaultValueFromMacrotype(const EditorPanelStateData& data) const;

    EditorPanelServices services_;
    engine::ReactiveCommand<EditorAttributePanelState*> onStateChanged_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI
