/*
 * Keeps one colour in two forms, RGBA and HSV, and tells the parts of the panel when it changes.
 * An edit writes one form, derives the other through RGBChanged or HSVChanged, and then goes out
 * through SendChangedEvent. Sliders and preview listen to that signal and hold no colour value of
 * their own to keep in step. Setup decides which parts show; UpdatePanel sizes the panel and then
 * has UpdateLayout place and redraw the parts. EnablePanel and DisablePanel bracket a run,
 * connecting and disconnecting the header's buttons.
 */
#include "panels/colors/ColorPickerView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/utils/ColorUtility.h"
#include "foundation/utils/NotImplementedException.h"
#include "panels/colors/ClipboardColorTextPickerView.h"
#include "panels/colors/ColorBox.h"
#include "panels/colors/ColorSlider.h"
#include "panels/colors/HexColorField.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using MerrowinLab::Utils::ColorUtility;

// This is compared with a squared distance, so it stands for about 0.00001 in a single channel.
// One step of an 8-bit channel, 1/255, squares to about 0.000015 and is far above it.
constexpr float SameColorDistance = 9.9999994e-11f;

// Alpha weighs as much as the other channels, so a change of transparency alone counts as a new
// colour.
float SquaredDistance(engine::Color a, engine::Color b)
{
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

void ShowAll(const std::vector<engine::SceneObject*>& objects, bool shown)
{
    for (auto* object : objects) {
        object->SetActive(shown);
    }
}

// A rectangle placed from the top-left corner of its parent.
void PlaceTopLeft(engine::SceneObject& object, float x, float y, float width, float height)
{
    auto& rect = object.Transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({x, -y});
    rect.SetSizeDelta({width, height});
}

} // namespace

// Creates the whole tree of objects, mostly without sizes. Positions come later from UpdateLayout,
// which needs the panel's real rectangle.
DynamicUiPanel& ColorPickerView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ColorPickerView>(scene, parent, "ColorPickerPanel");
    auto& owner = view.Owner();
    view.header_ = &GuiRect::Create(scene, "Header", owner, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& preview = PanelViewParts::Box(scene, "Preview", *view.header_);
    view.preview_ = &PanelViewParts::Fill(preview, {1, 0, 0, 1});
    view._hexColorField = &HexColorField::Build(scene, *view.header_, view);
    const auto iconButton = [&](const char* name, const char* icon) -> Button& {
        auto& object = PanelViewParts::Box(scene, name, *view.header_);
        engine::Image* background = nullptr;
        engine::SvgImage* image = nullptr;
        auto& button = PanelViewParts::IconButton(scene, object, background, image);
        // Gathered so that UpdateLayout can paint all header button backgrounds alike; the slider
        // toggle's background joins the same list below.
        view.buttonBackgrounds_.push_back(background);
        PanelViewParts::SetSprite(*image, {icon});
        image->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
        return button;
    };
    view._openClipBoardHandle = &iconButton("Clipboard", "content_content_paste");
    auto& toggle = PanelViewParts::Box(scene, "SliderToggle", *view.header_);
    view.buttonBackgrounds_.push_back(&PanelViewParts::Fill(toggle, {0, 0, 0, 1}));
    view.toggle_ = &toggle.AddComponent<Button>();
    auto& toggleText = PanelViewParts::Stretch(scene, "Text", toggle);
    view.Setup.SliderToggleButtonText = &PanelViewParts::Label(toggleText, "", engine::TextAnchor::MiddleCenter);

    view.body_ = &PanelViewParts::Stretch(scene, "Body", owner);
    view.box_ = &ColorBox::Build(scene, *view.body_, view);
    auto& rgb = PanelViewParts::Box(scene, "RgbSliders", *view.body_);
    auto& hsv = PanelViewParts::Box(scene, "HsvSliders", *view.body_);
    auto& alpha = PanelViewParts::Box(scene, "AlphaSlider", *view.body_);
    // Rows are made in the order of this table, and UpdateLayout walks a group's children to place
    // them from the top down.
    const struct {
        ColorChannel channel;
        const char* caption;
        engine::SceneObject* group;
    } sliders[] = {{ColorChannel::R, "R", &rgb}, {ColorChannel::G, "G", &rgb}, {ColorChannel::B, "B", &rgb}, {ColorChannel::H, "H", &hsv},
                   {ColorChannel::S, "S", &hsv}, {ColorChannel::V, "V", &hsv}, {ColorChannel::A, "A", &alpha}};
    for (const auto& s : sliders) {
        view.sliders_[s.channel] = &ColorSlider::Build(scene, *s.group, view, s.channel, s.caption);
    }
    view._colorTextPickerView = &ClipboardColorTextPickerView::Build(scene, owner);

    // UpdateLayout takes the front of several of these lists without a check, so the slider,
    // toggle and preview lists must keep at least one object.
    auto& setup = view.Setup;
    setup.RgbSliders = {&rgb};
    setup.HsvSliders = {&hsv};
    setup.AlphaSliders = {&alpha};
    setup.ColorBox = {&view.box_->Owner()};
    setup.ColorHeader = {view.header_};
    setup.ColorCode = {&view._hexColorField->Owner()};
    setup.ColorPreview = {&preview};
    setup.ColorToggleElement = {&toggle};
    // Unlike the button clicks, this subscription is not tied to a run: it is made once here and
    // DisablePanel leaves it in place.
    view.previewFollows_ = view.onValueChanged.Subscribe([&view](engine::Color color) { view.preview_->SetColor(color); });
    return view;
}

