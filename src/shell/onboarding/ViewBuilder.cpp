/*
 * Builds the onboarding panel from a constant table of slides and hands its parts to the View that
 * drives them. Build makes the panel, then one page per table entry through BuildSlide, and stores
 * each page's canvas group in table order, which is the order the View steps through. Positions
 * and sizes are given in dp and turned into pixels by ThemeRules::Px on the way to GuiRect.
 */
#include "shell/onboarding/ViewBuilder.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "shell/BarIconLoader.h"
#include "presentation/views/CornerSprites.h"
#include "shell/GuiRect.h"
#include "shell/onboarding/View.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

#include <array>

namespace PVA::GUI::Onboarding {

namespace {

// One entry of the table: the icon's name for the loader and the three texts the page shows.
struct Slide {
    const char* icon;
    const char* title;
    const char* text;
    const char* button;
};

// Authored with the app: what it does, how it connects, how it is edited.
constexpr std::array<Slide, 3> Slides{{
    {"action_touch_app", "Your desktop in your hand",
     "Pavox turns this phone into a remote control for your computer: buttons, sliders and touch pads, laid out on pages.", "NEXT"},
    {"device_wifi", "Connect to your computer",
     "Install Pavox on your computer and keep both on the same Wi-Fi. The app finds it by itself, or connect by its address or over Bluetooth.",
     "NEXT"},
    {"editor_mode_edit", "Make it yours",
     "Edit any page: move and resize its controls, change their colours and icons, undo any step. Your changes are saved to the computer.",
     "GET STARTED"},
}};

// Ground is both the panel's background and the caption colour on the accent button, so a change
// to it affects the contrast in both places.
constexpr engine::Color Ground{0.071f, 0.078f, 0.090f, 1};
constexpr engine::Color TextColour{0.93f, 0.94f, 0.95f, 1};
constexpr engine::Color MutedText{0.71f, 0.73f, 0.76f, 1};
constexpr engine::Color Accent{0.25f, 0.6f, 1.0f, 1};

// One column around the slide's middle, in dp from it: it fits a phone's height in either
// orientation.
constexpr float PictureSide = 96;
// The Y values are centres, since the rectangles have a middle pivot. The picture spans 76 to 172,
// the title 16 to 52, the text -92 to 4 and the button -172 to -124, so the column is 344 dp high
// and evenly placed around the middle. A larger height here needs its neighbours moved too.
constexpr float PictureY = 124;
constexpr float TitleY = 34;
constexpr float TitleHeight = 36;
constexpr float TextY = -44;
constexpr float TextHeight = 96;
constexpr float ButtonY = -148;
constexpr float ButtonHeight = 48;

UiLabel& Label(engine::Scene& scene, engine::SceneObject& parent, const char* name, float y, float height, const std::string& text, float sizeDp,
               engine::Color colour)
{
    // The anchors span the parent's width, so the width given is a difference: -48 dp leaves 24 dp
    // free on either side. Vertically the anchors meet in the middle, so the height is the real
    // one.
    auto& object = GuiRect::Create(scene, name, parent, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, ThemeRules::Px(y)},
                                   {-ThemeRules::Px(48), ThemeRules::Px(height)});
    auto& label = object.AddComponent<UiLabel>();
    label.SetFontSize(ThemeRules::Px(sizeDp));
    label.SetColor(colour);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

engine::SceneObject& BuildSlide(engine::Scene& scene, engine::SceneObject& panel, const Slide& slide, BarIconLoader* icons)
{
    auto& page = GuiRect::Create(scene, "Slide", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const float side = ThemeRules::Px(PictureSide);
    auto& picture = GuiRect::Create(scene, "Picture", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ThemeRules::Px(PictureY)}, {side, side});
    auto& svg = picture.AddComponent<engine::SvgImage>();
    svg.SetColor(Accent);
    svg.SetRaycastTarget(false);
    // Without a loader the page is still complete, with its picture left without an icon.
    if (icons) {
        // The callback holds a handle instead of a reference, so an icon that arrives after the
        // picture was destroyed is dropped.
        icons->Load(slide.icon, {}, [handle = engine::Handle<engine::SvgImage>(&svg)](const BarIconLoader::Icon& loaded) {
            if (auto* alive = handle.Get()) {
                alive->SetIcon(loaded);
            }
        });
    }
    Label(scene, page, "Title", TitleY, TitleHeight, slide.title, 24, TextColour).SetFontStyle(engine::FontStyle::Bold);
    Label(scene, page, "Text", TextY, TextHeight, slide.text, 16, MutedText);
    auto& button = GuiRect::Create(scene, "Button", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ThemeRules::Px(ButtonY)},
                                   {ThemeRules::Px(220), ThemeRules::Px(ButtonHeight)});
    // A rounded accent button whose dark caption reads on it (the light text did not, 2.5:1).
    auto& fill = button.AddComponent<engine::Image>();
    fill.SetColor(Accent);
    // The radius is half the button's height, 24 dp of 48, which makes its ends half circles;
    // slicing keeps them round while the middle stretches to 220 dp.
    fill.SetSprite(CornerSprites::Rounded(ThemeRules::Px(ButtonHeight) / 2));
    fill.SetType(engine::Image::Type::Sliced);
    auto& caption = GuiRect::Create(scene, "Label", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& label = caption.AddComponent<UiLabel>();
    label.SetFontSize(ThemeRules::Px(16));
    label.SetColor(Ground);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must not take the touch meant for the button
    // beneath it.
    label.SetRaycastTarget(false);
    label.SetText(slide.button);
    // View::Begin finds this component by searching the page's children, so the first Button under
    // a page is the one that moves on.
    button.AddComponent<Button>();
    return page;
}

} // namespace

View& ViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent, BarIconLoader* icons)
{
    auto& panel = GuiRect::Create(scene, "Onboarding", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Catches every touch while it shows.
    panel.AddComponent<engine::Image>().SetColor(Ground);
    auto& view = panel.AddComponent<View>();
    // The View fades the panel through this group and switches it through the handle below; both
    // must be set before View::Begin.
    view.CanvasRenderer = &panel.AddComponent<engine::CanvasGroup>();
    view.Panel = panel.GetHandle();
    for (const auto& slide : Slides) {
        auto& page = BuildSlide(scene, panel, slide, icons);
        // The group sits on the page's own object, because the View activates and deactivates a
        // slide through its group's owner.
        view.Slides.emplace_back(&page.AddComponent<engine::CanvasGroup>());
    }
    // Hidden last, with the pages left as built: View::Begin activates the panel and then narrows
    // the pages down to the first.
    panel.SetActive(false);
    return view;
}

} // namespace PVA::GUI::Onboarding
