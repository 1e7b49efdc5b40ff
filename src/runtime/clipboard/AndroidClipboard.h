#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"

#include <chrono>
#include <functional>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Clipboard {

// Offers each new text of the phone's clipboard to the desktop once, in order, while the link is
// up: it looks once a second. The text on the clipboard at start is never sent. Main thread.
class AndroidClipboard final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr auto PollInterval = std::chrono::seconds(1);
    static constexpr const char* SyncToast = "Synchronizing phone clipboard with your computer";

    struct Platform {
        std::function<std::string()> ReadText;   // the phone clipboard's text
        std::function<bool()> IsConnected;       // the desktop link is Connected
        std::function<void(const std::string&)> SendText;
    };

    AndroidClipboard(engine::Scheduler& scheduler, Platform platform) : scheduler_(scheduler), platform_(std::move(platform)) {}
    ~AndroidClipboard() override { Dispose(); }

    void Initialize() override;
    void Dispose() override { interval_.Dispose(); }

private:
    void Poll();
    // The first text of a run also tells the user that the clipboards are kept in step.
    void SendNewClipboardToPvw(const std::string& text);

    engine::Scheduler& scheduler_;
    Platform platform_;
    std::string lastCopiedString_;
    bool isMessageShown_ = false;
    engine::Subscription interval_;
};

} // namespace PVA::Clipboard
