#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the tabs and toggle-bar kinds ask of the editor's clone controller.
class ControlsCloneController {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using CompleteCallback = std::function<void(const std::vector<ControlPtr>&)>;
    using CancelCallback = std::function<void()>;

    virtual ~ControlsCloneController() = default;

    // Makes count clones of the control under its parent over the following frames, then calls
    // onComplete with them; onCanceled when the cloning is cancelled.
    virtual void CloneControl(const ControlPtr& control, int count, CompleteCallback onComplete,
                              CancelCallback onCanceled) = 0;
};

} // namespace PVA::Core::Controllers
