/*
 * Runs each published edit command and keeps it on an undo or redo stack, one entry per
 * user-visible edit. A command arrives through the event subscription, gets its collaborators
 * injected if it wants them, and passes to Do. While a command runs, running_ is above zero and
 * sink_ points at the list that collects whatever it publishes, so such commands join the running
 * edit instead of forming entries of their own. Undo and Redo move entries between the two stacks
 * and refuse to start while something is running.
 */
#include "editor/commands/EditorUndoRedoStackService.h"

#include "editor/commands/IInjectedCommand.h"
#include "model/contracts/ICommand.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/events/ExecuteCommandEvent.h"

#include <cstddef>
#include <utility>

namespace PVA::Core::Services {

using Signals::ExecuteCommandEvent;

EditorUndoRedoStackService::EditorUndoRedoStackService(engine::Container& container) : container_(container)
{
    Reset();
    ListenToSignal();
}

void EditorUndoRedoStackService::ListenToSignal()
{
    commands_ = ExecuteCommandEvent::SubscribeToken([this](const auto& data) { ExecuteCommandCallback(data); });
}

void EditorUndoRedoStackService::ExecuteCommandCallback(const Signals::ExecuteCommandEventSignalData& data)
{
    if (!data.Command) {
        return;
    }
    // Injection happens only on this path, so a command handed straight to Do must already have
    // its collaborators.
    if (auto* injected = dynamic_cast<Commands::IInjectedCommand*>(data.Command.get())) {
        injected->Inject(container_);
    }
    Do(data.Command, data.ContinuesLast);
}

template <typename Step> void EditorUndoRedoStackService::RunInside(std::vector<CommandPtr>* sink, Step&& step)
{
    // Restored on the way out, also when the step throws.
    struct Restore {
        EditorUndoRedoStackService& self;
        // The sink that was in force before this run, put back when the run ends.
        std::vector<CommandPtr>* sink;
        ~Restore()
        {
            --self.running_;
            self.sink_ = sink;
        }
    } restore{*this, sink_};
    ++running_;
    sink_ = sink;
    step();
}

void EditorUndoRedoStackService::UndoEntry(const Entry& entry, bool onlyGlobal)
{
    // Nested steps go in reverse and before the main command: A that published B and C is undone
    // as C, B, A.
    for (auto it = entry.nested.rbegin(); it != entry.nested.rend(); ++it) {
        if (!onlyGlobal || (*it)->AffectedByGlobalUndo()) {
            (*it)->Undo();
        }
    }
    if (!onlyGlobal || entry.command->AffectedByGlobalUndo()) {
        entry.command->Undo();
    }
}

void EditorUndoRedoStackService::Do(const CommandPtr& command, bool continuesLast)
{
    // Reached when a command is published from inside another one's run. During an undo the sink
    // is null, so the command runs without being recorded.
    if (running_ > 0) {
        command->Do();
        if (sink_) {
            sink_->push_back(command);
        }
        return;
    }
    if (continuesLast && !undo_.empty()) {
        Entry& last = undo_.back();
        // Marks where this step's own publications will start. With nested [B] and a step D that
        // publishes E, the list grows to [B, E] and the insert at 1 makes it [B, D, E].
        const auto at = last.nested.size();
        RunInside(&last.nested, [&] { command->Do(); });
        // Before what it published, so it is undone after that, as a nested command is.
        last.nested.insert(last.nested.begin() + static_cast<std::ptrdiff_t>(at), command);
        last.continued.push_back(command);
        redo_.clear();
        onStackUpdated_.Execute();
        return;
    }
    Entry entry{command, {}, {}};
    RunInside(&entry.nested, [&] { command->Do(); });
    // Checked after the run: outside edit mode the command has still taken effect, but it and its
    // nested commands are dropped and the redo stack survives. A null context counts as stackable.
    const auto context = command->Context();
    if (context && !context->InEditMode()) {
        return;
    }
    undo_.push_back(std::move(entry));
    redo_.clear();
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::Undo()
{
    if (undo_.empty() || running_ > 0) {
        return;
    }
    // Popped only once its Undo succeeded, so a throwing undo leaves the stacks as they were.
    RunInside(nullptr, [&] { UndoEntry(undo_.back(), false); });
    Entry entry = std::move(undo_.back());
    undo_.pop_back();
    // Redo collects the nested commands afresh, so the old ones must not stay; the continued steps
    // are kept because Redo has to run them itself.
    entry.nested.clear();
    redo_.push_back(std::move(entry));
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::Redo()
{
    if (redo_.empty() || running_ > 0) {
        return;
    }
    Entry& entry = redo_.back();
    std::vector<CommandPtr> nested;
    RunInside(&nested, [&] {
        entry.command->Do();
        for (const auto& step : entry.continued) {
            // Recorded before it runs, so that what it publishes lands behind it, the same order
            // Do builds.
            nested.push_back(step);
            step->Do();
        }
    });
    // Replaced only after every step succeeded; a throw leaves the entry on the redo stack with
    // its list untouched.
    entry.nested = std::move(nested);
    undo_.push_back(std::move(entry));
    redo_.pop_back();
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::EditorUndoAll()
{
    if (undo_.empty() || running_ > 0) {
        return;
    }
    try {
        RunInside(nullptr, [&] {
            for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
                UndoEntry(*it, true);
            }
        });
        Reset();
    } catch (...) {
        // Dropped on purpose: the revert goes on with the widget's own snapshot.
    }
}

void EditorUndoRedoStackService::Reset()
{
    undo_ = {};
    redo_ = {};
}

} // namespace PVA::Core::Services
