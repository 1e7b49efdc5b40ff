#include "panels/framework/PanelTileItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void PanelTileItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    if (auto* button = _button.Get()) {
        button->Interactable = state != InteractableComponentStateType::Disabled;
    }
    if (colors_.Icon && _icon.Get()) {
        _icon->SetColor(colors_.Icon(state));
    }
    if (colors_.Background && _background.Get()) {
        _background->SetColor(colors_.Background(state));
    }
    if (colors_.SelectedBackground && _backgroundSelected.Get()) {
        _backgroundSelected->SetColor(colors_.SelectedBackground(state));
    }
}

void PanelTileItemView::SetIconSprite(const ThemeSprite& sprite)
{
    if (auto* icon = _icon.Get()) {
        PanelViewParts::SetSprite(*icon, sprite);
    }
}

void PanelTileItemView::Layout(engine::Vector2 size, engine::Vector2 iconSize, Colors colors)
{
    colors_ = std::move(colors);
    Owner().Transform().SetSizeDelta(size);
    if (_icon.Get()) {
        _icon->Owner().Transform().SetSizeDelta(iconSize);
    }
    UpdateState(State);
}

} // namespace PVA::GUI
