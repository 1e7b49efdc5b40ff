#pragma once

#include "foundation/app/ApplicationOrientation.h"
#include "model/contracts/IControlsController.h"
#include "model/controls/factory/ControlModelFactory.h"
#include "model/values/GSize.h"

#include "engine/scene/Vector2.h"

#include <memory>
#include <optional>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// The editor's controls controller: what the model asks of it, and the widget's main panel.
class ControlsController : public Models::IControlsController {
public:
    // Moves the control and its facade (with its dynamic slaves) under `parent`: at `newPos`
    // when given, else under the finger at the nearest free place.
    virtual void ChangeControlParent(const std::shared_ptr<Models::ControlModel>& control,
                                     const std::shared_ptr<Models::ControlModel>& parent,
                                     std::optional<engine::Vector2> newPos) = 0;

    // The inner grid of a new main panel: 17 x 5 in landscape, 6 x 10 in portrait.
    static Models::GSize DefaultMainPanelInnerSize(States::ApplicationOrientation orientation);

    // A new empty main panel under `widget` with a uid of its own, its inner grid the default
    // size of the app's orientation (17 x 5 in landscape, 6 x 10 in portrait; landscape when no
    // orientation is known).
    static std::shared_ptr<Models::ControlModel> CreateWidgetMainPanel(Models::ControlModel::Factory& factory,
                                                                       const std::shared_ptr<Models::IWidget>& widget);
};

} // namespace PVA::Core::Controllers
