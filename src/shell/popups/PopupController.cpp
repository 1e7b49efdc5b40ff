/*
 * Takes popup requests from the event, or from a command it turns into that event, and applies
 * them to the popup the provider gives for the type. TryShowPopup checks a show request for
 * conflicts and readiness before it reaches the popup; a hide request skips those checks.
 */
#include "shell/popups/PopupController.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "network/events/NetworkEvents.h"

#include <algorithm>

namespace PVA::GUI {

using Core::Signals::PopupType;
using Core::Signals::ShowPopupEvent;

PopupController::PopupController(PopupProvider& provider) : provider_(provider)
{
    subscriptions_.Add(ShowPopupEvent::SubscribeToken([this](const ShowPopupEvent::SignalData& data) { TryShowPopup(data); }));
    subscriptions_.Add(Core::Signals::ActionCommandEvent::SubscribeToken([](const Core::Signals::ActionCommandEventSignalData& data) {
        if (data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::OpenUiMenu) {
            OnOpenUiMenu(data.CommandObject.Value);
        }
    }));
}

void PopupController::OnOpenUiMenu(const std::string& value)
{
    const auto& members = MerrowinLab::EnumTraits<PopupType>::Members;
    // The match is exact, case included, and an unknown name or None is ignored.
    const auto found = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.Name == value; });
    if (found == members.end() || found->Value == PopupType::None) {
        return;
    }
    ShowPopupEvent::SignalData request;
    request.Type = found->Value;
    request.Show = true;
    // Raised as an event and not handled directly, so other subscribers see the request as well.
    ShowPopupEvent::Invoke(request);
}

void PopupController::TryShowPopup(const Core::Signals::ShowPopupEventSignalData& data)
{
    MerrowinLab::Utils::AppLogger::Print("Type: " + Core::Models::EnumText(data.Type) + "; Show: " + (data.Show ? "True" : "False"));
    auto* popup = provider_.GetEntity(data.Type);
    if (!popup) {
        return;
    }
    const auto active = provider_.Active();
    // A conflicting request is dropped before anything changes: open popups stay and its callback
    // is not run here.
    if (data.Show && popup->HasConflict(active)) {
        return;
    }
    if (data.Show && data.Check && !popup->CanShow()) {
        provider_.HideAll(true);
        if (auto* scheduler = engine::Scheduler::Current()) {
            // The closing request for the refused type goes out on the next frame, after this
            // event has been handled, and carries just the type.
            recheck_ = scheduler->NextFrame([type = data.Type] {
                ShowPopupEvent::SignalData hide;
                hide.Type = type;
                ShowPopupEvent::Invoke(hide);
            });
        }
        return;
    }
    // The others are hidden before Show, so the new popup is not caught by it. Dialog and None
    // leave open popups alone.
    if (data.Show && popup->Mode() == PopupMode::Popup) {
        provider_.HideAll(false);
    }
    // The mode is set first, so it is in place when Show runs.
    popup->SetCustomMode(data.Mode);
    popup->Show(data.Show, data.Data, data.Callback);
}

void PopupController::HideAllExplicit()
{
    for (auto* popup : provider_.GetAll()) {
        popup->HideExplicit();
    }
}

} // namespace PVA::GUI
