#include "shell/ToastrView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/CornerSprites.h"
#include "shell/GuiRect.h"
#include "shell/ToastView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/ToastrUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

constexpr float IconSizeDp = 24;
// The card's corners, as the menus' and dialogs' panels round theirs.
constexpr float CardCornerDp = 8;
// The action button rounded as the dialogs' answer buttons are, not nearly square.
constexpr float ActionCornerDp = 8;
// The round close button, inside the card's first row.
constexpr float CloseSizeDp = 40;
// Between what lies under the stack and the lowest card.
constexpr float BottomGapDp = 8;

engine::Image& Rounded(engine::Image& image, float radius)
{
    image.SetSprite(CornerSprites::Rounded(radius));
    image.SetType(engine::Image::Type::Sliced);
    return image;
}

} // namespace

ToastrView& ToastrView::Build(engine::Scene& scene, engine::SceneObject& layer, const ToastrUiSettings& theme, float actionBarHeight,
                              float bottom)
{
    using State = InteractableComponentStateType;
    // The stack stands just above the tool bar and the page dots, clear of the tabs and of the lit
    // dot that says which page shows, and far from the first rows of the widget the user reads
    // first; taller stacks grow up over the lowest cells for their while.
    const float height = theme.GetToastMinHeight();
    auto& area = GuiRect::Create(scene, "Toastr", layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.Transform().SetOffsetMax({0, -actionBarHeight});
    // Above the busy indicators' dimmed backdrop and the power-saving dimmer, which would
    // otherwise shade the very message that explains the wait.
    auto& canvas = area.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(SortingOrder);
    area.AddComponent<engine::GraphicRaycaster>();
    auto& view = area.AddComponent<ToastrView>();
    view.SetBottom(bottom);
    view.Content = area.GetHandle();

    const auto text = theme.GetToastLabelMargin();
    const auto action = theme.GetToastActionLabelMargin();
    // The card keeps the gap its action button keeps to the card. The close button is a round
    // touch target centred in a one-line card's height, inside its right edge.
    auto& card = GuiRect::Create(scene, "Toast", area, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-action.Horizontal(), height});
    card.SetActive(false);
    Rounded(card.AddComponent<engine::Image>(), ThemeRules::Px(CardCornerDp));
    card.AddComponent<engine::CanvasGroup>();
    const float iconSize = ThemeRules::Px(IconSizeDp);
    auto& icon = GuiRect::Create(scene, ToastView::IconName, card, {0, 1}, {0, 1}, {0, 0.5f}, {text.left, -height / 2}, {iconSize, iconSize});
    icon.AddComponent<engine::SvgImage>().SetRaycastTarget(false);
    icon.SetActive(false);
    auto& message = GuiRect::Create(scene, ToastView::MessageName, card, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    message.Transform().SetOffsetMin({text.left, text.bottom});
    message.Transform().SetOffsetMax({-(text.right + height), -text.top});
    auto& label = message.AddComponent<UiLabel>();
    label.SetColor(theme.GetToastTextItemFontColor(State::Enabled));
    label.SetFontSize(theme.GetToastTextItemFontSize());
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    const float closeSize = std::min(ThemeRules::Px(CloseSizeDp), height);
    const float closeInset = (height - closeSize) / 2;
    auto& close = GuiRect::Create(scene, ToastView::CloseName, card, {1, 1}, {1, 1}, {1, 1}, {-closeInset, -closeInset}, {closeSize, closeSize});
    Rounded(close.AddComponent<engine::Image>(), CornerSprites::PillRadius).SetColor({1, 1, 1, 0.15f});
    close.AddComponent<Button>();
    auto& glyph = GuiRect::Create(scene, "Glyph", close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
    auto& cross = glyph.AddComponent<engine::SvgImage>();
    cross.SetColor(theme.GetToastTextItemFontColor(State::Enabled));
    cross.SetRaycastTarget(false);
    auto& button = GuiRect::Create(scene, ToastView::ActionName, card, {0, 0}, {0.5f, 0}, {0, 0}, {0, 0}, {0, theme.GetToastHeightForAction()});
    button.Transform().SetOffsetMin({text.left - action.left, action.bottom});
    button.Transform().SetOffsetMax({0, action.bottom + theme.GetToastHeightForAction()});
    Rounded(button.AddComponent<engine::Image>(), ThemeRules::Px(ActionCornerDp)).SetColor({1, 1, 1, 0.15f});
    button.AddComponent<Button>();
    auto& actionLabel = GuiRect::Create(scene, "Label", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    actionLabel.Transform().SetOffsetMin({action.left, action.bottom});
    actionLabel.Transform().SetOffsetMax({-action.right, -action.top});
    auto& actionText = actionLabel.AddComponent<UiLabel>();
    actionText.SetColor(theme.GetToastActionTextItemFontColor(State::Enabled));
    actionText.SetFontSize(theme.GetToastActionTextItemFontSize());
    actionText.SetAlignment(engine::TextAnchor::MiddleLeft);
    actionText.SetRaycastTarget(false);
    button.SetActive(false);
    view.CardTemplate = card.AddComponent<ToastView>();
    return view;
}

void ToastrView::SetBottom(float bottom) { Owner().Transform().SetOffsetMin({0, bottom + ThemeRules::Px(BottomGapDp)}); }

} // namespace PVA::GUI