void ColorPickerView::Wake()
{
    // Once a run of the panel: DisablePanel takes it off again.
    openClipboard_ = _openClipBoardHandle->OnClick.Subscribe([this] { EnableClipboard(); });
    toggleClick_ = toggle_->OnClick.Subscribe([this] { ToggleColorSliders(); });
}

void ColorPickerView::EnablePanel(engine::Color color, ClipboardTexts clipboardText)
{
    // Dropped before the colour is set, so the opening colour is not reported to the subscriber of
    // the previous run. A caller therefore subscribes after EnablePanel, not before it.
    _onColorSelected = nullptr;
    _clipboardText = std::move(clipboardText);
    Wake();
    SetCurrentColor(color);
    ShowPanel();
    // Regenerate calls UpdatePanel itself, so the panel is laid out on either path. Without it,
    // the parts keep the visibility they had.
    if (Setup.RegenerateOnOpen) {
        Regenerate();
    } else {
        UpdatePanel();
    }
}

void ColorPickerView::Regenerate()
{
    ShowAll(Setup.AlphaSliders, Setup.ShowAlpha);
    ShowAll(Setup.ColorToggleElement, Setup.ShowColorSliderToggle);
    ShowAll(Setup.RgbSliders, Setup.ShowRgb);
    ShowAll(Setup.HsvSliders, Setup.ShowHsv);
    ShowAll(Setup.ColorBox, Setup.ShowColorBox);
    const auto mode = Setup.ShowHeader;
    ShowAll(Setup.ColorHeader, mode != ColorHeaderMode::Hide);
    // Under a hidden header the preview and the hex field keep their own flags, as they are out of
    // sight anyway.
    if (mode != ColorHeaderMode::Hide) {
        ShowAll(Setup.ColorPreview, mode != ColorHeaderMode::ShowColorCode);
        ShowAll(Setup.ColorCode, mode != ColorHeaderMode::ShowColor);
    }
    UpdateToggleText();
    UpdatePanel();
    RGBChanged();
    DisableClipboard();
}

void ColorPickerView::UpdatePanel()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    // An open clipboard band adds its own row, so the box and the sliders keep their size under it.
    rect.SetSizeDelta({rect.SizeDelta().x, t.GetColorPickerPanelHeight() + (ClipboardOpen() ? ClipboardColorTextPickerView::BandHeight() : 0)});
    SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::ColorPicker));
    _background->SetColor(t.GetPickerBackgroundColor());
    // UpdateLayout measures the panel's rectangle, so the new height and the width limit have to
    // be set first.
    UpdateLayout();
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

