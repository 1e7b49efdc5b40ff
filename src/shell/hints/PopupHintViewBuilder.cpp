/*
 * Creates the popup hint's panel with its background and two labels, links them to the view and
 * leaves it inactive until Show.
 */
#include "shell/hints/PopupHintViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "shell/GuiRect.h"
#include "shell/hints/PopupHintView.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

PopupHintView& PopupHintViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent, const PopupHintUiSettings* settings)
{
    // Measured down from the top of the screen.
    auto& panel = GuiRect::Create(scene, "PopupHint", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {280, 72});
    auto& view = panel.AddComponent<PopupHintView>();
    view.Settings = settings;
    auto& background = panel.AddComponent<engine::Image>();
    // Neither background nor labels take raycasts, so taps reach the screen beneath.
    background.SetRaycastTarget(false);
    view.Background = background;
    const auto label = [&](const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot, engine::TextAnchor alignment) {
        // The anchors span the panel's width, so a width of 0 means as wide as the panel.
        auto& text = GuiRect::Create(scene, name, panel, anchorMin, anchorMax, pivot, {0, 0}, {0, 24}).AddComponent<UiLabel>();
        text.SetAlignment(alignment);
        text.SetRaycastTarget(false);
        text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        return engine::Handle<UiLabel>(text);
    };
    view.Title = label("Title", {0, 1}, {1, 1}, {0.5f, 1}, engine::TextAnchor::UpperLeft);
    view.Message = label("Message", {0, 0}, {1, 0}, {0.5f, 0}, engine::TextAnchor::LowerLeft);
    panel.SetActive(false);
    return view;
}

} // namespace PVA::GUI
