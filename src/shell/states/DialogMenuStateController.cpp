/*
 * Runs the dialog layer as a queue of delayed entries. A request builds its state at once; from an
 * idle Default it is entered immediately, otherwise the open dialog is exited and the new state
 * waits for its timer. currentExited_ marks the gap in which current_ still points at a dialog
 * already exited. With A open, requesting B at 0 ms and C at 50 ms exits A at 0, enters B at 100,
 * then exits B and enters C at 150.
 */
#include "shell/states/DialogMenuStateController.h"

#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"

#include <utility>

namespace PVA::GUI {

// Default's maker has to be registered first, because SetState builds the state during the call.
DialogMenuStateController::DialogMenuStateController(engine::Scheduler& scheduler) : scheduler_(scheduler)
{
    AddState(DialogMenuStateType::Default, [] { return std::make_unique<DialogMenuDefaultState>(); });
    SetState(DialogMenuStateType::Default);
}

DialogMenuStateController::~DialogMenuStateController() { pending_.clear(); }

void DialogMenuStateController::AddState(DialogMenuStateType type, StateMaker maker) { makers_[type] = std::move(maker); }

std::unique_ptr<DialogMenuState> DialogMenuStateController::Build(DialogMenuStateType type) const
{
    const auto maker = makers_.find(type);
    return maker == makers_.end() ? nullptr : maker->second();
}

DialogMenuStateType DialogMenuStateController::CurrentType() const
{
    return current_ ? current_->StateType() : DialogMenuStateType::Default;
}

void DialogMenuStateController::SetState(DialogMenuStateType type, const std::any& args)
{
    auto next = Build(type);
    // Waiting entries rule out the shortcut, or this request would overtake earlier ones.
    if (current_ && !currentExited_ && current_->StateType() == DialogMenuStateType::Default && pending_.empty()) {
        ExitCurrent();
        EnterNext(std::move(next), args);
        onStateChanged_.Execute(type);
        return;
    }
    // Hide the open dialog now; a dialog already hidden by an earlier request is not exited twice.
    if (current_ && !currentExited_) {
        ExitCurrent();
    }
    PendingEntry entry{std::move(next), args, {}};
    // Each entry has its own timer with the same delay, so entries fall due in the order requested
    // and EnterPending can take the front one.
    entry.Timer = scheduler_.After(EntryDelay, [this] { EnterPending(); });
    pending_.push_back(std::move(entry));
}

void DialogMenuStateController::ExitCurrent()
{
    // Set before the callbacks, so that a SetState made from inside OnStateExit does not exit the
    // same dialog again. Callers check that current_ is not null.
    currentExited_ = true;
    current_->OnStateExit();
    current_->Dispose();
}

void DialogMenuStateController::EnterNext(std::unique_ptr<DialogMenuState> next, const std::any& args)
{
    if (previous_) {
        // Parked instead of destroyed, as the state may have a callback still running.
        retired_.push_back(std::move(previous_));
    }
    previous_ = std::move(current_);
    current_ = std::move(next);
    // Cleared before the entry, so a SetState made from OnStateEnter exits the new dialog
    // properly.
    currentExited_ = false;
    if (current_) {
        current_->OnStateEnter(args);
    }
}

void DialogMenuStateController::EnterPending()
{
    // Taken off the queue before any callback runs, since a callback may queue another request.
    auto entry = std::move(pending_.front());
    pending_.pop_front();
    // A state entered by an earlier delayed entry is exited before the later one replaces it.
    if (current_ && !currentExited_) {
        ExitCurrent();
    }
    // Read now, because the move below empties entry.State.
    const auto type = entry.State ? entry.State->StateType() : DialogMenuStateType::Default;
    EnterNext(std::move(entry.State), entry.Args);
    retired_.clear();
    if (current_) {
        onStateChanged_.Execute(type);
    }
}

void DialogMenuStateController::Tick()
{
    // A dialog waiting to be replaced gets no more updates.
    if (current_ && !currentExited_) {
        current_->OnUpdate();
    }
}

void DialogMenuStateController::Initialize()
{
    if (auto* appMode = Core::Controllers::AppModeStateController::Instance()) {
        appMode_ = appMode->OnStateChanged().Subscribe([this](const auto&) { SetState(DialogMenuStateType::Default); });
    }
}

void DialogMenuStateController::Dispose()
{
    // The mode subscription and the waiting entries go first, so neither can open a state after
    // the last exit.
    appMode_.Dispose();
    pending_.clear();
    if (current_ && !currentExited_) {
        ExitCurrent();
    }
}

} // namespace PVA::GUI
