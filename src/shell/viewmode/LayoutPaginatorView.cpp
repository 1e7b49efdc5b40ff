/*
 * Builds the paginator strip as scene objects and later recolours and counts its dots. Build lays
 * out a pull handle, wired to a PaginatorCurtainHandler, above an initially empty dot container,
 * and keeps handles to both on the view. ShowDots fills that container on demand and reuses what
 * it made before, so it needs the container Build stored. DotCount reads the result back from the
 * scene's active flags, with no counter kept beside them.
 */
#include "shell/viewmode/LayoutPaginatorView.h"

#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/LayoutElement.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "engine/scene/Image.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/drag/PaginatorCurtainHandler.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

// A white disc; the dot's colour tints it.
std::shared_ptr<const engine::SvgIcon> Disc()
{
    // Built on the first call and then shared, so the dots all point at one icon.
    static const auto disc = std::make_shared<const engine::SvgIcon>(engine::SvgIcon{
        "paginator_dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><circle cx="12" cy="12" r="12" fill="#FFFFFF"/></svg>)",
        {24, 24}});
    return disc;
}

} // namespace

// Three bands of one dot size each: at density 2 that is 8 * 2 * 3 = 48 pixels, 16 for the grip
// and 32 for the dots.
float LayoutPaginatorView::Height() { return DotSizeDpi * Core::AndroidMetrics::Density() * 3; }

LayoutPaginatorView& LayoutPaginatorView::Build(engine::Scene& scene, engine::SceneObject& layer, float bottom)
{
    const float density = Core::AndroidMetrics::Density();
    const float height = Height();
    auto& object = GuiRect::Create(scene, "LayoutPaginator", layer, {0, 0}, {1, 0}, {0.5F, 0}, {0, bottom}, {0, height});
    auto& view = object.AddComponent<LayoutPaginatorView>();
    // The grip in the top third, the dots in the rest.
    const float gripBand = DotSizeDpi * density;
    // Twice as wide as the grip and a whole band high, so the handle's object is larger than the
    // thin bar drawn in its middle.
    auto& puller = GuiRect::Create(scene, "Puller", object, {0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, 0}, {2 * GripWidthDpi * density, gripBand});
    auto& curtain = puller.AddComponent<PaginatorCurtainHandler>();
    auto& grip = GuiRect::Create(scene, "HandlerPic", puller, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0},
                                 {GripWidthDpi * density, GripHeightDpi * density});
    // The grip is what a finger takes hold of.
    auto& pic = grip.AddComponent<engine::Image>();
    auto& label = GuiRect::Create(scene, "Label", puller, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}).AddComponent<UiLabel>();
    // The label covers the whole handle, so it must not catch the touches meant for the grip.
    label.SetRaycastTarget(false);
    curtain.Handler = engine::ObjectHandle(&puller);
    curtain.HandlerPic = &pic;
    curtain.Label = &label;
    curtain.SwipeDirection = PaginatorCurtainHandler::GestureType::SwipeUp;
    curtain.DistanceThreshold = PullDistanceDpi * density;
    // Resting faint, fading further while pulled.
    curtain.FadeRange = {0.1F, 0.38F};
    auto gripColor = ThemeRules::GlobalColor(UiComponentType::Icon, InteractableComponentStateType::Enabled);
    // The theme gives the colour only; its alpha is replaced by the upper end of the fade range,
    // which is the resting look.
    gripColor.a = curtain.FadeRange.Max;
    pic.SetColor(gripColor);
    view.Puller = &curtain;
    // Stretched over the strip, then made one band shorter and moved down half a band. In a 48
    // pixel strip with a 16 pixel band it is 32 high and ends flush with the bottom edge.
    auto& dots = GuiRect::Create(scene, "DotContainer", object, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, -gripBand / 2}, {0, -gripBand});
    auto& row = dots.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(DotSpacingDpi * density);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only positions the dots: with control and expansion off they keep the square size
    // ShowDots gives them.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    view.DotContainer = engine::ObjectHandle(&dots);
    return view;
}

void LayoutPaginatorView::ShowDots(int count, int active, engine::Color lit, engine::Color dim)
{
    engine::SceneObject* container = DotContainer.Get();
    if (!container) {
        return;
    }
    // A single widget leaves nothing to page to, so its count is treated as zero and existing dots
    // are hidden.
    const int shown = count < 2 ? 0 : count;
    auto dots = container->Children();
    const float size = DotSizeDpi * Core::AndroidMetrics::Density();
    // Only the missing dots are created. After a call with 3, a call with 2 hides the third, and a
    // later call with 4 shows it again and creates one more.
    for (int i = static_cast<int>(dots.size()); i < shown; ++i) {
        auto& dot = GuiRect::Create(GetScene(), "Dot", *container, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {size, size});
        auto& image = dot.AddComponent<engine::SvgImage>();
        image.SetIcon(Disc());
        image.SetRaycastTarget(false);
        // The local list must grow along with the container, or the loop below would miss the new
        // dots.
        dots.push_back(&dot);
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        dots[static_cast<std::size_t>(i)]->SetActive(i < shown);
        if (i < shown) {
            // Relies on each child of the container having an SvgImage, as the ones made above do.
            // An active index outside the shown range leaves all of them dim.
            dots[static_cast<std::size_t>(i)]->GetComponent<engine::SvgImage>()->SetColor(i == active ? lit : dim);
        }
    }
}

int LayoutPaginatorView::DotCount() const
{
    int count = 0;
    if (const engine::SceneObject* container = DotContainer.Get()) {
        for (const auto* dot : container->Children()) {
            // Hidden dots stay in the container for reuse, so the number of children alone would
            // be too high.
            count += dot->ActiveSelf() ? 1 : 0;
        }
    }
    return count;
}

} // namespace PVA::GUI
