#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace PVA::GUI {

// Components that view templates may carry but that do nothing: no start, frame or
// recalculation work of their own, so the frame's update passes them by.
template <class Tag>
class EmptyUiComponent final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EmptyUiComponent>(*this); }
    void Recalculate() {}
};

using UiCheckboxGroup = EmptyUiComponent<struct UiCheckboxGroupTag>;
using PropagateEventTrigger = EmptyUiComponent<struct PropagateEventTriggerTag>;
using ApplicationStateChangedSignal = EmptyUiComponent<struct ApplicationStateChangedSignalTag>;
using WidgetHelper = EmptyUiComponent<struct WidgetHelperTag>;
using GuiComponentBestFitGroup = EmptyUiComponent<struct GuiComponentBestFitGroupTag>;

} // namespace PVA::GUI
