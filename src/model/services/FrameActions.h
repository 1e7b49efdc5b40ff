#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {

// Next-frame actions an object owns: they are cancelled when it cancels them or is destroyed,
// and a copy of the object starts with none.
class FrameActions {
public:
    FrameActions() = default;
    FrameActions(const FrameActions&) {}
    FrameActions& operator=(const FrameActions&) = delete;

    // On the next frame of the current scheduler; at once when there is none.
    void NextFrame(std::function<void()> action);
    void Cancel();

private:
    struct Pending {
        engine::Subscription Subscription;
        std::shared_ptr<bool> Done;
    };
    std::vector<Pending> pending_;
};

} // namespace PVA::Core::Models
