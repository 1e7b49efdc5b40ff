#pragma once

#include "editor/systems/ExitPresetEditorSystem.h"
#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

#include <functional>

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Leaves the editor on "exit_editor": a changed widget is offered for saving (save, or discard
// its edits); an unchanged one is reverted and the app returns to View mode. Main thread only.
class ExitEditorSystem : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Inject<ExitPresetEditorSystem&>;
    explicit ExitEditorSystem(ExitPresetEditorSystem& presetExit) : presetExit_(presetExit) {}

    void Initialize() override;
    void Dispose() override;

    // Whether the edited widget is dirty.
    static bool HasChanges();
    void ExitEditor();

private:
    void OnActionCommand(const Signals::ActionCommandEventSignalData& data);
    // True when a dialog now decides how the exit ends.
    static bool OfferSaving();
    static void Save();
    static void Discard();
    static void RevertEditor(std::function<void(bool)> done);

    ExitPresetEditorSystem& presetExit_;
    engine::Subscription subscription_;
};

} // namespace PVA::Core::Controllers
