#include "shell/ToastrView.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "shell/GuiRect.h"
#include "shell/ToastView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {


constexpr engine::Color CardText{0.95f, 0.96f, 0.97f, 1.0f};

} // namespace

ToastrView& ToastrView::Build(engine::Scene& scene, engine::SceneObject& layer, float actionBarHeight, float toolBarHeight)
{
    auto& area = GuiRect::Create(scene, "Toastr", layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.Transform().SetOffsetMin({0, toolBarHeight});
    area.Transform().SetOffsetMax({0, -actionBarHeight});
    auto& view = area.AddComponent<ToastrView>();
    view.Content = area.GetHandle();

    const float px = ThemeRules::Px(1);
    auto& card = GuiRect::Create(scene, "Toast", area, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-16 * px, 56 * px});
    card.SetActive(false);
    card.AddComponent<engine::Image>();
    card.AddComponent<engine::CanvasGroup>();
    auto& message = GuiRect::Create(scene, ToastView::MessageName, card, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24 * px, 0}, {-80 * px, 0});
    auto& label = message.AddComponent<UiLabel>();
    label.SetColor(CardText);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    auto& close = GuiRect::Create(scene, ToastView::CloseName, card, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8 * px, 0}, {40 * px, 40 * px});
    close.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    close.AddComponent<Button>();
    auto& action = GuiRect::Create(scene, ToastView::ActionName, card, {0, 0}, {0, 0}, {0, 0}, {16 * px, 8 * px}, {160 * px, 32 * px});
    action.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    action.AddComponent<Button>();
    auto& actionLabel = GuiRect::Create(scene, "Label", action, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<UiLabel>();
    actionLabel.SetColor(CardText);
    actionLabel.SetAlignment(engine::TextAnchor::MiddleCenter);
    actionLabel.SetRaycastTarget(false);
    action.SetActive(false);
    view.CardTemplate = card.AddComponent<ToastView>();
    return view;
}

} // namespace PVA::GUI
