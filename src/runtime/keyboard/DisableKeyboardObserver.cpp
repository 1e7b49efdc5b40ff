#include "runtime/keyboard/DisableKeyboardObserver.h"

#include "engine/loop/Scheduler.h"
#include "runtime/keyboard/IKeyboard.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

DisableKeyboardObserver::DisableKeyboardObserver(engine::Scheduler& scheduler, IKeyboard& keyboard, std::function<void()> onClosed)
    : scheduler_(scheduler), keyboard_(keyboard), onClosed_(std::move(onClosed))
{
    opening_ = scheduler_.Every(CheckRate, [this] {
        if (keyboard_.GetStatus() != engine::SoftKeyboardStatus::Visible) {
            return;
        }
        opening_.Dispose();
        closing_ = scheduler_.OnUpdate([this] {
            if (keyboard_.GetStatus() != engine::SoftKeyboardStatus::Visible) {
                // The callback ends this observer: nothing of it is touched afterwards.
                const auto onClosed = onClosed_;
                onClosed();
            }
        });
    });
}

void DisableKeyboardObserver::Dispose()
{
    opening_.Dispose();
    closing_.Dispose();
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
