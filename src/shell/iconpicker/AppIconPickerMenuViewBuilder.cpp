/*
 * Builds the picker's object tree in code and hands its parts to the view as handles. The sheet
 * holds the scroll area with its empty content, the hidden icon template, the clipboard panel and
 * the palette. Creation order matters, as later siblings draw over earlier ones. The sheet,
 * template, panel and palette all start inactive; the sheet's height, the content's height and the
 * grid's icons are filled in later through the view.
 */
#include "shell/iconpicker/AppIconPickerMenuViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/CornerSprites.h"
#include "shell/GuiRect.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ColorPaletteView.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <array>

namespace PVA::GUI {

namespace {

constexpr engine::Color SheetColor{0.071f, 0.078f, 0.090f, 1};
constexpr float PaletteHeightDp = 56;
// Material 500 tones and white: the colours a widget icon is commonly tinted with.
constexpr std::array<engine::Color, 10> PaletteColours{{{1, 1, 1, 1},
                                                       {0.957f, 0.263f, 0.212f, 1},
                                                       {0.914f, 0.118f, 0.388f, 1},
                                                       {0.612f, 0.153f, 0.690f, 1},
                                                       {0.247f, 0.318f, 0.710f, 1},
                                                       {0.129f, 0.588f, 0.953f, 1},
                                                       {0, 0.588f, 0.533f, 1},
                                                       {0.298f, 0.686f, 0.314f, 1},
                                                       {1, 0.757f, 0.027f, 1},
                                                       {1, 0.341f, 0.133f, 1}}};

AppIconPickerMenuIconView& BuildIconTemplate(engine::Scene& scene, engine::SceneObject& parent, const AppIconPickerMenuUiSettings& settings)
{
    // Anchor and pivot sit at the top left, so a cell's position is its top left corner measured
    // from its parent's, with y negative going down.
    auto& object = GuiRect::Create(scene, "AppIconPickerIcon", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {96, 96});
    object.SetActive(false);
    auto& view = object.AddComponent<AppIconPickerMenuIconView>();
    // Frame and ground rounded by the theme's corner value, as the menus beside the picker.
    const auto rounded = [&settings](engine::Image& image) -> engine::Image& {
        image.SetSprite(CornerSprites::Rounded(CornerSprites::PanelRadius));
        // Slicing keeps the corners' shape when a cell is resized, where a plain stretch would
        // distort them.
        image.SetType(engine::Image::Type::Sliced);
        image.SetPixelsPerUnitMultiplier(settings.GetIconRoundedCornerMult());
        return image;
    };
    // Created before the ground, and the ground before the icon, so the frame lies at the bottom
    // and only its rim stays visible.
    auto& frame = GuiRect::Create(scene, "Selected", object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view.BackgroundSelected = &rounded(frame.AddComponent<engine::Image>());
    auto& ground = GuiRect::Create(scene, "Background", object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Inset by the border, so the selected image shows as a frame around it.
    const float border = static_cast<float>(settings.GetIconSelectedBorderSize());
    // With a border of 4, a cell of 96 gets a ground of 96 - 4 - 4 = 88, leaving a rim of 4 on
    // each side.
    ground.Transform().SetOffsetMin({border, border});
    ground.Transform().SetOffsetMax({-border, -border});
    view.Background = &rounded(ground.AddComponent<engine::Image>());
    const auto size = settings.GetIconSize();
    auto& icon = GuiRect::Create(scene, "Icon", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size.width, size.height});
    auto& svg = icon.AddComponent<engine::SvgImage>();
    // Taps pass through the icon to the images below it, which belong to the button's object.
    svg.SetRaycastTarget(false);
    view.Icon = &svg;
    view.Click = &object.AddComponent<Button>();
    return view;
}

void BuildPalette(engine::Scene& scene, engine::SceneObject& sheet, AppIconPickerMenuView& view)
{
    const float height = ThemeRules::Px(PaletteHeightDp);
    // A strip across the sheet's whole width, standing on its bottom edge.
    auto& palette = GuiRect::Create(scene, "ColorPalette", sheet, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height});
    palette.AddComponent<engine::Image>().SetColor({0.13f, 0.145f, 0.165f, 1});
    palette.SetActive(false);
    // Swatches share the width by anchors, so they follow the sheet's width without a new layout:
    // ten colours give a step of 0.1, and the swatch at index 3 spans 0.3 to 0.4.
    const float step = 1.0f / static_cast<float>(PaletteColours.size());
    for (std::size_t i = 0; i < PaletteColours.size(); ++i) {
        auto& swatch = GuiRect::Create(scene, "Swatch", palette, {step * static_cast<float>(i), 0}, {step * static_cast<float>(i + 1), 1},
                                       {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Invisible, but it makes the swatch's full share of the strip tappable, not just the
        // smaller chip.
        swatch.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        swatch.AddComponent<Button>();
        // Leaves 15% free on each side, so the chip covers the middle 70% of the swatch and
        // neighbours stay apart.
        auto& chip = GuiRect::Create(scene, "Colour", swatch, {0.15f, 0.15f}, {0.85f, 0.85f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& image = chip.AddComponent<engine::Image>();
        image.SetColor(PaletteColours[i]);
        image.SetRaycastTarget(false);
        // Must sit on the same object as the Button: SubscribeToColorSelected looks for the button
        // on this view's owner and skips the swatch if there is none.
        view.Swatches.emplace_back(&swatch.AddComponent<ColorPaletteView>());
    }
    view.ColorPalette = palette.GetHandle();
}

} // namespace

// The sheet starts with the screen's width but no height, so UpdateMenuSize has to run before
// VisibleHeight gives a useful value.
AppIconPickerMenuView& AppIconPickerMenuViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent, float actionBarHeight, float screenWidth,
                                                           const AppIconPickerMenuUiSettings& settings)
{
    // Off the right edge, for the slide in.
    auto& sheet = GuiRect::Create(scene, "AppIconPickerMenu", parent, {0, 1}, {0, 1}, {0, 1}, {screenWidth, -actionBarHeight}, {screenWidth, 0});
    auto& view = sheet.AddComponent<AppIconPickerMenuView>();
    view.MenuRect = sheet.GetHandle();
    view.BackgroundImage = &sheet.AddComponent<engine::Image>();
    view.BackgroundImage.Get()->SetColor(SheetColor);

    auto& area = GuiRect::Create(scene, "Scroll", sheet, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The transparent image lets a drag that starts in a gap between icons still scroll the area.
    area.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    area.AddComponent<engine::RectMask2D>();
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    // Clamped stops the content at its first and last row, with no overshoot.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Stretches with the area's width and hangs from its top; the height stays zero until
    // SetHeight, so there is nothing to scroll before that.
    auto& content = GuiRect::Create(scene, "Content", area, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    scroll.SetContent(&content);
    scroll.SetViewport(&area);
    view.ScrollView = &scroll;
    view.ContentRect = content.GetHandle();
    // A child of the sheet, not of the content, so the template stays apart from the icons in the
    // grid.
    view.IconTemplate = &BuildIconTemplate(scene, sheet, settings);

    // Covers the whole sheet, above the scroll area; the palette is built after it and so lies on
    // top of both.
    auto& clipboard = GuiRect::Create(scene, "ClipboardPanel", sheet, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    clipboard.SetActive(false);
    view.ClipboardPanel = clipboard.GetHandle();
    BuildPalette(scene, sheet, view);
    sheet.SetActive(false);
    return view;
}

} // namespace PVA::GUI
