#pragma once

#include <memory>

namespace PVA::Core::Models {

class ControlModel;

// An attribute that follows its control's parent: the parent tells the attributes of its own
// children when its inner size changes, so a change costs the parent's children rather than a
// call into every listening attribute of the app.
class IParentGridListener {
public:
    virtual ~IParentGridListener() = default;
    virtual void OnParentInnerSizeChanged(const std::shared_ptr<ControlModel>& parent) = 0;

protected:
    IParentGridListener() = default;
    IParentGridListener(const IParentGridListener&) = default;
    IParentGridListener& operator=(const IParentGridListener&) = default;
};

} // namespace PVA::Core::Models