// Computes positions by hand from the panel's current size. For a panel 400 wide, with Px
// returning its argument, the inner width is 368: the preview takes 0 to 48, the hex field 56 to
// 256, the clipboard button 264 to 312 and the toggle 320 to 368.
void ColorPickerView::UpdateLayout()
{
    const auto size = Transform().GetRect();
    const float m = ThemeRules::Px(16);
    const float gap = ThemeRules::Px(8);
    const float row = ThemeRules::Px(48);
    const float inner = size.width - 2 * m;
    const bool header = Setup.ShowHeader != ColorHeaderMode::Hide;
    header_->Transform().SetOffsetMin({m, -m - row});
    header_->Transform().SetOffsetMax({-m, -m});
    PlaceTopLeft(*Setup.ColorPreview.front(), 0, 0, row, row);
    const bool preview = Setup.ShowHeader != ColorHeaderMode::ShowColorCode;
    // Without a preview the field moves to the left edge and gains the freed width. The limit of 0
    // below keeps a very narrow panel from giving it a negative width.
    const float fieldLeft = preview ? row + gap : 0;
    PlaceTopLeft(_hexColorField->Owner(), fieldLeft, 0, std::max(0.0f, inner - fieldLeft - 2 * (row + gap)), row);
    PlaceTopLeft(_openClipBoardHandle->Owner(), inner - 2 * row - gap, 0, row, row);
    PlaceTopLeft(*Setup.ColorToggleElement.front(), inner - row, 0, row, row);
    _openClipBoardHandle->Owner().Find("Icon")->Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    for (auto* background : buttonBackgrounds_) {
        background->SetColor({0.16f, 0.18f, 0.21f, 1});
    }
    const auto& t = *PanelsUiSettings::Instance();
    auto* field = _hexColorField->Field().Label();
    field->SetFontSize(t.GetHotkeyEditorPanelInputFontSize());
    field->SetColor(t.GetHotkeyEditorPanelInputColor(InteractableComponentStateType::Enabled));
    field->Owner().Transform().SetOffsetMin({ThemeRules::Px(12), 0});
    Setup.SliderToggleButtonText->SetFontSize(ThemeRules::Font(12));
    Setup.SliderToggleButtonText->SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));

    // The body starts below the header and a gap, or at the plain margin when there is no header.
    // An open clipboard strip pushes it down by its own height.
    const float top = (header ? StripTop() + ThemeRules::Px(12) : m) + (ClipboardOpen() ? ClipboardColorTextPickerView::BandHeight() : 0);
    body_->Transform().SetOffsetMin({m, m});
    body_->Transform().SetOffsetMax({-m, -top});
    const float bodyHeight = size.height - top - m;
    // The box takes at most half the width, leaving the rest to the sliders. With an inner width
    // of 368, a body 160 high gives a side of 160, and one 200 high gives 184.
    const float boxSide = Setup.ShowColorBox ? std::min(bodyHeight, inner / 2) : 0;
    PlaceTopLeft(box_->Owner(), 0, 0, boxSide, bodyHeight);
    // Replaces the height given just above, so the box stays square when the width is what limits
    // it.
    box_->Owner().Transform().SetSizeDelta({boxSide, boxSide});
    const float left = boxSide > 0 ? boxSide + m : 0;
    const float width = inner - left;
    // Three quarters of the height go to the RGB or HSV rows and the last to alpha. The two groups
    // share one place because the toggle swaps them, and alpha's quarter stays reserved even when
    // it is hidden.
    const float line = bodyHeight / 4;
    for (auto* group : {Setup.RgbSliders.front(), Setup.HsvSliders.front()}) {
        PlaceTopLeft(*group, left, 0, width, 3 * line);
        auto* children = group;
        int index = 0;
        for (auto* slider : children->Children()) {
            PlaceTopLeft(*slider, 0, static_cast<float>(index++) * line, width, line);
        }
    }
    PlaceTopLeft(*Setup.AlphaSliders.front(), left, 3 * line, width, line);
    PlaceTopLeft(*Setup.AlphaSliders.front()->Children().front(), 0, 0, width, line);
    if (ClipboardOpen()) {
        _colorTextPickerView->UpdatePanel(StripTop());
    }
    // Every part shows the colour, also when opening sent no change.
    for (auto& [channel, slider] : sliders_) {
        slider->Redraw();
    }
    box_->Redraw();
    _hexColorField->ShowColor(_color);
    preview_->SetColor(_color);
}

float ColorPickerView::StripTop() const
{
    // Must match the margin and row height used in UpdateLayout, or the strip and the body would
    // no longer line up with the header.
    return Setup.ShowHeader == ColorHeaderMode::Hide ? 0 : ThemeRules::Px(16 + 48);
}

void ColorPickerView::SetCurrentColor(engine::Color color)
{
    if (SquaredDistance(_color, color) < SameColorDistance) {
        return;
    }
    _color = color;
    // HSV has to be renewed before the event goes out, since listeners such as the sliders read it
    // through GetValue.
    RGBChanged();
    SendChangedEvent();
}

void ColorPickerView::AssignColor(ColorChannel channel, float value)
{
    // At most one of these pointers gets set. It tells which form is edited, and so which one must
    // be derived from it.
    float* rgb = nullptr;
    float* hsv = nullptr;
    switch (channel) {
    case ColorChannel::R: rgb = &_color.r; break;
    case ColorChannel::G: rgb = &_color.g; break;
    case ColorChannel::B: rgb = &_color.b; break;
    case ColorChannel::A:
        // Alpha has no part in HSV, so no conversion is needed and the hue stays untouched.
        if (_color.a != value) {
            _color.a = value;
            SendChangedEvent();
        }
        return;
    case ColorChannel::H: hsv = &_hue; break;
    case ColorChannel::S: hsv = &_saturation; break;
    case ColorChannel::V: hsv = &_brightness; break;
    }
    // An exact comparison, unlike the distance in SetCurrentColor: the smallest real move of a
    // slider counts, while a repeated value sends nothing.
    if (rgb != nullptr && *rgb != value) {
        *rgb = value;
        RGBChanged();
        SendChangedEvent();
    } else if (hsv != nullptr && *hsv != value) {
        *hsv = value;
        // HSV is not derived back from the result, so hue and saturation survive colours that
        // cannot express them. With hue 0.6 and saturation 0.5, a value of 0 gives black, and
        // raising the value again brings the same blue back.
        HSVChanged();
        SendChangedEvent();
    }
}

