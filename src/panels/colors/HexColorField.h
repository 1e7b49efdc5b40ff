#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ColorPickerView;
class UiInputField;

// The colour picker's code field: shows the colour as "#RRGGBB" (and "AA" when it shows alpha);
// a typed "RRGGBB" or "RRGGBBAA", with or without "#", sets the picker's colour.
class HexColorField final : public engine::Component {
public:
    static constexpr const char* WrongFormatText =
        "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)";

    static HexColorField& Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Reads the text as typed: shorter texts are still being typed and change nothing.
    void OnTextChanged(const std::string& text);
    void ShowColor(engine::Color color);
    UiInputField& Field() const { return *field_; }
    std::string Text() const;

    bool DisplayAlpha = true;

private:
    ColorPickerView* picker_ = nullptr;
    UiInputField* field_ = nullptr;
    // Set while the typed colour is being applied: the field keeps what the user typed.
    bool applying_ = false;
    engine::Subscription changed_;
    engine::Subscription typed_;
};

} // namespace PVA::GUI
