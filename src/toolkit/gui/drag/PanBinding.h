#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>

namespace engine {
class GestureHost;
class GestureRecognizer;
class PanGestureRecognizer;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// A pan recogniser limited to one view and registered with a gesture host, owned by a handler;
// dropping it also takes it off the host.
class PanBinding {
public:
    PanBinding() = default;
    PanBinding(const PanBinding&) = delete;
    PanBinding& operator=(const PanBinding&) = delete;
    ~PanBinding() { Drop(); }

    // Replaces the recogniser by a new one with the threshold in device-independent units.
    void Start(engine::GestureHost& host, engine::SceneObject* view, float thresholdUnits,
               std::function<void(engine::GestureRecognizer&)> onState);
    void Drop();
    // Back to ready for new touches; nothing without a recogniser.
    void Reset();
    engine::PanGestureRecognizer* Get() const { return _pan.get(); }

private:
    std::shared_ptr<engine::PanGestureRecognizer> _pan;
    engine::Subscription _state;
};

} // namespace PVA::GUI
