#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "link/info/EventInfo.h"
#include "model/events/ControlEvents.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Scripts::Core::KeyboardWrapper {

class DisableKeyboardObserver;
class IKeyboard;
class KeyboardCommandQueueReceiver;

// The keyboard emulator: a tap on one opens the keyboard, the next tap closes it. While it is open
// what the user types becomes key commands ("Backspace", "Enter", a character), sent to the desktop
// one per turn of a 10 ms loop. Closes by itself when the system closes the keyboard. Main thread.
class KeyboardControlService final : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
    // Opens the platform's keyboard with a text; nothing when there is none.
    using KeyboardOpener = std::function<std::unique_ptr<IKeyboard>(const std::string& initialText)>;
    // Hands one record to the desktop link; a command typed while no link is up is dropped there.
    using Sender = std::function<void(const NetworkCore::EventInfo&)>;

    static constexpr const char* InitialString = " ";
    static constexpr auto SendInterval = std::chrono::milliseconds(10);

    KeyboardControlService(engine::Scheduler& scheduler, KeyboardOpener opener, Sender sender);
    ~KeyboardControlService() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    bool IsOpen() const { return keyboard_ != nullptr; }
    void OnControlAction(const PVA::Core::Signals::ControlActionEventSignalData& data);

private:
    void EnableKeyboardReceiving();
    void DisableKeyboardReceiving();
    void DumpQueue();
    void ConsumeCommand(const std::string& command);

    engine::Scheduler& scheduler_;
    KeyboardOpener opener_;
    Sender sender_;
    std::unique_ptr<IKeyboard> keyboard_;
    std::unique_ptr<KeyboardCommandQueueReceiver> receiver_;
    std::unique_ptr<DisableKeyboardObserver> observer_;
    std::shared_ptr<PVA::Core::Models::ControlModel> triggerControl_;
    engine::Subscription actions_;
    engine::Subscription sendLoop_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
