/*
 * Watches the keyboard's status in two phases: opening_ polls until the keyboard is first seen
 * open, and WatchClosing then checks every frame until it no longer is. The first phase has to
 * succeed before the second starts, so a keyboard still on its way up is not taken for a closed
 * one.
 */
#include "runtime/keyboard/DisableKeyboardObserver.h"

#include "engine/loop/Scheduler.h"
#include "runtime/keyboard/IKeyboard.h"
#include "runtime/keyboard/TouchScreenKeyboardStatusExtensions.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

DisableKeyboardObserver::DisableKeyboardObserver(engine::Scheduler& scheduler, IKeyboard& keyboard, std::function<void()> onClosed)
    : scheduler_(scheduler), keyboard_(keyboard), onClosed_(std::move(onClosed)),
      opening_(scheduler, [this] { WatchClosing(); },
               [this] { return TouchScreenKeyboardStatusExtensions::IsOpen(keyboard_.GetStatus()); }, CheckRate)
{
}

void DisableKeyboardObserver::WatchClosing()
{
    closing_ = scheduler_.OnUpdate([this] {
        if (!TouchScreenKeyboardStatusExtensions::IsOpen(keyboard_.GetStatus())) {
            // The callback ends this observer: nothing of it is touched afterwards.
            const auto onClosed = onClosed_;
            // Called through the local copy because the call may destroy onClosed_ along with the
            // observer while the function is still running.
            onClosed();
        }
    });
}

void DisableKeyboardObserver::Dispose()
{
    opening_.Dispose();
    closing_.Dispose();
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
