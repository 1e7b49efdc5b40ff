/*
 * Runs one cell of the icon grid. A button click reaches the callback with the cell itself as
 * argument, so one handler can serve many cells and read the model from the cell it gets. Sprite,
 * tint, size and position are set from outside; the ground and frame colours come from the
 * settings.
 */
#include "shell/iconpicker/AppIconPickerMenuIconView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"

namespace PVA::GUI {

void AppIconPickerMenuIconView::RemapReferences(const engine::CloneMap& map)
{
    // The copy constructor takes over the source's handles, so until this runs a copy would
    // recolour and listen to the source's parts.
    Background = map.MapComponent(Background.Get());
    BackgroundSelected = map.MapComponent(BackgroundSelected.Get());
    Icon = map.MapComponent(Icon.Get());
    Click = map.MapComponent(Click.Get());
}

void AppIconPickerMenuIconView::SubscribeToClick(Clicked callback)
{
    onClick_ = std::move(callback);
    // The handler reads onClick_ at click time, so a replaced callback takes effect without a
    // second subscription, which would fire twice per click.
    if (auto* button = Click.Get(); button && click_.IsDisposed()) {
        click_ = button->OnClick.Subscribe([this] {
            if (onClick_) {
                onClick_(*this);
            }
        });
    }
}

void AppIconPickerMenuIconView::SetIconSprite(std::shared_ptr<const engine::SvgIcon> sprite)
{
    if (auto* icon = Icon.Get()) {
        icon->SetIcon(std::move(sprite));
    }
}

void AppIconPickerMenuIconView::SetIconColor(engine::Color colour)
{
    if (auto* icon = Icon.Get()) {
        icon->SetColor(colour);
    }
}

void AppIconPickerMenuIconView::SetSize(float width, float height) { Owner().Transform().SetSizeDelta({width, height}); }

void AppIconPickerMenuIconView::SetPosition(float x, float y) { Owner().Transform().SetAnchoredPosition({x, y}); }

void AppIconPickerMenuIconView::UpdateState(const AppIconPickerMenuUiSettings& settings)
{
    // Without a model there is no state to choose the frame's colour by, so both images keep
    // theirs.
    if (!model_) {
        return;
    }
    if (auto* ground = Background.Get()) {
        ground->SetColor(settings.GetIconBackgroundColor());
    }
    if (auto* frame = BackgroundSelected.Get()) {
        frame->SetColor(settings.GetIconBackgroundSelectedColor(model_->State()));
    }
}

} // namespace PVA::GUI
