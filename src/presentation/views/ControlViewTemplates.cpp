#include "presentation/views/ControlViewTemplates.h"

#include "engine/scene/AspectRatioFitter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgIcon.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/Texture.h"
#include "engine/scene/text/Text.h"
#include "foundation/utils/EnumTraits.h"
#include "foundation/utils/EnumText.h"
#include "presentation/controlviews/ButtonView.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/grid/ControlScalableObjects.h"
#include "presentation/views/GridView.h"
#include "engine/scene/input/InputField.h"
#include "presentation/controlviews/InputFieldView.h"
#include "presentation/controlviews/LabelView.h"
#include "presentation/views/LayoutView.h"
#include "presentation/controlviews/LineView.h"
#include "presentation/views/PanelView.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "presentation/controlviews/RadioButtonGroupView.h"
#include "presentation/controlviews/SliderView.h"
#include "presentation/controlviews/SwitchView.h"
#include "presentation/controlviews/ThumbPropertyView.h"
#include "presentation/controlviews/ToggleBarView.h"
#include "presentation/controlviews/ToggleSwitchView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/views/WidgetView.h"
#include "presentation/views/CornerSprites.h"
#include "presentation/views/SizeBadge.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

#include <algorithm>
#include <limits>
#include <functional>

namespace PVA::GUI {

using Core::Models::ControlType;
using engine::SceneObject;

namespace {

SceneObject& Child(SceneObject& parent, const std::string& name)
{
    return parent.GetScene().CreateObject(name, &parent);
}

SceneObject& Stretched(SceneObject& parent, const std::string& name)
{
    SceneObject& object = Child(parent, name);
    object.Transform().StretchToFill();
    return object;
}

// Anchored at the parent's centre, so a local position is an offset from that centre.
void Centred(SceneObject& object, engine::Vector2 size)
{
    object.Transform().SetAnchorMin({0.5F, 0.5F});
    object.Transform().SetAnchorMax({0.5F, 0.5F});
    object.Transform().SetPivot({0.5F, 0.5F});
    object.Transform().SetSizeDelta(size);
}

engine::Image& Fill(SceneObject& object, engine::Color color, bool raycast)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

// A background drawn with the style's round corners; the layout's corner radius replaces them.
engine::Image& RoundedFill(SceneObject& object, engine::Color color, bool raycast, float radius)
{
    auto& image = Fill(object, color, raycast);
    if (auto sprite = CornerSprites::Rounded(radius)) {
        image.SetSprite(std::move(sprite));
        image.SetType(engine::Image::Type::Sliced);
    }
    return image;
}

// A caption is the kit's label: the layout's text size reaches it in points, and the app's
// caption sizing turns points into pixels at the display's density and font scale.
engine::Text& Caption(SceneObject& object, const ControlViewStyle& style, engine::Color color);

// An emulator's picture in its middle, over its background and under whatever it holds; kept out
// of the properties, whose images the layout's image attributes draw.
void EmulatorIcon(SceneObject& parent, const std::shared_ptr<const engine::SvgIcon>& icon, const ControlViewStyle& style)
{
    if (!icon) {
        return;
    }
    SceneObject& object = Child(parent, "EmulatorIcon");
    Centred(object, {style.emulatorIconSize, style.emulatorIconSize});
    auto& svg = object.AddComponent<engine::SvgImage>();
    svg.SetIcon(icon);
    svg.SetPreserveAspect(true);
    svg.SetColor(style.emulatorIconColor);
    svg.SetRaycastTarget(false);
}

engine::Text& Caption(SceneObject& object, const ControlViewStyle& style, engine::Color color)
{
    auto& text = object.AddComponent<UiLabel>();
    text.SetColor(color);
    text.SetFontSize(style.captionSizing ? style.captionPoints : style.captionFontSize);
    if (style.captionSizing) {
        style.captionSizing(object);
    }
    if (!style.captionFont.empty()) {
        text.SetFont(style.captionFont);
    }
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}


// The layout's border: one frame along the inside of the parent, round at the corners where the
// background is (see FitBorderFrame), none drawn until the layout gives the border a width.
void Border(SceneObject& border, const ControlViewStyle& style)
{
    auto& frame = border.AddComponent<UIBorder>();
    frame.Color = style.borderColor;
    SceneObject& outline = Stretched(border, "Frame");
    auto& image = Fill(outline, style.borderColor, false);
    image.SetSprite(ControlViewTemplates::FrameSprite());
    image.SetType(engine::Image::Type::Sliced);
    image.SetFillCenter(false);
    outline.SetActive(false);
    frame._frame = image;
    frame.SetSize(0);
}

// An outline of the border width along the inside of the parent.
void Outline(SceneObject& border, const ControlViewStyle& style)
{
    auto& image = Fill(border, style.borderColor, false);
    image.SetSprite(ControlViewTemplates::FrameSprite());
    image.SetType(engine::Image::Type::Sliced);
    image.SetFillCenter(false);
    image.SetPixelsPerUnitMultiplier(1 / style.borderWidth);
}

// How far the properties' holder lies in from the control's cells, canvas units.
constexpr float PropertiesInset = 1;

// The parts every control view has, in drawing order: background, properties, border; the
// kind's own parts come after, the disabled overlay last (see Finish).
template <class View>
View& Base(SceneObject& root, ControlType type, const ControlViewStyle& style, engine::Color background, bool border = true)
{
    Centred(root, {100, 100});
    auto& view = root.AddComponent<View>(type);
    view.RectObject = &root;
    SceneObject& viewBase = Stretched(root, "ViewBase");
    view.ViewBase = &viewBase;
    SceneObject& backgroundProp = Stretched(viewBase, "Background");
    backgroundProp.Transform().SetOffsetMin({style.controlInset, style.controlInset});
    backgroundProp.Transform().SetOffsetMax({-style.controlInset, -style.controlInset});
    auto& ground = RoundedFill(backgroundProp, background, true, style.cornerRadius);
    view.BackgroundProp = &backgroundProp;
    SceneObject& properties = Stretched(root, "Properties");
    properties.Transform().SetOffsetMin({PropertiesInset, PropertiesInset});
    properties.Transform().SetOffsetMax({-PropertiesInset, -PropertiesInset});
    view.PropertyObject = &properties;
    SceneObject& imageSource = Stretched(properties, "ImageSource");
    Fill(imageSource, engine::Color::White(), false).SetPreserveAspect(true);
    // Shown by whoever draws an image into it: a cleared image is plain white.
    imageSource.SetActive(false);
    view.ImageSourceProp = &imageSource;
    SceneObject& icon = Child(properties, "Icon");
    Centred(icon, {48, 48});
    icon.AddComponent<engine::SvgImage>().SetRaycastTarget(false);
    icon.SetActive(false);
    view.ImageSourceIconProp = &icon;
    // A kind drawn without an outline has no border part. A reset view shows the border part
    // again, which draws nothing until the layout gives it a width.
    if (border) {
        SceneObject& borderProp = Stretched(root, "Border");
        Border(borderProp, style);
        view.BorderProp = &borderProp;
    }
    auto& scale = root.AddComponent<ControlScalableObjects>();
    scale.ObjectsToScale = {&viewBase, &properties};
    view.ScaleObjects = &scale;
    auto& ripple = root.AddComponent<UiRipplePressedVfx>();
    ripple._shape = &ground;
    view.RippleVfx = &ripple;
    return view;
}

// The size label is a small chip on the body, its own dark ground with a light rim, so it reads
// alike on every control and stands out on a dark panel as on a light button. Its SizeBadge
// fits it to its text and keeps it on a free spot of the body, clear of the frame's handles.
// Drawn after the kind's parts and a panel's children, so none of them hides it.
void SizeLabel(ControlView& view, const ControlViewStyle& style)
{
    SceneObject& outer = Child(view.Owner(), "OuterText");
    const float size = style.captionFontSize * 0.6F;
    const float height = size * 1.4F;
    outer.Transform().SetAnchorMin({0, 0});
    outer.Transform().SetAnchorMax({0, 0});
    outer.Transform().SetPivot({0, 0});
    outer.Transform().SetSizeDelta({height * 4, height});
    auto& backing = Fill(outer, style.badgeBackground, false);
    if (auto sprite = CornerSprites::Rounded(height / 2)) {
        backing.SetSprite(std::move(sprite));
        backing.SetType(engine::Image::Type::Sliced);
    }
    view.OuterText = &Caption(outer, style, style.captionColor);
    // Narrow controls get a smaller size text rather than one that runs off the backing.
    view.OuterText->SetResizeTextForBestFit(true);
    view.OuterText->SetResizeTextMinSize(size / 2);
    view.OuterText->SetResizeTextMaxSize(size);
    SceneObject& rim = Stretched(outer, "Rim");
    auto& edge = Fill(rim, style.badgeRimColor, false);
    if (auto sprite = CornerSprites::RoundedFrame(height / 2, style.badgeRimWidth)) {
        edge.SetSprite(std::move(sprite));
        edge.SetType(engine::Image::Type::Sliced);
        edge.SetFillCenter(false);
    }
    outer.AddComponent<SizeBadge>();
    outer.SetActive(false);
}

void Finish(ControlView& view, const ControlViewStyle& style)
{
    SizeLabel(view, style);
    SceneObject& blocked = Stretched(view.Owner(), "Blocked");
    blocked.AddComponent<engine::Canvas>();
    Fill(blocked, style.blockedColor, true);
    blocked.SetActive(false);
    view.Blocked = &blocked;
}

// A scroll view over the panel, its content centred, the cell-grid view inside it. The viewport
// is anchored at the centre, not stretched: the draw gives it the panel's size less the padding as
// its size delta, which on a stretched viewport came on top of the panel's size and let the
// content spill past the panel, unclipped.
void Scroll(PanelView& view, const ControlViewStyle& style)
{
    SceneObject& scrollObject = Child(view.Owner(), "Scroll");
    Centred(scrollObject, {100, 100});
    scrollObject.AddComponent<engine::RectMask2D>();
    auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    SceneObject& content = Child(scrollObject, "Content");
    Centred(content, {100, 100});
    scroll.SetContent(&content);
    scroll.SetViewport(&scrollObject);
    scroll.SetEnabled(false);
    view.ScrollRectView = &scroll;
    view.ScrollContent = &content;
    SceneObject& grid = Stretched(content, GridView::ObjectName);
    auto& gridView = grid.AddComponent<GridView>();
    gridView.SetCell(&Fill(grid, style.gridColor, false));
    gridView.SetRect(&grid);
    grid.SetActive(false);
    view.GridViewRef = &gridView;
}

// A label's text over its parent, with the fitter that text scrolling switches on.
void LabelText(LabelView& view, SceneObject& parent, const ControlViewStyle& style, engine::Color color)
{
    SceneObject& text = Stretched(parent, "Text");
    view.TextPadding = style.captionPadding;
    view.InsetText(text);
    engine::Text& label = Caption(text, style, color);
    auto& fitter = text.AddComponent<engine::ContentSizeFitter>();
    fitter.SetEnabled(false);
    view.SetText(text, label, fitter);
}

// A panel kind: the common parts, the scroll view with its content and grid, the overlay.
template <class View>
void Panel(SceneObject& root, ControlType type, const ControlViewStyle& style, engine::Color background, bool border = true)
{
    auto& view = Base<View>(root, type, style, background, border);
    Scroll(view, style);
    Finish(view, style);
}

LabelView& LabelPart(SceneObject& parent, const std::string& name, const ControlViewStyle& style, engine::Color color)
{
    SceneObject& holder = Stretched(parent, name);
    auto& label = holder.AddComponent<LabelView>(ControlType::Label);
    LabelText(label, holder, style, color);
    label.PropertyObject = &holder;
    return label;
}

engine::ViewTemplate ControlTemplate(ControlType type, const ControlViewStyle& style)
{
    const std::string name = Core::Models::EnumText(type);
    const auto build = [type, style](SceneObject& root) {
        switch (type) {
        case ControlType::MainPanel:
        case ControlType::Panel:
        case ControlType::Toggle:
        case ControlType::KeyboardInputEmulator:
        case ControlType::Stepper:
        case ControlType::Tabs:
        case ControlType::Tab: {
            const engine::Color background = type == ControlType::MainPanel ? style.mainPanelBackground
                                             : type == ControlType::Toggle ? style.toggleBackground
                                                                            : style.panelBackground;
            Panel<PanelView>(root, type, style, background, type != ControlType::MainPanel);
            if (type == ControlType::KeyboardInputEmulator) {
                EmulatorIcon(*root.GetComponent<PanelView>()->ViewBase.Get(), style.keyboardIcon, style);
            }
            break;
        }
        case ControlType::RadioButtonGroup:
            Panel<RadioButtonGroupView>(root, type, style, style.panelBackground);
            break;
        case ControlType::ToggleBar:
            Panel<ToggleBarView>(root, type, style, style.panelBackground);
            break;
        case ControlType::Button: {
            auto& view = Base<ButtonView>(root, type, style, style.buttonBackground);
            Scroll(view, style);
            view.Label = &LabelPart(*view.PropertyObject.Get(), "Label", style, style.buttonCaptionColor);
            Finish(view, style);
            break;
        }
        case ControlType::Label: {
            auto& view = Base<LabelView>(root, type, style, style.labelBackground, false);
            LabelText(view, *view.PropertyObject.Get(), style, style.captionColor);
            Finish(view, style);
            break;
        }
        case ControlType::ToggleSwitch: {
            auto& view = Base<ToggleSwitchView>(root, type, style, style.toggleBackground);
            LabelText(view, *view.PropertyObject.Get(), style, style.toggleCaptionColor);
            // The switch at the left edge; the caption takes the rest. Its sizes follow the
            // control's height at each draw.
            SceneObject& track = Child(*view.PropertyObject.Get(), "SwitchTrack");
            track.Transform().SetAnchorMin({0, 0.5F});
            track.Transform().SetAnchorMax({0, 0.5F});
            track.Transform().SetPivot({0, 0.5F});
            view.SwitchTrack = &RoundedFill(track, style.trackBackground, false, CornerSprites::PillRadius);
            SceneObject& thumb = Child(track, "Knob");
            RoundedFill(thumb, style.switchForeground, false, CornerSprites::PillRadius);
            view.SwitchKnob = &thumb;
            view.TrackOnColor = style.trackForeground;
            view.TrackOffColor = style.lineColor;
            view.KnobMax = style.thumbSize * 1.5F;
            view.SwitchPadding = style.captionPadding;
            view.FitToHeight(std::numeric_limits<float>::infinity());
            // The state's word starts beside the track, not centred in the room right of it.
            view.TextProp.Get()->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
            view.ShowOn(false);
            Finish(view, style);
            break;
        }
        case ControlType::Checkbox:
        case ControlType::Radiobutton: {
            // A radio button is a checkbox with a round box and a round mark.
            const bool round = type == ControlType::Radiobutton;
            auto& view = Base<CheckboxView>(root, type, style, style.labelBackground, false);
            SceneObject& box = Child(*view.PropertyObject.Get(), "PanelSwitch");
            box.Transform().SetAnchorMin({0, 0.5F});
            box.Transform().SetAnchorMax({0, 0.5F});
            box.Transform().SetPivot({0, 0.5F});
            box.Transform().SetSizeDelta({style.thumbSize * 1.5F, style.thumbSize * 1.5F});
            box.Transform().SetAnchoredPosition({8, 0});
            auto& panel = box.AddComponent<PanelView>(ControlType::Panel);
            // The box is an outline; the checkbox facade colours it and fades the mark inside.
            Outline(box, style);
            if (round) {
                auto* ring = box.GetComponent<engine::Image>();
                ring->SetSprite(CornerSprites::Ring(style.borderWidth / (style.thumbSize * 1.5F)));
                ring->SetType(engine::Image::Type::Simple);
                ring->SetFillCenter(true);
            }
            view.PanelSwitch = &panel;
            SceneObject& mark = Stretched(box, "Switch");
            // A dot in the radio's ring; a check mark in the checkbox's box.
            const float inset = style.thumbSize * (round ? 0.4F : 0.15F);
            mark.Transform().SetOffsetMin({inset, inset});
            mark.Transform().SetOffsetMax({-inset, -inset});
            auto& toggle = mark.AddComponent<SwitchView>(ControlType::Switch);
            toggle.ForegroundProp = &mark;
            if (round) {
                RoundedFill(mark, style.switchForeground, false, CornerSprites::PillRadius);
            } else {
                Fill(mark, style.switchForeground, false).SetSprite(CornerSprites::Check());
            }
            mark.SetActive(false);
            view.Switch = &toggle;
            auto& label = LabelPart(*view.PropertyObject.Get(), "Label", style, style.captionColor);
            label.Owner().Transform().SetOffsetMin({style.thumbSize * 1.5F + 16, 0});
            // The caption starts beside its mark.
            label.TextProp.Get()->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
            view.Label = &label;
            Finish(view, style);
            break;
        }
        case ControlType::Switch: {
            // A pill-shaped track with a round thumb at its off end, until the layout gives it a look.
            auto& view = Base<SwitchView>(root, type, style, style.trackBackground);
            auto* track = view.BackgroundProp.Get()->GetComponent<engine::Image>();
            track->SetSprite(CornerSprites::Pill());
            // Track and thumb keep a switch's proportions in cells of any shape, centred in them,
            // and a switch's size in a large cell rather than growing with it.
            const float maxHeight = style.thumbSize * 1.5F;
            const auto switchShape = [maxHeight](SceneObject& object) {
                auto& fitter = object.AddComponent<engine::AspectRatioFitter>();
                fitter.SetAspectRatio(2);
                fitter.SetMaxHeight(maxHeight);
                fitter.SetMode(engine::AspectRatioFitter::AspectMode::FitInParent);
            };
            switchShape(*view.BackgroundProp.Get());
            SceneObject& area = Stretched(*view.PropertyObject.Get(), "SwitchArea");
            switchShape(area);
            SceneObject& thumb = Child(area, "Foreground");
            thumb.Transform().SetAnchorMin({0, 0});
            thumb.Transform().SetAnchorMax({0, 1});
            thumb.Transform().SetPivot({0, 0.5F});
            thumb.Transform().SetOffsetMin({4, 4});
            thumb.Transform().SetOffsetMax({4, -4});
            auto& round = thumb.AddComponent<engine::AspectRatioFitter>();
            round.SetMode(engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
            RoundedFill(thumb, style.switchForeground, false, CornerSprites::PillRadius);
            view.ForegroundProp = &thumb;
            Finish(view, style);
            break;
        }
        case ControlType::InputField: {
            auto& view = Base<InputFieldView>(root, type, style, style.inputBackground);
            // Clear until the layout colours it: the rounded background shows through. Once
            // coloured it covers the background exactly, so the field keeps to its neighbours' edges.
            SceneObject& foreground = Stretched(*view.PropertyObject.Get(), "Foreground");
            const float toBackground = style.controlInset - PropertiesInset;
            foreground.Transform().SetOffsetMin({toBackground, toBackground});
            foreground.Transform().SetOffsetMax({-toBackground, -toBackground});
            RoundedFill(foreground, engine::Color::Clear(), false, style.cornerRadius);
            view.ForegroundProp = &foreground;
            SceneObject& underline = Child(*view.PropertyObject.Get(), "Underline");
            underline.Transform().SetAnchorMin({0, 0});
            underline.Transform().SetAnchorMax({1, 0});
            underline.Transform().SetPivot({0.5F, 0});
            underline.Transform().SetSizeDelta({-2 * style.captionPadding, style.borderWidth});
            underline.Transform().SetAnchoredPosition({0, style.captionPadding / 2});
            Fill(underline, style.inputUnderlineColor, false);
            // The typed text is the input field's own plain text, which it sizes itself.
            SceneObject& input = Stretched(*view.PropertyObject.Get(), "Input");
            input.Transform().SetOffsetMin({style.captionPadding, 0});
            input.Transform().SetOffsetMax({-style.captionPadding, 0});
            auto& typed = input.AddComponent<engine::Text>();
            typed.SetColor(style.inputTextColor);
            typed.SetFontSize(style.captionFontSize);
            typed.SetRaycastTarget(false);
            typed.SetAlignment(engine::TextAnchor::MiddleLeft);
            input.AddComponent<engine::InputField>().SetTextComponent(&typed);
            view.InputProp = &input;
            Finish(view, style);
            break;
        }
        case ControlType::ProgressBar:
        case ControlType::Slider: {
            ProgressBarView& view = type == ControlType::Slider
                                        ? static_cast<ProgressBarView&>(Base<SliderView>(root, type, style, style.labelBackground, false))
                                        : Base<ProgressBarView>(root, type, style, style.labelBackground, false);
            SceneObject& trackObject = Child(*view.PropertyObject.Get(), "Track");
            trackObject.Transform().SetAnchorMin({0, 0.5F});
            trackObject.Transform().SetAnchorMax({1, 0.5F});
            // Inset by half a thumb at each end, so the thumb stays inside at 0 and at the top.
            trackObject.Transform().SetSizeDelta({-std::max(16.0F, style.thumbSize), style.thumbSize / 3});
            auto& track = trackObject.AddComponent<TrackPropertyView>();
            SceneObject& trackBackground = Stretched(trackObject, "Background");
            track.Background = &RoundedFill(trackBackground, style.trackBackground, false, style.thumbSize / 6);
            SceneObject& trackForeground = Stretched(trackObject, "Foreground");
            trackForeground.Transform().SetAnchorMax({0.5F, 1});
            track.Foreground = &RoundedFill(trackForeground, style.trackForeground, false, style.thumbSize / 6);
            SceneObject& tick = Child(trackObject, "TickMark");
            tick.Transform().SetPivot({0.5F, 0.5F});
            tick.Transform().SetSizeDelta({style.tickWidth, style.thumbSize / 2});
            track.TickMarkTemplate = &Fill(tick, style.lineColor, false);
            tick.SetActive(false);
            view.TrackProp = &track;
            if (type == ControlType::Slider) {
                SceneObject& thumbObject = Child(trackObject, "Thumb");
                thumbObject.Transform().SetAnchorMin({0.5F, 0.5F});
                thumbObject.Transform().SetAnchorMax({0.5F, 0.5F});
                thumbObject.Transform().SetSizeDelta({style.thumbSize, style.thumbSize});
                auto& thumb = thumbObject.AddComponent<ThumbPropertyView>();
                thumb.Icon = &RoundedFill(thumbObject, style.thumbColor, true, CornerSprites::PillRadius);
                static_cast<SliderView&>(view).ThumbProp = &thumb;
            }
            Finish(view, style);
            break;
        }
        case ControlType::Line: {
            auto& view = Base<LineView>(root, type, style, style.lineColor, false);
            // The line is drawn across a holder inset as every background is, so it ends where its
            // neighbours' grounds end rather than at its cells' edges.
            SceneObject& area = Stretched(*view.ViewBase.Get(), "LineArea");
            area.Transform().SetOffsetMin({style.controlInset, style.controlInset});
            area.Transform().SetOffsetMax({-style.controlInset, -style.controlInset});
            view.BackgroundProp.Get()->SetParent(&area, false);
            // Until the layout gives a thickness: a horizontal line across the middle, not a
            // block filling the cells.
            auto& line = view.BackgroundProp.Get()->Transform();
            line.SetAnchorMin({0, 0.5F});
            line.SetAnchorMax({1, 0.5F});
            line.SetSizeDelta({0, style.lineThickness});
            // Square ends: round corners wider than a thin line would taper it.
            auto* fill = view.BackgroundProp.Get()->GetComponent<engine::Image>();
            fill->SetSprite(nullptr);
            fill->SetType(engine::Image::Type::Simple);
            Finish(view, style);
            break;
        }
        case ControlType::TouchpadInputEmulator: {
            auto& view = Base<ControlView>(root, type, style, style.panelBackground);
            EmulatorIcon(*view.ViewBase.Get(), style.touchpadIcon, style);
            Finish(view, style);
            break;
        }
        default:
            break;
        }
    };
    return engine::ViewTemplate{name, build};
}

} // namespace

ControlViewTemplates::ControlViewTemplates(ControlViewStyle style) : style_(std::move(style))
{
    layout_ = engine::ViewTemplate{LayoutView::TemplateName, [](SceneObject& root) {
        root.Transform().StretchToFill();
        auto& view = root.AddComponent<LayoutView>();
        SceneObject& title = Child(root, "Title");
        Centred(title, {400, 60});
        title.SetActive(false);
        view.Title = &title.AddComponent<engine::Text>();
    }};
    widget_ = engine::ViewTemplate{WidgetView::TemplateName, [style = style_](SceneObject& root) {
        root.Transform().StretchToFill();
        auto& view = root.AddComponent<WidgetView>();
        SceneObject& background = Stretched(root, "Background");
        view.BackgroundImage = &Fill(background, style.widgetBackground, false);
        SceneObject& picture = Stretched(root, "BackgroundImage");
        view.BackgroundImageSource = &Fill(picture, engine::Color::Clear(), false);
        SceneObject& title = Child(root, "Title");
        Centred(title, {400, 60});
        view.Title = &Caption(title, style, style.captionColor);
        title.SetActive(false);
        SceneObject& block = Stretched(root, "Block");
        block.AddComponent<engine::Canvas>();
        // Its own canvas takes taps only through its own raycaster.
        block.AddComponent<engine::GraphicRaycaster>();
        Fill(block, style.blockedColor, true);
        view.BlockButton = &block.AddComponent<engine::EventTrigger>();
        view.Block = &block;
        block.SetActive(false);
    }};
    // One template per pooling key; the types that share a key share the template.
    for (const auto& member : MerrowinLab::EnumTraits<ControlType>::Members) {
        const ControlType key = TemplateType(member.Value);
        if (!controls_.contains(key)) {
            controls_.emplace(key, ControlTemplate(key, style_));
        }
    }
}

ControlType ControlViewTemplates::TemplateType(ControlType type)
{
    switch (type) {
    case ControlType::MainPanel:
    case ControlType::Panel:
    case ControlType::Button:
    case ControlType::Label:
    case ControlType::ProgressBar:
    case ControlType::Slider:
    case ControlType::Checkbox:
    case ControlType::InputField:
    case ControlType::Toggle:
    case ControlType::Switch:
    case ControlType::RadioButtonGroup:
    case ControlType::ToggleSwitch:
    case ControlType::KeyboardInputEmulator:
    case ControlType::TouchpadInputEmulator:
    case ControlType::Tabs:
    case ControlType::Tab:
    case ControlType::ToggleBar:
    case ControlType::Stepper:
    case ControlType::Line:
    case ControlType::Radiobutton:
        return type;
    default:
        return ControlType::Panel;
    }
}

const engine::ViewTemplate& ControlViewTemplates::ForType(ControlType type) const
{
    return controls_.at(TemplateType(type));
}

void ControlViewTemplates::OutlineAlongCorners(engine::Image& outline, const engine::Image* background, float stroke)
{
    const auto* corners = background ? background->GetSprite().get() : nullptr;
    // In the background's sprite units; an outline wider than the corner rounds at its own width,
    // so the corner pieces hold the whole stroke.
    const float scale = background ? background->PixelsPerUnitMultiplier() : 1;
    auto rounded = corners && CornerSprites::IsPlainOrRounded(corners)
                       ? CornerSprites::RoundedFrame(std::max(corners->border.left, stroke * scale), stroke * scale)
                       : nullptr;
    if (rounded) {
        outline.SetSprite(std::move(rounded));
        outline.SetPixelsPerUnitMultiplier(background->PixelsPerUnitMultiplier());
    } else {
        outline.SetSprite(FrameSprite());
        outline.SetPixelsPerUnitMultiplier(1 / stroke);
    }
    outline.SetType(engine::Image::Type::Sliced);
    outline.SetFillCenter(false);
}

void ControlViewTemplates::FitBorderFrame(const ControlView& view)
{
    auto* object = view.BorderProp.Get();
    auto* border = object ? object->GetComponent<UIBorder>() : nullptr;
    engine::Image* frame = border ? border->_frame.Get() : nullptr;
    if (!frame || border->UnifiedBorderSize <= 0) {
        return;
    }
    const auto* ground = view.BackgroundProp.Get();
    OutlineAlongCorners(*frame, ground ? ground->GetComponent<engine::Image>() : nullptr, border->UnifiedBorderSize);
}

engine::Image* ControlViewTemplates::FindMark(const ControlView& view, const char* name)
{
    for (SceneObject* child : view.Owner().Children()) {
        if (child->Name() == name) {
            return child->GetComponent<engine::Image>();
        }
    }
    return nullptr;
}

engine::Image& ControlViewTemplates::AddMark(ControlView& view, const char* name)
{
    SceneObject& root = view.Owner();
    SceneObject& object = root.GetScene().CreateObject(name, &root);
    object.Transform().StretchToFill();
    auto& mark = object.AddComponent<engine::Image>();
    mark.SetRaycastTarget(false);
    const auto children = root.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] == view.BorderProp.Get()) {
            object.SetSiblingIndex(static_cast<int>(i) + 1);
        }
    }
    return mark;
}

std::shared_ptr<const engine::Sprite> ControlViewTemplates::FrameSprite()
{
    static const std::shared_ptr<const engine::Sprite> sprite = [] {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = 3;
        texture->height = 3;
        texture->rgba.assign(3 * 3 * 4, 255);
        auto frame = engine::Sprite::Create(texture);
        frame->border = {1, 1, 1, 1};
        return frame;
    }();
    return sprite;
}

} // namespace PVA::GUI
