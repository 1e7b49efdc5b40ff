#pragma once

// An undoable edit for the editor to run and stack.

#include "foundation/events/EventBase.h"

#include <memory>

namespace PVA::Core::Models {
class ICommand;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {

// The payload of ExecuteCommandEvent.
struct ExecuteCommandEventSignalData {
    std::shared_ptr<PVA::Core::Models::ICommand> Command;
    // A further step of the edit stacked last, as a finger still moving on the same part: undone
    // and redone with it, so one undo takes the whole gesture back.
    bool ContinuesLast = false;
};

// Execute and record an undoable edit.
class ExecuteCommandEvent : public MerrowinLab::Events::EventBase<ExecuteCommandEvent, ExecuteCommandEventSignalData> {
public:
    using SignalData = ExecuteCommandEventSignalData;
};

} // namespace PVA::Core::Signals
