#pragma once

#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

namespace PVA::Core::Signals {
struct MultipleControlSelectionSelectInDropDownPanelEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// Turns "select" in a control's context menu into the multiple-selection state for that control.
class EditorStateChangeObserver : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Inject<Controllers::EditorStateController&>;
    explicit EditorStateChangeObserver(Controllers::EditorStateController& editorStates);

    void Initialize() override;
    void Dispose() override;

private:
    void OnSelectInDropDownPanel(const Signals::MultipleControlSelectionSelectInDropDownPanelEventSignalData& data);

    Controllers::EditorStateController& editorStates_;
    engine::Subscription selections_;
};

} // namespace PVA::Core::Services
