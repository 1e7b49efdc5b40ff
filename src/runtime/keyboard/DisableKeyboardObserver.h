#pragma once

#include "engine/reactive/Disposable.h"
#include "runtime/services/OnceTriggerIfPredicate.h"

#include <chrono>
#include <functional>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Scripts::Core::KeyboardWrapper {

class IKeyboard;

// Calls back once the keyboard, after it was seen open, is closed by the system (done, cancelled,
// focus lost): it looks every 0.1 s until the keyboard shows, then every frame.
class DisableKeyboardObserver {
public:
    static constexpr auto CheckRate = std::chrono::milliseconds(100);

    DisableKeyboardObserver(engine::Scheduler& scheduler, IKeyboard& keyboard, std::function<void()> onClosed);
    ~DisableKeyboardObserver() { Dispose(); }
    DisableKeyboardObserver(const DisableKeyboardObserver&) = delete;
    DisableKeyboardObserver& operator=(const DisableKeyboardObserver&) = delete;

    void Dispose();

private:
    void WatchClosing();

    engine::Scheduler& scheduler_;
    IKeyboard& keyboard_;
    std::function<void()> onClosed_;
    OnceTriggerIfPredicate opening_;
    engine::Subscription closing_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
