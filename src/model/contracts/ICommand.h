#pragma once

#include <memory>

namespace PVA::Core::Models {

class ICustomEditableObject;

// An undoable edit of the editor.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::shared_ptr<ICustomEditableObject> Context() const = 0;
    virtual bool AffectedByGlobalUndo() const = 0;
    virtual void Do() = 0;
    virtual void Undo() = 0;
};

} // namespace PVA::Core::Models
