/*
 * Listens for highlight requests and visibility changes and keeps the list of controls asked to be
 * highlighted. The first request moves the machine into the highlight state, later ones go
 * straight to that state, and removing the last control returns the machine to the default.
 * Visibility changes are turned into the same requests, so both paths update the list in one
 * place.
 */
#include "editor/cloning/DynamicControlHighlightedService.h"

#include "editor/cloning/ControlsStateController.h"
#include "editor/cloning/DynamicControlHighlightState.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlVisibilityChangedEvent.h"

#include <algorithm>

namespace PVA::Core::Controllers {

using States::ControlStateType;

DynamicControlHighlightedService::DynamicControlHighlightedService(ControlsStateController& states) : states_(states)
{
    subscriptions_.push_back(Signals::DynamicControlHighlightEvent::SubscribeToken([this](const Args& args) { OnControlHighlighted(args); }));
    subscriptions_.push_back(Control::ControlVisibilityChangedEvent::SubscribeToken(
        [this](const Control::ControlVisibilityChangedEvent::Data& data) { OnControlVisibilityChanged(data.Control, data.Visible); }));
}

void DynamicControlHighlightedService::OnControlHighlighted(const Args& args)
{
    // Null while the machine is in another state, which is how the branches below tell whether a
    // switch is needed.
    auto* highlight = dynamic_cast<States::DynamicControlHighlightState*>(states_.CurrentState());
    if (args.ExitState) {
        if (highlight) {
            states_.SetStateType(ControlStateType::Default);
        }
        controls_.clear();
        return;
    }
    if (!args.Control) {
        return;
    }
    const auto at = std::find(controls_.begin(), controls_.end(), args.Control);
    if (args.IsCloneable) {
        if (highlight) {
            highlight->OnControlHighlighted(args);
        } else {
            // The request travels as the state's arguments, so the new state highlights this first
            // control as it is entered.
            states_.SetStateType(ControlStateType::DynamicControlHighlight, args);
        }
        // Listed once however often it is requested, so a single off request removes it. It is
        // listed even when the state declines to make dummies for it.
        if (at == controls_.end()) {
            controls_.push_back(args.Control);
        }
        return;
    }
    if (at != controls_.end()) {
        controls_.erase(at);
    }
    // With two controls listed, turning one off only passes the request on; turning off the second
    // leaves the state, and its exit clears the remaining dummies.
    if (highlight && controls_.empty()) {
        states_.SetStateType(ControlStateType::Default);
    } else if (highlight) {
        highlight->OnControlHighlighted(args);
    }
}

void DynamicControlHighlightedService::OnControlVisibilityChanged(const std::shared_ptr<Models::ControlModel>& control, bool visible)
{
    // Turning the device hides and shows controls in View mode too; highlights are the editor's.
    if (!control || StateManager::AppModeStateType() != States::AppModeType::Editor) {
        return;
    }
    // Only the highlighted controls of a hidden subtree lose their highlight; the others keep theirs.
    if (!visible) {
        // Collected first: taking the dummies out changes the tree being walked.
        std::vector<std::shared_ptr<Models::ControlModel>> hidden;
        for (const auto& each : control->GetChildrenAndSelfRecursive()) {
            if (IsControlHighlighted(each)) {
                hidden.push_back(each);
            }
        }
        for (const auto& each : hidden) {
            OnControlHighlighted({each, false, false});
        }
        return;
    }
    // Nothing records which controls lost their highlight on hiding, so each cloneable control
    // this walk hands over is requested, including one that was not highlighted before.
    control->IterateCloneableSelfOrChildren([this](const std::shared_ptr<Models::ControlModel>& cloneable) {
        OnControlHighlighted({cloneable, true, false});
    });
}

bool DynamicControlHighlightedService::IsControlHighlighted(const std::shared_ptr<Models::ControlModel>& control) const
{
    // Compares the objects themselves, not their uids.
    return std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

} // namespace PVA::Core::Controllers
