#pragma once

namespace PVA::Core::Models {

// An object with an editing session: begin, then accept (end) or cancel. Also the context of an
// editor command.
class ICustomEditableObject {
public:
    virtual ~ICustomEditableObject() = default;
    virtual void BeginEdit() = 0;
    virtual void EndEdit() = 0;
    virtual void CancelEdit() = 0;
    virtual bool InEditMode() const = 0;
};

} // namespace PVA::Core::Models
