/*
 * Sizes the sheet, switches its palette and clipboard panel, and turns swatch clicks and scroll
 * moves into callbacks. Parts are reached through handles that are resolved on use, and a part
 * that is gone is skipped. The last chosen colour is kept here, so it can be read after the click
 * that set it.
 */
#include "shell/iconpicker/AppIconPickerMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ColorPaletteView.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

void AppIconPickerMenuView::UpdateMenuSize(float width, float height, const engine::RectOffset& margin)
{
    if (auto* menu = MenuRect.Get()) {
        menu->Transform().SetSizeDelta({width, height});
    }
    if (auto* scroll = ScrollView.Get()) {
        auto& rect = scroll->Owner().Transform();
        // The area stretches over the sheet, so its offsets run from the sheet's corners and the
        // top right one is negative: a right margin of 16 gives -16.
        rect.SetOffsetMin({margin.left, margin.bottom});
        rect.SetOffsetMax({-margin.right, -margin.top});
    }
}

void AppIconPickerMenuView::SetHeight(float height)
{
    if (auto* content = ContentRect.Get()) {
        content->Transform().SetSizeDelta({content->Transform().SizeDelta().x, height});
    }
}

// Measures the scroll area, not the content, so the margins are already taken off; zero without a
// scroll area.
float AppIconPickerMenuView::ContentWidth() const
{
    const auto* scroll = ScrollView.Get();
    return scroll ? scroll->Owner().Transform().GetRect().width : 0;
}

float AppIconPickerMenuView::VisibleHeight() const
{
    const auto* scroll = ScrollView.Get();
    return scroll ? scroll->Owner().Transform().GetRect().height : 0;
}

void AppIconPickerMenuView::ResetScrollPosition()
{
    if (auto* content = ContentRect.Get()) {
        // The content hangs from the area's top edge, so y 0 shows the first row.
        content->Transform().SetAnchoredPosition({content->Transform().AnchoredPosition().x, 0});
    }
}

void AppIconPickerMenuView::EnableColorPalette(bool on)
{
    if (auto* palette = ColorPalette.Get()) {
        palette->SetActive(on);
    }
}

void AppIconPickerMenuView::EnableClipboardPanel(bool on)
{
    if (auto* panel = ClipboardPanel.Get()) {
        panel->SetActive(on);
    }
    // The clipboard's strip stands at the sheet's top; the sheet under it takes the strip's
    // colour, so the tab is one page with its images at the top, not a band over a black field.
    auto* ground = BackgroundImage.Get();
    const auto* panels = PanelsUiSettings::Instance();
    if (!ground || !panels) {
        return;
    }
    // Taken once, before the first repaint; read again later, it could pick up the strip's colour
    // and the sheet would never get its own back.
    if (!sheetColor_) {
        sheetColor_ = ground->GetColor();
    }
    ground->SetColor(on ? panels->GetClipboardImagePanelColor() : *sheetColor_);
}

void AppIconPickerMenuView::SubscribeToColorSelected(std::function<void(engine::Color)> callback)
{
    // Dropping the old subscriptions first makes a second call replace the callback instead of
    // running both.
    swatchClicks_.clear();
    auto shared = std::make_shared<std::function<void(engine::Color)>>(std::move(callback));
    for (auto& handle : Swatches) {
        auto* swatch = handle.Get();
        auto* button = swatch ? swatch->Owner().GetComponent<Button>() : nullptr;
        if (!button) {
            continue;
        }
        swatchClicks_.push_back(button->OnClick.Subscribe([this, shared, swatchHandle = handle] {
            if (auto* alive = swatchHandle.Get()) {
                // Stored before the callback runs, so a callback that asks for the selected colour
                // already gets the new one.
                selected_ = alive->GetColor();
                (*shared)(*selected_);
            }
        }));
    }
}

void AppIconPickerMenuView::SubscribeToContentScroll(std::function<void(float)> callback)
{
    scroll_ = {};
    if (auto* scroll = ScrollView.Get()) {
        // The event's own vector is ignored; the position is read from the content, in the units
        // the rows are laid out in.
        scroll_ = scroll->OnValueChanged().Subscribe([this, callback = std::move(callback)](engine::Vector2) {
            if (auto* content = ContentRect.Get()) {
                callback(content->Transform().AnchoredPosition().y);
            }
        });
    }
}

void AppIconPickerMenuView::ClearSubscriptions()
{
    scroll_ = {};
    swatchClicks_.clear();
}

} // namespace PVA::GUI
