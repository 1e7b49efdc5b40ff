#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {

class ControlModel;

// What the tabs and toggle-bar kinds ask of the editor's clone controller.
class IControlsCloneController {
public:
    using ControlPtr = std::shared_ptr<ControlModel>;
    using CompleteCallback = std::function<void(const std::vector<ControlPtr>&)>;
    using CancelCallback = std::function<void()>;

    virtual ~IControlsCloneController() = default;

    // Makes count clones of the control under its parent over the following frames, then calls
    // onComplete with them; onCanceled when the cloning is cancelled.
    virtual void CloneControl(const ControlPtr& control, int count, CompleteCallback onComplete, CancelCallback onCanceled) = 0;
};

} // namespace PVA::Core::Models
