#include "menus/dialogs/DesktopWidgetRequest.h"

#include "engine/loop/Scheduler.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumText.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/NetworkController.h"

namespace PVA::GUI {

DesktopWidgetRequest::DesktopWidgetRequest(engine::Scheduler& scheduler, CurrentWidget currentWidget)
    : scheduler_(scheduler), currentWidget_(std::move(currentWidget))
{
}

bool DesktopWidgetRequest::Send(NetworkCore::IProtocol::EventInfoAction action, const std::string& email, Done done)
{
    if (waiting_) {
        return false;
    }
    const auto widget = currentWidget_ ? currentWidget_() : nullptr;
    if (!widget) {
        done({false, NoWidgetText});
        return true;
    }
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    if (!orientation || (*orientation != Core::States::ApplicationOrientation::L && *orientation != Core::States::ApplicationOrientation::P)) {
        done({false, NoOrientationText});
        return true;
    }
    auto* network = Network::NetworkController::Instance();
    auto* protocol = network ? network->Protocol() : nullptr;
    const auto layout = std::dynamic_pointer_cast<Core::Models::ILayout>(widget->GetParent());
    action_ = action;
    done_ = std::move(done);
    waiting_ = true;
    // Subscribed before sending: a desktop on loopback may answer within the send.
    answers_ = network ? network->SubscribeToWidgetAnswers([this](const NetworkCore::EventInfo& info) {
        if (waiting_ && info.Action == action_) {
            Finish({info.Result, info.Info.value_or("")});
        }
    })
                       : engine::Subscription{};
    int sent = 1;
    try {
        sent = protocol ? protocol->SendWidgetEvent(action, layout ? layout->Uid() : std::string(), widget->Uid(), email,
                                                    Core::Models::EnumText(*orientation))
                        : 1;
    } catch (const std::exception&) {
        sent = 1;
    }
    if (sent != 0) {
        Finish({false, NotSentText});
        return true;
    }
    if (waiting_) {
        timeout_ = scheduler_.After(AnswerTimeout, [this] { Finish({false, NoAnswerText}); });
    }
    return true;
}

void DesktopWidgetRequest::Cancel()
{
    Forget();
    close_ = {};
}

void DesktopWidgetRequest::Forget()
{
    waiting_ = false;
    done_ = nullptr;
    answers_ = {};
    timeout_ = {};
}

void DesktopWidgetRequest::CloseAfterAnswer(std::function<void()> close)
{
    close_ = scheduler_.After(AnswerShownFor, [this, close = std::move(close)] {
        close_ = {};
        close();
    });
}

void DesktopWidgetRequest::Finish(const Answer& answer)
{
    auto done = std::move(done_);
    Forget();
    if (done) {
        done(answer);
    }
}

} // namespace PVA::GUI
