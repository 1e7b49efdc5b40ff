/*
 * Moves between the visible widgets of the active layout by swipe and shows the position as dots.
 * A swipe does not change the layout here: it sends a request for the next widget, and the dots
 * are redrawn when a widget or layout event arrives. Those event subscriptions live from
 * Enable(true) to Enable(false) or destruction, while the pull handle's are made once in the
 * constructor and last as long as the object.
 */
#include "shell/viewmode/LayoutPaginator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/SwipeGestureRecognizer.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/events/LayoutEvents.h"
#include "network/INetworkWidgetRequests.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/drag/PaginatorCurtainHandler.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using Gesture = Core::Signals::GlobalInputEventGestureType;

// Null when there is no controller or no active layout; callers have to handle both the same way.
std::shared_ptr<Core::Models::ILayout> ActiveLayout()
{
    const auto* pva = Core::Controllers::IPVAController::Instance();
    return pva ? pva->GetActiveLayoutModel() : nullptr;
}

} // namespace

// The view starts hidden and stays so until Enable. Without a puller there is no handle to
// connect, and the swipes and dots still work.
LayoutPaginator::LayoutPaginator(LayoutPaginatorView& view, PullHandle pullHandle) : _view(view)
{
    _view.Owner().SetActive(false);
    auto* puller = _view.Puller.Get();
    if (!puller) {
        return;
    }
    if (pullHandle.ScreenHelper) {
        puller->Constructor(*pullHandle.ScreenHelper, pullHandle.Gestures);
    }
    // One callable serves both the swipe and the click, whatever the swipe's direction. An empty
    // callback makes them do nothing.
    auto select = [select = std::move(pullHandle.SelectSystemLayout)] {
        if (select) {
            select();
        }
    };
    _pullHandle.push_back(puller->OnSwipe.Subscribe([select](PaginatorCurtainHandler::GestureType) { select(); }));
    _pullHandle.push_back(puller->OnClick.Subscribe(select));
    if (auto* label = puller->Label.Get()) {
        label->SetText("");
    }
}

LayoutPaginator::~LayoutPaginator() { Dispose(); }

void LayoutPaginator::Enable(bool on)
{
    // Dropping the subscriptions matters as much as hiding: UpdateDots sets the view's active flag
    // itself, so a later event would show it again.
    if (!on) {
        _view.Owner().SetActive(false);
        Dispose();
        return;
    }
    _swipes = Core::Signals::GlobalInputEvent::SubscribeToken(
        [this](const Core::Signals::GlobalInputEventSignalData& data) { OnGlobalSwipeEvent(data); });
    _widgetChanges = Core::LayoutActiveWidgetChangedEvent::SubscribeToken([this](const Core::LayoutActiveWidgetChangedEventData&) { UpdateDots(); });
    _layoutsDrawn = Core::Signals::LayoutActiveEvent::SubscribeToken([this](const Core::Signals::LayoutActiveEventSignalData&) { UpdateDots(); });
    // Draws the present state at once, since the events report just what happens from now on.
    UpdateDots();
}

// Assigning empty tokens releases the subscriptions, so a second call is harmless and Enable can
// subscribe anew.
void LayoutPaginator::Dispose()
{
    _swipes = {};
    _widgetChanges = {};
    _layoutsDrawn = {};
}

void LayoutPaginator::OnGlobalSwipeEvent(const Core::Signals::GlobalInputEventSignalData& data)
{
    // With no app mode known yet the swipe counts.
    if (Core::StateManager::Container() && Core::StateManager::AppModeStateType() == Core::States::AppModeType::Editor) {
        return;
    }
    const auto layout = ActiveLayout();
    // Global input events can carry other gestures, so both the recognizer's kind and the
    // direction are checked.
    if (!layout || !data.Gesture || !dynamic_cast<const engine::SwipeGestureRecognizer*>(data.Gesture.get())) {
        return;
    }
    if (data.Type != Gesture::SwipeLeft && data.Type != Gesture::SwipeRight) {
        return;
    }
    const auto visible = layout->GetVisibleWidgets();
    const int count = static_cast<int>(visible.size());
    // With one visible widget or none there is nowhere to go, and the index steps below rely on a
    // count above zero.
    if (count < 2) {
        return;
    }
    int index = layout->ActiveWidgetVisibleIndex();
    // Steps wrap round at both ends: with 3 widgets, a left swipe from 2 goes to 0 and a right
    // swipe from 0 goes to 2. A start index of -1 also lands in range, at 0 for left and 2 for
    // right.
    if (data.Type == Gesture::SwipeLeft) {
        index = index + 1 >= count ? 0 : index + 1;
    } else {
        index = index - 1 < 0 ? count - 1 : index - 1;
    }
    if (auto* network = Network::INetworkWidgetRequests::Instance(); network && visible[static_cast<std::size_t>(index)]) {
        network->SendToPvwEventGetWidget(visible[static_cast<std::size_t>(index)]->Uid(), layout->Uid());
    }
}

void LayoutPaginator::UpdateDots()
{
    const auto layout = ActiveLayout();
    // The handle and the dots belong to a drawn layout, not to the screens shown before one.
    _view.Owner().SetActive(layout != nullptr);
    // Without a layout the count is 0 and the active index -1, so no old dot stays marked.
    const int count = layout ? layout->GetVisibleWidgetsCount() : 0;
    _view.ShowDots(count, layout ? layout->ActiveWidgetVisibleIndex() : -1,
                   ThemeRules::GlobalColor(UiComponentType::Icon, InteractableComponentStateType::Active),
                   ThemeRules::GlobalColor(UiComponentType::Icon, InteractableComponentStateType::Disabled));
}

} // namespace PVA::GUI
