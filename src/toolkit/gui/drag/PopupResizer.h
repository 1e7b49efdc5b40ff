/*
 * Declares a handle component that borrows a popup, a gesture host and a polling service, and owns
 * only its pan and the running task. A clone keeps the orientation and the handle, but needs its
 * own Constructor call before Activate has an effect.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"
#include "foundation/app/ApplicationOrientation.h"
#include "toolkit/gui/drag/InputTaskService.h"
#include "toolkit/gui/drag/PanBinding.h"

#include <memory>
#include <optional>

namespace engine {
class GestureHost;
class GestureRecognizer;
class RectTransform;
} // namespace engine

namespace PVA::GUI {

// A handle that resizes its popup under the finger: taller in portrait as it is pulled down,
// wider in landscape as it is pulled right.
class PopupResizer : public engine::Component {
public:
    PopupResizer() = default;
    PopupResizer(const PopupResizer& other) : engine::Component(other), Orientation(other.Orientation), Handler(other.Handler) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PopupResizer>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override { Drop(); }

    void Constructor(engine::RectTransform& popup, engine::GestureHost* gestureHost, InputTaskService& inputTaskService);
    void Activate(bool activate);
    // Takes one step as previous minus current position; an orientation other than P or L leaves
    // the size alone.
    void ResizePopup(engine::Vector2 delta);

    engine::Signal<> OnBeginPan;
    // Raised before the popup is resized, so subscribers still see the old size.
    engine::Signal<engine::Vector2> OnPan;

    Core::States::ApplicationOrientation Orientation = Core::States::ApplicationOrientation::P;
    engine::ObjectHandle Handler;

    static constexpr float kPanThreshold = 0.1f;

private:
    void PanStateUpdated(engine::GestureRecognizer& pan);
    void Drop();

    engine::ObjectHandle _popup;
    engine::GestureHost* _gestureHost = nullptr;
    // Not owned: the service must outlive the active handle.
    InputTaskService* _inputTaskService = nullptr;
    PanBinding _pan;
    // Set while a pan is running; clearing it stops the polling.
    std::optional<InputTaskService::TaskData> _currentTask;
    float _panDistance = 0;
};

} // namespace PVA::GUI
