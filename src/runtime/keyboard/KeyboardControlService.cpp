/*
 * Runs one keyboard session at a time, from the tap that opens it to the tap, system close or
 * Dispose that ends it. Opening creates the keyboard, the receiver that reads it, the observer
 * that watches it and the send loop. Tick fills the receiver's queue each frame, and the send loop
 * takes one command per turn from it. The three ways of closing meet in DisableKeyboardReceiving,
 * and a non-null keyboard_ is what counts as open.
 */
#include "runtime/keyboard/KeyboardControlService.h"

#include "engine/loop/Scheduler.h"
#include "model/controls/ControlModel.h"
#include "runtime/keyboard/ControlActionEventFilter.h"
#include "runtime/keyboard/DisableKeyboardObserver.h"
#include "runtime/keyboard/IKeyboard.h"
#include "runtime/keyboard/KeyboardCommandQueueReceiver.h"
#include "runtime/keyboard/KeyboardEventInfoConstructor.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

using PVA::Core::Models::ActionType;

KeyboardControlService::KeyboardControlService(engine::Scheduler& scheduler, KeyboardOpener opener, Sender sender)
    : scheduler_(scheduler), opener_(std::move(opener)), sender_(std::move(sender))
{
}

// After an explicit Dispose the cleanup runs a second time here; keyboard_ is null by then, so
// Hide is not called again.
KeyboardControlService::~KeyboardControlService() { Dispose(); }

void KeyboardControlService::Initialize()
{
    actions_ = PVA::Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const PVA::Core::Signals::ControlActionEventSignalData& data) { OnControlAction(data); });
}

void KeyboardControlService::Dispose()
{
    actions_.Dispose();
    DisableKeyboardReceiving();
}

void KeyboardControlService::OnControlAction(const PVA::Core::Signals::ControlActionEventSignalData& data)
{
    if (data.ActionType != ActionType::Tap || !ControlActionEventFilter::IsKeyboardControl(data)) {
        return;
    }
    triggerControl_ = data.Control;
    // While a keyboard is open, a tap on a different keyboard control closes it too; it does not
    // hand the session over to that control.
    if (IsOpen()) {
        DisableKeyboardReceiving();
    } else {
        EnableKeyboardReceiving();
    }
}

void KeyboardControlService::EnableKeyboardReceiving()
{
    // The text passed in is the single space the receiver expects at the start of the line. With
    // no opener or no keyboard the control is released and the service stays closed.
    keyboard_ = opener_ ? opener_(InitialString) : nullptr;
    if (!keyboard_) {
        triggerControl_.reset();
        return;
    }
    receiver_ = std::make_unique<KeyboardCommandQueueReceiver>(*keyboard_);
    observer_ = std::make_unique<DisableKeyboardObserver>(scheduler_, *keyboard_, [this] { DisableKeyboardReceiving(); });
    DumpQueue();
}

void KeyboardControlService::DisableKeyboardReceiving()
{
    // May run inside the observer's own check, which touches nothing of it after this call.
    observer_.reset();
    // The observer is already gone, so this hiding cannot come back as a close by the system.
    if (keyboard_) {
        keyboard_->Hide();
    }
    sendLoop_.Dispose();  // what was not sent yet is dropped with the queue
    // The receiver and the observer hold references to *keyboard_, so both have to be destroyed
    // before it.
    receiver_.reset();
    keyboard_.reset();
    triggerControl_.reset();
}

void KeyboardControlService::Tick()
{
    if (receiver_) {
        receiver_->AddCommandsToQueueFromKeyboard();
    }
}

void KeyboardControlService::DumpQueue()
{
    // Commands typed faster than the loop turns wait in the queue: ten of them need ten turns,
    // nominally 100 ms.
    sendLoop_ = scheduler_.Every(SendInterval, [this] {
        std::string command;
        if (receiver_ && receiver_->TryDequeue(command)) {
            ConsumeCommand(command);
        }
    });
}

void KeyboardControlService::ConsumeCommand(const std::string& command)
{
    // The command has already left the queue, so without a control or a sender it is dropped and
    // not retried.
    if (triggerControl_ && sender_) {
        sender_(KeyboardEventInfoConstructor::Construct(*triggerControl_, command));
    }
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
