/*
 * Shows a toggle's on state with an overlay mark in its view, a tint with an outline as its child.
 * Initialize reads the state from the model, and later changes come in through ShowState. Overlay
 * finds the mark by name or builds it on first need, after which switching only activates or
 * deactivates it. Dispose turns it off before the base runs, because the view is pooled.
 */
#include "presentation/controls/ToggleFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/controls/kinds/ToggleModel.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/views/CornerSprites.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

namespace {

// The outline's width in dp, as the kit's selected outlines.
constexpr float OutlineDp = 2;

// Without a theme both parts use the same light blue, the outline opaque and the tint at 16
// percent so the background shows through.
engine::Color ThemeColor(bool outline)
{
    const auto* theme = GlobalUiSettings::Instance();
    constexpr auto selected = InteractableComponentStateType::Selected;
    if (!theme) {
        return outline ? engine::Color{0.31F, 0.76F, 0.97F, 1} : engine::Color{0.31F, 0.76F, 0.97F, 0.16F};
    }
    return outline ? theme->GetOutlineStateColor(selected) : theme->GetOverlayStateColor(selected);
}

// Raycasts are off so that the image, which covers its whole parent, does not take touches.
engine::Image& StretchedImage(engine::SceneObject& parent, const std::string& name)
{
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.Transform().StretchToFill();
    auto& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

void ToggleFacade::Initialize()
{
    ControlFacade::Initialize();
    // A model of another kind counts as off.
    const auto* model = dynamic_cast<const Core::Models::ToggleModel*>(Control().get());
    ShowState(model && model->GetSwitchState() == InteractableComponentStateType::Selected);
}

engine::SceneObject* ToggleFacade::Overlay(bool create) const
{
    ControlView* view = GetControlView();
    if (!view) {
        return nullptr;
    }
    // The lookup comes before the creation, so a view rented again does not collect a second mark.
    if (engine::Image* found = ControlViewTemplates::FindMark(*view, SelectedOverlayName)) {
        return &found->Owner();
    }
    if (!create) {
        return nullptr;
    }
    engine::Image& tint = ControlViewTemplates::AddMark(*view, SelectedOverlayName);
    tint.SetColor(ThemeColor(false));
    engine::Image& outline = StretchedImage(tint.Owner(), "Outline");
    outline.SetColor(ThemeColor(true));
    const float density = Core::AndroidMetrics::Density();
    // Turns dp into pixels: at density 3 the stroke is 6. A density of 0 or less counts as 1,
    // which keeps the outline from vanishing.
    const float stroke = OutlineDp * (density > 0 ? density : 1);
    // The tint and its outline follow the background's round corners.
    engine::SceneObject* ground = view->BackgroundProp.Get();
    const auto* background = ground ? ground->GetComponent<engine::Image>() : nullptr;
    const auto* corners = background ? background->GetSprite().get() : nullptr;
    // The tint takes over the background's sprite only when that sprite is a known plain or
    // rounded one and a frame exists for its corner and this stroke; otherwise it keeps the sprite
    // it was made with.
    if (corners && CornerSprites::IsPlainOrRounded(corners) && CornerSprites::RoundedFrame(corners->border.left, stroke)) {
        tint.SetSprite(background->GetSprite());
        tint.SetType(engine::Image::Type::Sliced);
        // The multiplier scales a sliced sprite's corners, so it has to match the background's for
        // the two curves to coincide.
        tint.SetPixelsPerUnitMultiplier(background->PixelsPerUnitMultiplier());
    }
    ControlViewTemplates::OutlineAlongCorners(outline, background, stroke);
    return &tint.Owner();
}

void ToggleFacade::ShowState(bool selected)
{
    // The state doubles as the create flag: switching on may build the overlay, switching off a
    // view that has none builds nothing.
    if (engine::SceneObject* overlay = Overlay(selected)) {
        overlay->SetActive(selected);
    }
}

bool ToggleFacade::ShowsSelected() const
{
    const engine::SceneObject* overlay = Overlay(false);
    return overlay && overlay->ActiveSelf();
}

void ToggleFacade::Dispose()
{
    // Only on the first call: after that the view may already serve another control.
    if (!IsDisposed()) {
        // The view goes back to the pool: the next control renting it starts off.
        ShowState(false);
    }
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
