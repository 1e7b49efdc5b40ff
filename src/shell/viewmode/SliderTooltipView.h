#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Scene;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// Which side of the thumb a tooltip sits on.
enum class SliderTooltipDirection : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// A slider's value label: a small rounded card with the whole-number value.
class SliderTooltipView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A hidden, parentless tooltip for that side of the thumb.
    static SliderTooltipView& Build(engine::Scene& scene, SliderTooltipDirection direction);

    SliderTooltipDirection Direction = SliderTooltipDirection::Top;
    engine::Handle<engine::Image> _background;
    engine::Handle<UiLabel> _label;

    void UpdateLabelValue(const std::string& text);
    engine::RectTransform& RectTransform() const;
};

} // namespace PVA::GUI
