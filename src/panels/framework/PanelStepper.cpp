#include "panels/framework/PanelStepper.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ButtonPressComponent.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

void PanelStepper::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    area_ = &PanelViewParts::Box(scene, "InteractablePanel", parent);
    areaBackground_ = &PanelViewParts::Fill(*area_, {0, 0, 0, 1});
    areaBackground_->SetRaycastTarget(false);
    auto& minus = PanelViewParts::Box(scene, "Minus", *area_);
    auto& plus = PanelViewParts::Box(scene, "Plus", *area_);
    minus_ = &PanelViewParts::IconButton(scene, minus, minusBackground_, minusIcon_);
    plus_ = &PanelViewParts::IconButton(scene, plus, plusBackground_, plusIcon_);
    minusPress_ = &minus.AddComponent<ButtonPressComponent>();
    plusPress_ = &plus.AddComponent<ButtonPressComponent>();
    const auto& theme = *PanelsUiSettings::Instance();
    PanelViewParts::SetSprite(*minusIcon_, theme.GetSizeEditorInteractivePanelMinusIcon());
    PanelViewParts::SetSprite(*plusIcon_, theme.GetSizeEditorInteractivePanelPlusIcon());
}

void PanelStepper::Layout(bool landscape, engine::Vector2 areaSize, float shorten, engine::Vector2 buttonSize, engine::Vector2 iconSize)
{
    const engine::Vector2 size = landscape ? engine::Vector2{areaSize.y, areaSize.x - shorten} : areaSize;
    PanelViewParts::Place(*area_, {0.5f, 0.5f}, {0, 0}, size);
    // Plus at the top or the right, minus at the bottom or the left.
    const engine::Vector2 plusAnchor = landscape ? engine::Vector2{0.5f, 1} : engine::Vector2{1, 0.5f};
    const engine::Vector2 minusAnchor = landscape ? engine::Vector2{0.5f, 0} : engine::Vector2{0, 0.5f};
    const engine::Vector2 half{buttonSize.x / 2, buttonSize.y / 2};
    PanelViewParts::Place(plus_->Owner(), plusAnchor, landscape ? engine::Vector2{0, -half.y} : engine::Vector2{-half.x, 0}, buttonSize);
    PanelViewParts::Place(minus_->Owner(), minusAnchor, landscape ? engine::Vector2{0, half.y} : engine::Vector2{half.x, 0}, buttonSize);
    minusIcon_->Owner().Transform().SetSizeDelta(iconSize);
    plusIcon_->Owner().Transform().SetSizeDelta(iconSize);
}

void PanelStepper::Colour(engine::Color area, engine::Color buttons, engine::Color icons)
{
    areaBackground_->SetColor(area);
    minusBackground_->SetColor(buttons);
    plusBackground_->SetColor(buttons);
    minusIcon_->SetColor(icons);
    plusIcon_->SetColor(icons);
}

void PanelStepper::Subscribe(std::function<void()> decrement, std::function<void()> increment, bool repeat)
{
    minusClick_ = minus_->OnClick.Subscribe(decrement);
    plusClick_ = plus_->OnClick.Subscribe(increment);
    minusPress_->OnPressUpdated = repeat ? decrement : nullptr;
    plusPress_->OnPressUpdated = repeat ? increment : nullptr;
}

void PanelStepper::Clear()
{
    minusClick_.Dispose();
    plusClick_.Dispose();
    minusPress_->OnPressUpdated = nullptr;
    plusPress_->OnPressUpdated = nullptr;
}

} // namespace PVA::GUI
