#pragma once

#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ControlEditorClickEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

class EditorStateController;

// Decides what a tap on a control in Editor mode selects: the control, its locked ancestor, its
// tab strip or toggle bar, its radio-button group, the presets menu, or nothing (a second tap).
// Keeps the same property or attribute editor open across controls of one type. A container
// singleton; main thread only.
class ControlEditorActionHandler : public engine::IDisposable {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Inject = engine::Inject<EditorStateController&>;

    explicit ControlEditorActionHandler(EditorStateController& editor);
    void Dispose() override { clicks_ = engine::Subscription{}; }

private:
    void OnControlClick(const Signals::ControlEditorClickEventSignalData& data);
    // Opens the cached property, or attribute, of the same type on another control.
    void OpenSameEditor(const ControlPtr& control);

    EditorStateController& editor_;
    engine::Subscription clicks_;
};

} // namespace PVA::Core::Controllers
