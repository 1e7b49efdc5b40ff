#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "panels/states/EditorPanelServices.h"
#include "panels/states/EditorPanelStateData.h"

#include <memory>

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

private:
    void SetStateWithNotify(std::unique_ptr<EditorAttributePanelState> state);
    void TrySetDefaultValueFromMacrotype(const EditorPanelStateData& data) const;

    EditorPanelServices services_;
    engine::ReactiveCommand<EditorAttributePanelState*> onStateChanged_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI
