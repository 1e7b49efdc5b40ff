#include "editor/commands/EditorUndoRedoStackService.h"

#include "editor/commands/IInjectedCommand.h"
#include "model/contracts/ICommand.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/events/ExecuteCommandEvent.h"

#include <utility>

namespace PVA::Core::Services {

using Signals::ExecuteCommandEvent;

EditorUndoRedoStackService::EditorUndoRedoStackService(engine::Container& container) : container_(container)
{
    Reset();
    ListenToSignal();
}

EditorUndoRedoStackService::~EditorUndoRedoStackService()
{
    ExecuteCommandEvent::Unsubscribe(this, &EditorUndoRedoStackService::ExecuteCommandCallback);
}

void EditorUndoRedoStackService::ListenToSignal()
{
    ExecuteCommandEvent::Unsubscribe(this, &EditorUndoRedoStackService::ExecuteCommandCallback);
    ExecuteCommandEvent::Subscribe(this, &EditorUndoRedoStackService::ExecuteCommandCallback);
}

void EditorUndoRedoStackService::ExecuteCommandCallback(const Signals::ExecuteCommandEventSignalData& data)
{
    if (!data.Command) {
        return;
    }
    if (auto* injected = dynamic_cast<Commands::IInjectedCommand*>(data.Command.get())) {
        injected->Inject(container_);
    }
    Do(data.Command);
}

void EditorUndoRedoStackService::Do(const CommandPtr& command)
{
    command->Do();
    const auto context = command->Context();
    if (context && !context->InEditMode()) {
        return;
    }
    undo_.push_back(command);
    redo_.clear();
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::Undo()
{
    if (undo_.empty()) {
        return;
    }
    auto command = undo_.back();
    // Popped only once its Undo succeeded, so a throwing undo leaves the stacks as they were.
    command->Undo();
    undo_.pop_back();
    redo_.push_back(std::move(command));
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::Redo()
{
    if (redo_.empty()) {
        return;
    }
    auto command = redo_.back();
    command->Do();
    redo_.pop_back();
    undo_.push_back(std::move(command));
    onStackUpdated_.Execute();
}

void EditorUndoRedoStackService::EditorUndoAll()
{
    if (undo_.empty()) {
        return;
    }
    try {
        std::vector<CommandPtr> global;
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
            if ((*it)->AffectedByGlobalUndo()) {
                global.push_back(*it);
            }
        }
        for (const auto& command : global) {
            command->Undo();
        }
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
