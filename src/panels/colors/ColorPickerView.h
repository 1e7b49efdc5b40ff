#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Signal.h"
#include "panels/colors/ColorChannel.h"
#include "panels/colors/ColorPickerSetup.h"
#include "panels/framework/DynamicUiPanel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class ClipboardColorTextPickerView;
class ColorBox;
class ColorSlider;
class HexColorField;

// A free colour picker: one colour kept as RGBA and as HSV at once, shown by sliders (red, green,
// blue or hue, saturation, value; and alpha), a saturation-value box, a preview and a hex field,
// with a strip of the colour codes of the clipboard history. Every change of the colour is sent,
// marked when it continues the change a finger on the box or a slider made since it came down.
class ColorPickerView final : public DynamicUiPanel {
public:
    // Where the changes now made come from: no finger, one that came down on the box or a slider,
    // or one moving there.
    enum class Touch { None, Down, Moving };

    using ClipboardTexts = std::function<std::vector<std::string>()>;
    static constexpr const char* TemplateKey = "DynamicUiPanel.ColorPicker";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void EnablePanel(engine::Color color, ClipboardTexts clipboardText);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdatePanel(); }

    engine::Color CurrentColor() const { return _color; }
    // Nothing when the colour is within a squared distance of 1e-10 of the current one.
    void SetCurrentColor(engine::Color color);
    void AssignColor(ColorChannel channel, float value);
    void AssignColor(engine::Color color) { SetCurrentColor(color); }
    // Both coordinates of the colour box as one change.
    void AssignSaturationValue(float saturation, float value);
    // Throws MerrowinLab::NotImplementedException for a selector that names no channel.
    float GetValue(ColorChannel channel) const;

    void ToggleColorSliders();
    // The colour, and whether it continues the current touch's first change.
    void SubscribeToColorSelected(std::function<void(engine::Color, bool)> callback) { _onColorSelected = std::move(callback); }
    void SetTouch(Touch touch);
    void EnableClipboard();
    void DisableClipboard();
    // The hex field takes the text as if typed.
    void SetHexValue(const std::string& text);

    ColorPickerSetup Setup;
    engine::Signal<engine::Color> onValueChanged;
    engine::Signal<float, float, float> onHSVChanged;

    HexColorField& HexField() const { return *_hexColorField; }
    ClipboardColorTextPickerView& ColorTextPicker() const { return *_colorTextPickerView; }
    Button& OpenClipboardHandle() const { return *_openClipBoardHandle; }
    Button& SliderToggle() const { return *toggle_; }
    ColorSlider& Slider(ColorChannel channel) const { return *sliders_.at(channel); }
    ColorBox& Box() const { return *box_; }
    engine::Image& Preview() const { return *preview_; }

private:
    void Wake();
    void Regenerate();
    void UpdatePanel();
    void UpdateLayout();
    void RGBChanged();
    void HSVChanged();
    void SendChangedEvent();
    void UpdateToggleText();
    // Where the clipboard strip starts below the picker's top edge.
    float StripTop() const;
    bool ClipboardOpen() const;

    std::function<void(engine::Color, bool)> _onColorSelected;
    Touch touch_ = Touch::None;
    // The current touch has sent a change.
    bool touchChanged_ = false;
    float _hue = 0;
    float _saturation = 1;
    float _brightness = 1;
    HexColorField* _hexColorField = nullptr;
    ClipboardColorTextPickerView* _colorTextPickerView = nullptr;
    Button* _openClipBoardHandle = nullptr;
    engine::Color _color{1, 0, 0, 1};
    ClipboardTexts _clipboardText;

    engine::SceneObject* header_ = nullptr;
    engine::SceneObject* body_ = nullptr;
    engine::Image* preview_ = nullptr;
    Button* toggle_ = nullptr;
    ColorBox* box_ = nullptr;
    std::map<ColorChannel, ColorSlider*> sliders_;
    std::vector<engine::Image*> buttonBackgrounds_;
    engine::Subscription openClipboard_;
    engine::Subscription toggleClick_;
    engine::Subscription previewFollows_;
};

} // namespace PVA::GUI
