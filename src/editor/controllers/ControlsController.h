#pragma once

#include "model/contracts/IControlsController.h"
#include "model/controls/factory/ControlModelFactory.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// The editor's controls controller: what the model asks of it, and the widget's main panel.
class ControlsController : public Models::IControlsController {
public:
    // A new empty main panel under `widget` with a uid of its own, its inner grid the default
    // size of the app's orientation (17 x 5 in landscape, 6 x 10 in portrait; landscape when no
    // orientation is known).
    static std::shared_ptr<Models::ControlModel> CreateWidgetMainPanel(Models::ControlModel::Factory& factory,
                                                                       const std::shared_ptr<Models::IWidget>& widget);
};

} // namespace PVA::Core::Controllers
