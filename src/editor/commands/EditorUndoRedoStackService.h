#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::Models {
class ICommand;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ExecuteCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Services {

// The only handler of ExecuteCommandEvent: runs each published edit and keeps it for undo while
// its context is being edited. Main thread only.
class EditorUndoRedoStackService {
public:
    using CommandPtr = std::shared_ptr<Models::ICommand>;

    using Inject = engine::Inject<engine::Container&>;
    explicit EditorUndoRedoStackService(engine::Container& container);
    EditorUndoRedoStackService(const EditorUndoRedoStackService&) = delete;
    EditorUndoRedoStackService& operator=(const EditorUndoRedoStackService&) = delete;

    // A second call replaces the subscription, so it never leaves two.
    void ListenToSignal();
    // Injects the command's collaborators, then runs Do.
    void ExecuteCommandCallback(const Signals::ExecuteCommandEventSignalData& data);

    // Runs the command; stacks it unless its context exists and is not in edit mode. A command
    // whose Do throws is not stacked. A command published while another one's Do or redo runs is
    // kept with that one and undone just before it; one published while an undo runs is only run:
    // an undo never stacks a command nor clears the redo stack. `continuesLast`: the command is one
    // more step of the newest stacked edit, kept with it (a new edit when the stack is empty).
    void Do(const CommandPtr& command, bool continuesLast = false);
    void Undo();
    void Redo();
    // Undoes, newest first, only the commands whose effects lie outside the widget's edit snapshot,
    // then empties both stacks. Raises nothing; a failing undo stops it and keeps the stacks.
    void EditorUndoAll();
    // New empty stacks; raises nothing.
    void Reset();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // Fired after a command was stacked, undone or redone.
    engine::ReactiveCommand<>& OnStackUpdated() { return onStackUpdated_; }

private:
    struct Entry {
        CommandPtr command;
        std::vector<CommandPtr> nested; // run in order from inside the command's Do, and the continuing ones
        std::vector<CommandPtr> continued; // further steps of the same edit, redone in order after it
    };
    // Runs `step` with `sink` collecting the commands published meanwhile.
    template <typename Step> void RunInside(std::vector<CommandPtr>* sink, Step&& step);
    static void UndoEntry(const Entry& entry, bool onlyGlobal);

    std::vector<Entry> undo_; // newest at the back
    std::vector<Entry> redo_;
    int running_ = 0;
    std::vector<CommandPtr>* sink_ = nullptr;
    engine::ReactiveCommand<> onStackUpdated_;
    engine::Container& container_;
    engine::Subscription commands_;
};

} // namespace PVA::Core::Services
