#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "panels/framework/PanelItemViewBase.h"
#include "toolkit/theme/ThemeAssets.h"

#include <functional>

namespace engine {
class Image;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

// An icon button of a panel's row: its icon and two backgrounds take the colours its panel's
// theme gives for each state; a Disabled tile takes no taps.
class PanelTileItemView : public PanelItemViewBase {
public:
    struct Colors {
        std::function<engine::Color(InteractableComponentStateType)> Icon, Background, SelectedBackground;
    };

    void UpdateState(InteractableComponentStateType state) override;
    void SetIconSprite(const ThemeSprite& sprite);
    // Size, icon size and colours, from the panel's theme.
    void Layout(engine::Vector2 size, engine::Vector2 iconSize, Colors colors);

    engine::Handle<engine::Image> _backgroundSelected;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::SvgImage> _icon;

private:
    Colors colors_;
};

// The tile of one value of an enumeration: the alignment, wrapping and scroll-direction buttons.
template <class Model>
class PanelModelTileItemView final : public PanelTileItemView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    Model _model{};
    Model GetModel() const { return _model; }
};

} // namespace PVA::GUI
