/*
 * Ties a recogniser's lifetime to its registration: Start builds and registers one, Drop undoes
 * both, and Reset only readies the present one again.
 */
#include "toolkit/gui/drag/PanBinding.h"

#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"

namespace PVA::GUI {

void PanBinding::Start(engine::GestureHost& host, engine::SceneObject* view, float thresholdUnits,
                       std::function<void(engine::GestureRecognizer&)> onState)
{
    // Keeps this binding to one registered recogniser at a time.
    Drop();
    _pan = std::make_shared<engine::PanGestureRecognizer>();
    _pan->SetThresholdUnits(thresholdUnits);
    _pan->SetView(view);
    _state = _pan->StateUpdated(std::move(onState));
    // Registered last, when threshold, view and callback are already in place.
    host.AddGesture(_pan);
}

void PanBinding::Drop()
{
    // Asked of the recogniser: a host that went first has already let it go.
    if (auto* host = _pan ? _pan->Host() : nullptr) {
        host->RemoveGesture(*_pan);
    }
    _state.Dispose();
    _pan.reset();
}

void PanBinding::Reset()
{
    if (_pan) {
        _pan->Reset();
    }
}

} // namespace PVA::GUI
