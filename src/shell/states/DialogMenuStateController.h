#pragma once

#include "engine/container/Hooks.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/states/DialogMenuState.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

// The dialog layer: one dialog at a time. Opening a dialog from Default is immediate; closing or
// replacing one hides it at once and enters the next 100 ms later, so the closing animation is not
// cut by the next dialog. Main thread only.
class DialogMenuStateController final : public IDialogMenuStateController,
                                        public engine::ITickable,
                                        public engine::IInitializable,
                                        public engine::IDisposable {
public:
    using StateMaker = std::function<std::unique_ptr<DialogMenuState>()>;
    static constexpr engine::Duration EntryDelay = std::chrono::milliseconds(100);

    // Requests Default, which becomes current 100 ms later.
    explicit DialogMenuStateController(engine::Scheduler& scheduler);
    ~DialogMenuStateController() override;

    // The dialogs' own states are added by the dialogs; a type without a maker yields no state.
    void AddState(DialogMenuStateType type, StateMaker maker);

    void SetState(DialogMenuStateType type, const std::any& args = {}) override;
    // The current dialog; during a delayed entry still the dialog already exited; none before the
    // first entry.
    DialogMenuState* CurrentState() const { return current_.get(); }
    DialogMenuState* PreviousState() const { return previous_.get(); }
    // Default while there is no current state yet.
    DialogMenuStateType CurrentType() const;
    engine::ReactiveCommand<DialogMenuStateType>& OnStateChanged() { return onStateChanged_; }

    void Tick() override;
    // Closes the dialog layer whenever the app mode changes.
    void Initialize() override;
    void Dispose() override;

private:
    struct PendingEntry {
        std::unique_ptr<DialogMenuState> State;
        std::any Args;
        engine::Subscription Timer;
    };

    std::unique_ptr<DialogMenuState> Build(DialogMenuStateType type) const;
    void ExitCurrent();
    void EnterNext(std::unique_ptr<DialogMenuState> next, const std::any& args);
    void EnterPending();

    engine::Scheduler& scheduler_;
    std::map<DialogMenuStateType, StateMaker> makers_;
    std::unique_ptr<DialogMenuState> current_;
    std::unique_ptr<DialogMenuState> previous_;
    // States replaced while their own callbacks are still running further up the stack.
    std::vector<std::unique_ptr<DialogMenuState>> retired_;
    bool currentExited_ = false;
    std::deque<PendingEntry> pending_;
    engine::ReactiveCommand<DialogMenuStateType> onStateChanged_;
    engine::Subscription appMode_;
};

} // namespace PVA::GUI
