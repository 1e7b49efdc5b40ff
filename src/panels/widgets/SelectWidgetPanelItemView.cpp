/*
 * Builds one row of the widget list and keeps it in step with its model and state. Build creates
 * the parts for both kinds of icon, hidden frame included; SetModel then stores the model and has
 * UpdateLayout show the icon part that fits and the name. UpdateState switches the selection frame
 * apart from the model, so setting a new model leaves the frame as it was.
 */
#include "panels/widgets/SelectWidgetPanelItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

#include <stdexcept>

namespace PVA::GUI {

SelectWidgetPanelItemView& SelectWidgetPanelItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& row = GuiRect::Create(scene, "WidgetItem", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ThemeRules::Px(56)});
    auto& view = row.AddComponent<SelectWidgetPanelItemView>();
    PanelViewParts::Fill(row, {0.16f, 0.18f, 0.21f, 1});
    auto& frame = PanelViewParts::Stretch(scene, "Selected", row);
    view.selectedBorder_ = &PanelViewParts::Fill(frame, ThemeRules::GlobalIconColor(InteractableComponentStateType::Selected));
    // The frame is stretched over the whole row, so it is drawn faintly to keep the content
    // readable and takes no raycasts, which leaves presses to the row.
    view.selectedBorder_->SetAlpha(0.25f);
    view.selectedBorder_->SetRaycastTarget(false);
    frame.SetActive(false);
    const engine::Vector2 iconSize{ThemeRules::Px(24), ThemeRules::Px(24)};
    view.icon_ = &PanelViewParts::Icon(scene, row, {});
    PanelViewParts::Place(view.icon_->Owner(), {0, 0.5f}, {ThemeRules::Px(36), 0}, iconSize);
    // Only the SVG icon is tinted with the theme colour; the picture below gets no tint here.
    view.icon_->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
    view.icon_->SetPreserveAspect(true);
    // Same place and size as the SVG icon, since UpdateLayout shows one of the two at a time.
    auto& picture = GuiRect::Create(scene, "ImageIcon", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, iconSize);
    PanelViewParts::Place(picture, {0, 0.5f}, {ThemeRules::Px(36), 0}, iconSize);
    view.imageIcon_ = &picture.AddComponent<engine::Image>();
    view.imageIcon_->SetRaycastTarget(false);
    view.imageIcon_->SetPreserveAspect(true);
    picture.SetActive(false);
    auto& label = PanelViewParts::Stretch(scene, "Name", row);
    // The icon is 24 wide and centred at 36, so it ends at 48; starting the name at 72 leaves a
    // gap of 24.
    label.Transform().SetOffsetMin({ThemeRules::Px(72), 0});
    view.text_ = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    view.text_->SetFontSize(ThemeRules::Font(16));
    view.text_->SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
    view._button = row.AddComponent<Button>();
    return view;
}

void SelectWidgetPanelItemView::SetModel(SelectWidgetPanelItemModel model)
{
    model_ = std::move(model);
    UpdateLayout();
}

void SelectWidgetPanelItemView::UpdateLayout()
{
    const auto& sprite = model_.SpriteData;
    // Each case sets both objects' visibility, so a row can be given a model with the other icon
    // type later on.
    switch (sprite.Type) {
    case Core::SpriteDataType::Svg:
        imageIcon_->Owner().SetActive(false);
        icon_->SetIcon(sprite.Icon);
        icon_->Owner().SetActive(true);
        break;
    case Core::SpriteDataType::Image:
        imageIcon_->SetSprite(sprite.Sprite);
        imageIcon_->Owner().SetActive(true);
        icon_->Owner().SetActive(false);
        break;
    default:
        // Thrown before the text is set, so the row would still show its former name.
        throw std::out_of_range("SpriteDataType");
    }
    text_->SetText(model_.Name);
}

void SelectWidgetPanelItemView::UpdateState(InteractableComponentStateType state)
{
    PanelItemViewBase::UpdateState(state);
    // Other states leave the frame as it is, so a passing state doesn't wipe the selection mark.
    if (state == InteractableComponentStateType::Selected) {
        selectedBorder_->Owner().SetActive(true);
    } else if (state == InteractableComponentStateType::Enabled) {
        selectedBorder_->Owner().SetActive(false);
    }
}

// Asks for the frame's own flag, which doesn't depend on whether the row or its list is shown.
bool SelectWidgetPanelItemView::Framed() const { return selectedBorder_->Owner().ActiveSelf(); }

} // namespace PVA::GUI