// Two AssignColor calls would send an event for the half-changed colour in between; here both
// values are in place before anything is sent.
void ColorPickerView::AssignSaturationValue(float saturation, float value)
{
    if (_saturation == saturation && _brightness == value) {
        return;
    }
    _saturation = saturation;
    _brightness = value;
    HSVChanged();
    SendChangedEvent();
}

float ColorPickerView::GetValue(ColorChannel channel) const
{
    switch (channel) {
    case ColorChannel::R: return _color.r;
    case ColorChannel::G: return _color.g;
    case ColorChannel::B: return _color.b;
    case ColorChannel::A: return _color.a;
    case ColorChannel::H: return _hue;
    case ColorChannel::S: return _saturation;
    case ColorChannel::V: return _brightness;
    }
    throw MerrowinLab::NotImplementedException();
}

// Overwrites all three HSV values, so it belongs after changes made to the RGB side, not after an
// HSV edit.
void ColorPickerView::RGBChanged()
{
    const auto hsv = ColorUtility::RGBToHSV(_color);
    _hue = hsv.h;
    _saturation = hsv.s;
    _brightness = hsv.v;
}

// HSV carries no alpha, so the current one is handed through.
void ColorPickerView::HSVChanged() { _color = ColorUtility::HSVToRGB({_hue, _saturation, _brightness}, _color.a); }

void ColorPickerView::SetTouch(Touch touch)
{
    // A new touch starts with no change sent. Moving and None leave the flag as it is.
    if (touch == Touch::Down) {
        touchChanged_ = false;
    }
    touch_ = touch;
}

void ColorPickerView::SendChangedEvent()
{
    // Worked out before the flag is updated, or a touch's first change would count as its own
    // continuation. If the press changes the colour it sends false and the moves after it send
    // true; if the press changes nothing, the first effective move sends false.
    const bool continues = touch_ == Touch::Moving && touchChanged_;
    touchChanged_ = touchChanged_ || touch_ != Touch::None;
    onValueChanged.Invoke(_color);
    // Empty from EnablePanel until someone subscribes.
    if (_onColorSelected) {
        _onColorSelected(_color, continues);
    }
    onHSVChanged.Invoke(_hue, _saturation, _brightness);
}

void ColorPickerView::ToggleColorSliders()
{
    // Flipping both flags swaps the groups as long as exactly one is set, as by default. If they
    // start equal, both groups appear or vanish together.
    Setup.ShowRgb = !Setup.ShowRgb;
    Setup.ShowHsv = !Setup.ShowHsv;
    ShowAll(Setup.HsvSliders, Setup.ShowHsv);
    ShowAll(Setup.RgbSliders, Setup.ShowRgb);
    // The colour itself has not changed, so neither onValueChanged nor the subscriber is called.
    onHSVChanged.Invoke(_hue, _saturation, _brightness);
    UpdateToggleText();
}

void ColorPickerView::UpdateToggleText()
{
    if (Setup.SliderToggleButtonText == nullptr) {
        return;
    }
    // "HSV" wins when both are shown.
    if (Setup.ShowRgb) {
        Setup.SliderToggleButtonText->SetText("RGB");
    }
    if (Setup.ShowHsv) {
        Setup.SliderToggleButtonText->SetText("HSV");
    }
}

void ColorPickerView::EnableClipboard()
{
    // Pressing the button again while the strip is open does not close it.
    if (ClipboardOpen()) {
        return;
    }
    _colorTextPickerView->EnablePanel([this](const std::string& text) { SetHexValue(text); }, _clipboardText, StripTop(), [this] { UpdatePanel(); });
    // UpdatePanel asks ClipboardOpen for the extra height, so it has to follow the opening of the
    // strip.
    UpdatePanel();
}

void ColorPickerView::DisableClipboard()
{
    if (ClipboardOpen()) {
        _colorTextPickerView->DisablePanel();
    }
}

bool ColorPickerView::ClipboardOpen() const { return _colorTextPickerView->Owner().ActiveSelf(); }

void ColorPickerView::SetHexValue(const std::string& text) { _hexColorField->Field().SetTextWithNotify(text); }

// The colour callback is left in place here; the next EnablePanel clears it.
void ColorPickerView::DisablePanel()
{
    openClipboard_.Dispose();
    toggleClick_.Dispose();
    // The strip goes with the picker: left open, it would follow the clipboard for a panel nobody sees.
    DisableClipboard();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
