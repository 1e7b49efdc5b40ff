/*
 * Keeps a text field and the picker's colour in step in both directions. A colour change in the
 * picker reaches ShowColor, which rewrites the text; a text change reaches OnTextChanged, which
 * parses it and assigns the colour. The applying_ flag breaks the loop between the two.
 */
#include "panels/colors/HexColorField.h"

#include "engine/scene/SceneObject.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/ColorUtility.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

namespace PVA::GUI {

using MerrowinLab::Utils::ColorUtility;

HexColorField& HexColorField::Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker)
{
    auto& object = PanelViewParts::Box(scene, "HexField", parent);
    auto& hex = object.AddComponent<HexColorField>();
    hex.picker_ = &picker;
    PanelViewParts::Fill(object, {0.16f, 0.18f, 0.21f, 1});
    auto& text = PanelViewParts::Stretch(scene, "Text", object);
    hex.field_ = &object.AddComponent<UiInputField>();
    hex.field_->SetTextComponent(&PanelViewParts::Label(text, "", engine::TextAnchor::MiddleLeft));
    // Room for '#' and eight digits.
    hex.field_->SetCharacterLimit(9);
    hex.changed_ = picker.onValueChanged.Subscribe([&hex](engine::Color color) { hex.ShowColor(color); });
    hex.typed_ = hex.field_->OnValueChanged().Subscribe([&hex](const std::string&, const std::string& now) { hex.OnTextChanged(now); });
    return hex;
}

std::string HexColorField::Text() const { return field_->GetText(); }

void HexColorField::ShowColor(engine::Color color)
{
    if (applying_) {
        return;
    }
    field_->SetText("#" + (DisplayAlpha ? ColorUtility::ToHtmlStringRGBA(color) : ColorUtility::ToHtmlStringRGB(color)));
}

void HexColorField::OnTextChanged(const std::string& text)
{
    // With '#' put in front where it is missing, "F0A0C0" and "#F0A0C0" both give seven characters
    // and go on, while "F0A0C0F" gives eight from seven typed and waits.
    const std::string code = !text.empty() && text.front() == '#' ? text : "#" + text;
    // Six digits are a whole colour too: "#RRGGBB" applies, opaque. Other texts shorter than
    // eight characters are still being typed ("#F0" would otherwise apply on the way to "#F0A0C0").
    if (text.size() < 8 && code.size() != 7) {
        return;
    }
    const auto color = ColorUtility::TryParseHtmlString(code);
    if (!color) {
        MerrowinLab::Utils::AppLogger::PrintWarning(WrongFormatText);
        return;
    }
    // Holds ShowColor off during the assignment; otherwise a typed "F0A0C0" could turn into
    // "#F0A0C0FF" while the user is still in the field.
    applying_ = true;
    picker_->AssignColor(*color);
    applying_ = false;
}

} // namespace PVA::GUI
