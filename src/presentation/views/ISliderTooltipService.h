#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/Orientation.h"

#include <string>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class SliderModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The value label a slider shows beside its thumb while it is dragged; the GUI shell lends it.
class ISliderTooltipService : public Core::Controllers::Singleton<ISliderTooltipService> {
public:
    using Core::Controllers::Singleton<ISliderTooltipService>::Instance;

    virtual ~ISliderTooltipService() = default;
    // Shows a tooltip under the thumb; false when none could be lent.
    virtual bool Rent(engine::SceneObject& thumb, const Core::Models::SliderModel& model, Core::Models::Orientation orientation) = 0;
    virtual void UpdateLabelValue(Core::Models::Orientation orientation, const std::string& text) = 0;
    virtual void Return(Core::Models::Orientation orientation) = 0;
};

} // namespace PVA::GUI
