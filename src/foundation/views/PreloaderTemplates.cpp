/*
 * Builds the view templates for the busy indicators from three recipes: a dimmed full-screen
 * cover, a bare spinner and a bar along the top edge. A recipe returns a template holding a lambda
 * that fills the root object it is given. The lambda adds a PreloaderView and points it at the
 * parts just made; the recipes differ in which of Background, Spinner and Slider they set.
 */
#include "foundation/views/PreloaderTemplates.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/preload/PreloaderView.h"

#include <string>

namespace PVA::GUI::Views {

namespace {

using Core::Services::PreloaderView;

constexpr engine::Color Shade{0, 0, 0, 0.55f};
constexpr engine::Color Track{1, 1, 1, 0.2f};
constexpr engine::Color Accent{0.118f, 0.533f, 0.898f, 1};
constexpr float ScreenSpinnerSize = 120;
constexpr float LocalSpinnerSize = 96;
constexpr float ControlSpinnerSize = 64;
constexpr float EditorBarHeight = 12;

engine::SceneObject& Child(engine::SceneObject& parent, const char* name)
{
    return parent.GetScene().CreateObject(name, &parent);
}

// A spinner filling `parent`; without the icon bundle it has no icon and draws nothing.
engine::RectTransform& AddSpinner(engine::SceneObject& parent)
{
    engine::SceneObject& spinner = Child(parent, "Spinner");
    spinner.Transform().StretchToFill();
    auto& icon = spinner.AddComponent<engine::SvgImage>();
    icon.SetColor(engine::Color::White());
    // The spinner takes no touches: on the screen-wide looks the background does, and a bare
    // spinner leaves them to what lies beneath.
    icon.SetRaycastTarget(false);
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        icon.SetIcon(icons->GetTintableIconSprite(PreloaderTemplates::SpinnerIcon));
    }
    return spinner.Transform();
}

// Its own batch above the layers, and a raycaster so its background takes the touches.
void DrawOnTop(engine::SceneObject& root)
{
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(PreloaderTemplates::SortingOrder);
    root.AddComponent<engine::GraphicRaycaster>();
}

engine::Image& AddImage(engine::SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

// Both anchors sit on the parent's middle, so the size delta is the whole size: 120 gives a 120 by
// 120 box in a parent of any size.
void Centered(engine::SceneObject& object, float size)
{
    object.Transform().SetAnchorMin({0.5f, 0.5f});
    object.Transform().SetAnchorMax({0.5f, 0.5f});
    object.Transform().SetSizeDelta({size, size});
}

engine::ViewTemplate ScreenWide(const char* name)
{
    return engine::ViewTemplate{name, [](engine::SceneObject& root) {
        root.Transform().StretchToFill();
        DrawOnTop(root);
        auto& view = root.AddComponent<PreloaderView>();
        engine::SceneObject& background = Child(root, "Background");
        background.Transform().StretchToFill();
        view.Background = &AddImage(background, Shade);
        // AddSpinner stretches to its parent and the root covers the screen, so this holder is
        // what keeps the spinner at 120.
        engine::SceneObject& holder = Child(root, "SpinnerHolder");
        Centered(holder, ScreenSpinnerSize);
        view.Spinner = &AddSpinner(holder);
    }, false};
}

engine::ViewTemplate SpinnerOnly(const char* name, float size)
{
    // The size is captured by value because the lambda can run after this call has returned.
    return engine::ViewTemplate{name, [size](engine::SceneObject& root) {
        Centered(root, size);
        root.AddComponent<PreloaderView>().Spinner = &AddSpinner(root);
    }, false};
}

engine::ViewTemplate EditorBar()
{
    return engine::ViewTemplate{PreloaderTemplates::Editor, [](engine::SceneObject& root) {
        engine::RectTransform& bar = root.Transform();
        // Anchors from (0, 1) to (1, 1) span the parent's top edge, so a width delta of 0 means
        // full width, and the pivot at y = 1 makes the height of 12 hang down from that edge.
        bar.SetAnchorMin({0, 1});
        bar.SetAnchorMax({1, 1});
        bar.SetPivot({0.5f, 1});
        bar.SetAnchoredPosition({0, 0});
        bar.SetSizeDelta({0, EditorBarHeight});
        DrawOnTop(root);
        auto& view = root.AddComponent<PreloaderView>();
        engine::SceneObject& track = Child(root, "Background");
        track.Transform().StretchToFill();
        view.Background = &AddImage(track, Track);
        // Unlike the screen-wide background, neither track nor fill takes touches, so the bar does
        // not block what is below it.
        view.Background->SetRaycastTarget(false);
        engine::SceneObject& fill = Child(root, "Slider");
        fill.Transform().StretchToFill();
        engine::Image& slider = AddImage(fill, Accent);
        slider.SetType(engine::Image::Type::Filled);
        slider.SetFillMethod(engine::Image::FillMethod::Horizontal);
        slider.SetFillOrigin(0);
        slider.SetRaycastTarget(false);
        view.Slider = &slider;
        view.SetSliderValue(0);
    }, false};
}

} // namespace

std::vector<engine::ViewTemplate> PreloaderTemplates::All()
{
    return {ScreenWide(GuiGlobal), SpinnerOnly(GuiLocal, LocalSpinnerSize), ScreenWide(Pvw),
            SpinnerOnly(Control, ControlSpinnerSize), EditorBar()};
}

} // namespace PVA::GUI::Views
