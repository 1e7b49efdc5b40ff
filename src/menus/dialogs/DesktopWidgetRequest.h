#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "link/session/IProtocol.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// One share or unsubscribe request about the current widget, and the desktop's answer to it: the
// dialogs used to close once the request was handed to the link, whatever the desktop said; now
// they wait for its answer (or a time-out) and show it. Main thread only.
class DesktopWidgetRequest {
public:
    using CurrentWidget = std::function<std::shared_ptr<Core::Models::IWidget>()>;
    struct Answer {
        bool Granted = false;
        std::string Text;
    };
    using Done = std::function<void(const Answer&)>;

    static constexpr engine::Duration AnswerTimeout = std::chrono::seconds(10);
    // How long a granted answer stays on screen before the dialog closes.
    static constexpr engine::Duration AnswerShownFor = std::chrono::milliseconds(1500);
    static constexpr const char* NoWidgetText = "No widget is shown";
    static constexpr const char* NoOrientationText = "The screen orientation is not known yet";
    static constexpr const char* NotSentText = "The desktop is not connected";
    static constexpr const char* NoAnswerText = "The desktop did not answer";

    DesktopWidgetRequest(engine::Scheduler& scheduler, CurrentWidget currentWidget);

    // Sends the request and calls done once: with the desktop's answer, or with the reason it was
    // not sent or not answered. False, with nothing sent, while an earlier one is waiting.
    bool Send(NetworkCore::IProtocol::EventInfoAction action, const std::string& email, Done done);
    bool IsWaiting() const { return waiting_; }
    // Forgets the request in flight (its answer, if it comes, goes to nobody) and a pending close.
    void Cancel();
    // Runs close once the answer has been shown for AnswerShownFor, unless cancelled first.
    void CloseAfterAnswer(std::function<void()> close);

private:
    void Finish(const Answer& answer);
    void Forget();

    engine::Scheduler& scheduler_;
    CurrentWidget currentWidget_;
    NetworkCore::IProtocol::EventInfoAction action_{};
    Done done_;
    bool waiting_ = false;
    engine::Subscription answers_;
    engine::Subscription timeout_;
    engine::Subscription close_;
};

} // namespace PVA::GUI
