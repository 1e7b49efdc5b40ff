/*
 * Turns a drag on a control, or a refresh command, into a layout request and ends it again. A drag
 * passes through OnControlBeginDrag to the spinner, whose completed pull calls RefreshLayoutJob;
 * that raises the refresh event and arms the timeout. The received layout swaps the timeout for
 * the hide delay, and both timers lead to EndRefresh. The refresh counts as running until the
 * spinner has finished shrinking.
 */
#include "shell/refresh/LayoutRefreshService.h"

#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/events/ShowHintEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {

namespace {

using Core::Models::ControlType;
using Core::Models::Orientation;

// The vertical position of the first enabled scroll view from the control up through its parents;
// 1 (the top) without one.
float ActiveScrollNormalizedPosInHierarchy(const ControlFacade& facade)
{
    const ControlFacade* current = &facade;
    // Holds the shared parent while the loop looks at it; its own parent is fetched before this
    // pointer is replaced. A parent that is no ControlFacade ends the walk.
    std::shared_ptr<EntityFacade> keep;
    while (current) {
        if (const auto* view = current->GetControlView(); view && view->IsScrollRectEnabled()) {
            return view->GetScrollNormalizedPos(Orientation::Vertical);
        }
        keep = current->Parent();
        current = dynamic_cast<const ControlFacade*>(keep.get());
    }
    return 1;
}

} // namespace

LayoutRefreshService::LayoutRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner,
                                           PullRefreshSpinner::Offsets offsets, IDialogMenuStateController* dialogs)
    : scheduler_(scheduler), dialogs_(dialogs), spinner_(scene, scheduler, spinner, offsets, PullRefreshSpinner::Axis::Vertical)
{
    subscriptions_.push_back(Core::Signals::ControlBeginDragEvent::SubscribeToken([this](const auto& data) {
        if (data.Facade) {
            OnControlBeginDrag(*data.Facade);
        }
    }));
    subscriptions_.push_back(Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEventSignalData& data) {
        if (data.Type == Core::Signals::NetworkEventSignalType::LayoutLoaded) {
            const auto* layout = data.Data.Get<std::shared_ptr<Core::Models::ILayout>>();
            // An event without a layout, or with an empty pointer, counts as not drawn.
            layoutDrawn_ = layout && *layout;
        }
    }));
    subscriptions_.push_back(Core::Signals::NetworkLayoutReceivedEvent::SubscribeToken([this] { OnLayoutReceived(); }));
    subscriptions_.push_back(Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) {
        using Type = Network::ActionCommandParser::CommandType;
        switch (data.CommandObject.CommandType) {
        case Type::LayoutRefresh: RefreshLayoutJob(); break;
        case Type::ShareLayout:
            if (dialogs_) {
                dialogs_->SetState(DialogMenuStateType::ShareWidget);
            }
            break;
        case Type::UnsubscribeLayout:
            if (dialogs_) {
                dialogs_->SetState(DialogMenuStateType::Unsubscribe);
            }
            break;
        default: break;
        }
    }));
}

bool LayoutRefreshService::CanStartRefresherAnimationJob(const ControlFacade& facade)
{
    if (const auto& control = facade.Control()) {
        const auto type = control->GetControlType();
        if (type == ControlType::Slider || type == ControlType::TouchpadInputEmulator) {
            return false;
        }
    }
    // Without an enabled scroll view the position is 1, so the pull is allowed by the first test.
    const float p = ActiveScrollNormalizedPosInHierarchy(facade);
    if (PullRefreshSpinner::AtEnd(p)) {
        return true;
    }
    if (const auto* view = facade.GetControlView(); view && facade.Control()) {
        const bool vertical = facade.Control()->ScrollOrientation() == Orientation::Vertical;
        const auto content = view->ScrollContentSize();
        const auto viewport = view->ScrollViewportSize();
        // The position may come from a parent's scroll view, but these sizes are the dragged
        // control's own. At position 0, a vertical control with content 1200 high in a viewport of
        // 800 is refused, while content of 600 goes on to the bottom test and passes.
        if (vertical ? content.y > viewport.y : content.x > viewport.x) {
            return false;
        }
    }
    return PullRefreshSpinner::AtStart(p);
}

void LayoutRefreshService::OnControlBeginDrag(const ControlFacade& facade)
{
    const auto* appMode = Core::Controllers::AppModeStateController::Instance();
    const auto* mode = appMode ? appMode->CurrentState() : nullptr;
    if (!mode || mode->GetAppModeType() != Core::States::AppModeType::View || isRefreshing_ || !CanStartRefresherAnimationJob(facade)) {
        return;
    }
    spinner_.StartPull([this](PullRefreshSpinner::Outcome outcome) {
        if (outcome == PullRefreshSpinner::Outcome::Completed) {
            RefreshLayoutJob();
        } else if (!isRefreshing_) {
            spinner_.MoveSpinnerToStartPos();
        }
    });
}

void LayoutRefreshService::RefreshLayoutJob()
{
    // Set before the event is raised, so that a layout received while its handlers run is not
    // turned away by OnLayoutReceived.
    isRefreshing_ = true;
    // Taken as drawn unless a LayoutLoaded event reports otherwise before the wait ends.
    layoutDrawn_ = true;
    Core::Signals::LayoutRefreshEvent::Invoke();
    spinner_.MoveSpinnerToDestinationPosAndStartToSpin();
    timeout_ = scheduler_.After(RefreshTimeout, [this] { EndRefresh(false); });
}

void LayoutRefreshService::OnLayoutReceived()
{
    // The first layout fixes the end of the wait: with a second one 300 ms later, the spinner
    // still starts to shrink 500 ms after the first.
    if (!isRefreshing_ || hiding_) {
        return;
    }
    timeout_ = {};
    hiding_ = true;
    // Mended: a layout that could not be drawn ends the wait without saying it was refreshed. Read
    // when the wait ends, so a newer layout drawn meanwhile counts.
    hideTimer_ = scheduler_.After(HideDelay, [this] { EndRefresh(layoutDrawn_); });
}

void LayoutRefreshService::EndRefresh(bool refreshed)
{
    timeout_ = {};
    // Also needed on the timeout path, where it keeps a layout that arrives during the shrinking
    // from starting another hide timer.
    hiding_ = true;
    spinner_.HideSpinnerAndReset([this] {
        // Cleared when the shrinking is over, not when it begins, so a drag in between cannot
        // start a pull on a spinner about to be reset.
        isRefreshing_ = false;
        hiding_ = false;
    });
    if (refreshed) {
        ShowHintEvent::Invoke(ShowHintEventData{PopupHintType::LayoutRefreshed, nullptr});
    }
}

} // namespace PVA::GUI
