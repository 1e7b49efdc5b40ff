#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Control questions of the presentation layer.
class ControlHelper {
public:
    // True when the control has a parent control that is a Panel or a RadioButtonGroup.
    static bool CanBeCloneable(const std::shared_ptr<PVA::Core::Models::ControlModel>& control);
    // Runs onReady once the control has a live facade with a view: at once when it has, else at
    // the end of the first frame it has, within 10 s. Disposing the result cancels the wait; a
    // destroyed control ends it.
    static engine::Subscription WaitForFacadeReady(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                   std::function<void()> onReady);
    // In the editor: scrolls the scrolling parent of the selected control's cloneable cluster to
    // that cluster's control.
    static void TryScrollToControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& selected);
};

} // namespace PVA::GUI
