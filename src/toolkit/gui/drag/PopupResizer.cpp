/*
 * Resizes a popup by the distance the finger moves between polls. Activate shows the handle and
 * registers a pan on it; the start of the pan launches a polling task whose steps go to OnPan and
 * then to ResizePopup, and its end stops the task. Constructor must come first, as Activate does
 * nothing without a gesture host.
 */
#include "toolkit/gui/drag/PopupResizer.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureRecognizer.h"

#include <cmath>

namespace PVA::GUI {

void PopupResizer::RemapReferences(const engine::CloneMap& map) { Handler = map.Map(Handler.Get()); }

void PopupResizer::Constructor(engine::RectTransform& popup, engine::GestureHost* gestureHost, InputTaskService& inputTaskService)
{
    _popup = popup.Owner();
    _gestureHost = gestureHost;
    _inputTaskService = &inputTaskService;
}

void PopupResizer::Activate(bool activate)
{
    if (!_gestureHost) {
        return;
    }
    Owner().SetActive(activate);
    if (!activate) {
        Drop();
        return;
    }
    Drop();
    _pan.Start(*_gestureHost, Handler.Get(), kPanThreshold, [this](engine::GestureRecognizer& pan) { PanStateUpdated(pan); });
}

void PopupResizer::Drop()
{
    _pan.Drop();
    _currentTask.reset();
}

void PopupResizer::ResizePopup(engine::Vector2 delta)
{
    // Resolved on each call, since the popup may be gone while the poll still runs.
    auto* popup = _popup.Get();
    if (!popup) {
        return;
    }
    engine::RectTransform& rect = popup->Transform();
    const engine::Vector2 size = rect.SizeDelta();
    if (Orientation == Core::States::ApplicationOrientation::P) {
        // delta is previous minus current: 12 units down gives delta.y = 12 and 12 more height.
        rect.SetSizeDelta({size.x, size.y + delta.y});
    } else if (Orientation == Core::States::ApplicationOrientation::L) {
        // The sign flips here: 8 units right gives delta.x = -8 and 8 more width.
        rect.SetSizeDelta({size.x - delta.x, size.y});
    }
}

void PopupResizer::PanStateUpdated(engine::GestureRecognizer& pan)
{
    if (pan.State() == engine::GestureState::Began) {
        _panDistance = 0;
        _currentTask = _inputTaskService->StartTask([this](engine::Vector2 delta) {
            _panDistance += std::abs(delta.y);
            OnPan.Invoke(delta);
            ResizePopup(delta);
        });
        OnBeginPan.Invoke();
    } else if (pan.State() == engine::GestureState::Ended) {
        _panDistance = 0;
        _pan.Reset();
        _currentTask.reset();
    }
}

} // namespace PVA::GUI
