#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class AppIconPickerMenuIconView;
class ColorPaletteView;

// The icon picker's sheet: the icon grid in its scroll area, the colour palette and the clipboard
// images' panel. Main thread only.
class AppIconPickerMenuView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AppIconPickerMenuView>(); }

    engine::ObjectHandle MenuRect;
    engine::Handle<engine::Image> BackgroundImage;
    engine::Handle<engine::ScrollRect> ScrollView;
    engine::ObjectHandle ContentRect;
    engine::Handle<AppIconPickerMenuIconView> IconTemplate;
    engine::ObjectHandle ColorPalette;
    std::vector<engine::Handle<ColorPaletteView>> Swatches;
    engine::ObjectHandle ClipboardPanel;
    // The icon views in the grid.
    std::vector<AppIconPickerMenuIconView*> MenuItems;

    // The sheet between the bars, the scroll area inset by the margin.
    void UpdateMenuSize(float width, float height, const engine::RectOffset& margin);
    // The grid's content height.
    void SetHeight(float height);
    float ContentWidth() const;
    float VisibleHeight() const;
    void ResetScrollPosition();
    void EnableColorPalette(bool on);
    void EnableClipboardPanel(bool on);
    void SelectDefaultColor(engine::Color colour) { selected_ = colour; }
    void ResetColorPalette() { selected_.reset(); }
    const std::optional<engine::Color>& GetColorPickerSelectedColor() const { return selected_; }
    // A swatch's click selects its colour and reports it.
    void SubscribeToColorSelected(std::function<void(engine::Color)> callback);
    // The scroll area's moves report the content's anchored y.
    void SubscribeToContentScroll(std::function<void(float)> callback);
    void ClearSubscriptions();

private:
    std::optional<engine::Color> selected_;
    // The sheet's own colour, kept while the clipboard tab lends it the strip's.
    std::optional<engine::Color> sheetColor_;
    engine::Subscription scroll_;
    std::vector<engine::Subscription> swatchClicks_;
};

} // namespace PVA::GUI
