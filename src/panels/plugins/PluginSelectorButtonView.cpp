/*
 * Builds one button row and changes its parts one at a time. The background, button and ripple sit
 * on the row object itself, while the icon and label are children, so a setter moves either the
 * whole row or just the icon. Width, margins and icon size start at zero and wait for the caller.
 * The row's anchored position holds its left margin in x and its distance from the parent's top,
 * negated, in y.
 */
#include "panels/plugins/PluginSelectorButtonView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"

namespace PVA::GUI {

PluginSelectorButtonView& PluginSelectorButtonView::Build(engine::Scene& scene, engine::SceneObject& parent, const char* name)
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    // The theme fixes the height here and SetWidth keeps it; without settings the row is 0 high.
    const float height = settings ? settings->GetButtonsFieldHeight() : 0.0f;
    auto& row = GuiRect::Create(scene, name, parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, height});
    auto& view = row.AddComponent<PluginSelectorButtonView>();
    view._background = &PanelViewParts::Fill(row, {0, 0, 0, 1});
    view._button = &row.AddComponent<Button>();
    view._button->TargetGraphic = view._background;
    auto& ripple = row.AddComponent<UiRipplePressedVfx>();
    ripple._shape = view._background;
    auto& icon = GuiRect::Create(scene, "Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0});
    view._icon = &icon.AddComponent<engine::SvgImage>();
    // The icon is left out of hit tests, so a tap over it lands on the row's background.
    view._icon->SetRaycastTarget(false);
    // Hidden until SetIcon gets a sprite that is set.
    icon.SetActive(false);
    auto& label = PanelViewParts::Stretch(scene, "Label", row);
    view._label = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    return view;
}

void PluginSelectorButtonView::SetState(InteractableComponentStateType state)
{
    _state = state;
    // Only the taps follow the state here; colours stay as the caller last set them with SetColor
    // and SetIconColor.
    _button->Interactable = state != InteractableComponentStateType::Disabled;
}

void PluginSelectorButtonView::SetWidth(float width)
{
    auto& rect = Owner().Transform();
    // Both anchors are the same point, so the size delta is the row's real size.
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void PluginSelectorButtonView::SetColor(engine::Color color) { _background->SetColor(color); }

void PluginSelectorButtonView::SetLeftMargin(float margin)
{
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({margin, rect.AnchoredPosition().y});
}

void PluginSelectorButtonView::SetIcon(const ThemeSprite& icon)
{
    _icon->Owner().SetActive(icon.IsSet());
    PanelViewParts::SetSprite(*_icon, icon);
}

// Measured from the row's left edge to the icon's; a y of 0 keeps the icon centred in height.
void PluginSelectorButtonView::SetIconMargin(float margin) { _icon->Owner().Transform().SetAnchoredPosition({margin, 0}); }

void PluginSelectorButtonView::SetIconSize(float size) { _icon->Owner().Transform().SetSizeDelta({size, size}); }

void PluginSelectorButtonView::SetIconColor(engine::Color color) { _icon->SetColor(color); }

void PluginSelectorButtonView::SetCornerMultiplier(float multiplier) { _background->SetPixelsPerUnitMultiplier(multiplier); }

// Assigning to _click releases the earlier Subscription, which is what detaches the last
// subscriber.
void PluginSelectorButtonView::SubscribeToClick(std::function<void()> callback) { _click = _button->OnClick.Subscribe(std::move(callback)); }

// Positions grow upwards, so a row 48 below the parent's top has a y of -48 and this gives 48.
float PluginSelectorButtonView::YPos() const { return -Owner().Transform().AnchoredPosition().y; }

float PluginSelectorButtonView::Height() const { return Owner().Transform().SizeDelta().y; }

} // namespace PVA::GUI
