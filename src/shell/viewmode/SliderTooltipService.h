#pragma once

#include "engine/scene/Handle.h"
#include "presentation/views/ISliderTooltipService.h"

namespace engine {
class Scene;
} // namespace engine

namespace PVA::GUI {

class SliderTooltipView;

// Lends the sliders their value tooltips: one horizontal and two vertical ones (left and right of
// the thumb), shared by every slider; a destroyed one is rebuilt on the next rent.
class SliderTooltipService final : public ISliderTooltipService {
public:
    explicit SliderTooltipService(engine::Scene& scene);

    bool Rent(engine::SceneObject& thumb, const Core::Models::SliderModel& model, Core::Models::Orientation orientation) override;
    void UpdateLabelValue(Core::Models::Orientation orientation, const std::string& text) override;
    void Return(Core::Models::Orientation orientation) override;

    // Creates the three tooltips anew, hidden.
    void Initialize();
    SliderTooltipView* ViewOf(Core::Models::Orientation orientation) const;

private:
    SliderTooltipView* ChooseVertical(const Core::Models::SliderModel& model) const;
    SliderTooltipView* Choose(const Core::Models::SliderModel& model, Core::Models::Orientation orientation) const;

    engine::Scene& _scene;
    engine::Handle<SliderTooltipView> _horizontalView;
    engine::Handle<SliderTooltipView> _verticalView;
    engine::Handle<SliderTooltipView> _verticalViewRight;
    // The vertical tooltip lent last, for its text and its return.
    engine::Handle<SliderTooltipView> _rentedVertical;
};

} // namespace PVA::GUI
