/*
 * Rewrites a label's text in the chosen case once on Awake and again after each text change,
 * through a subscription the component holds. The conversion works on single UTF-16 units, so the
 * number of units stays the same and no letter expands into two.
 */
#include "toolkit/gui/input/UiLabelTextFormatting.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Utf16.h"
#include "toolkit/gui/UiLabel.h"

#include <locale>

namespace PVA::GUI {

void UiLabelTextFormatting::Awake()
{
    _label = Owner().GetComponent<UiLabel>();
    if (auto* label = _label.Get()) {
        Apply();
        _textChanged = label->SubscribeToTextChange([this](const std::string&) { Apply(); });
    }
}

std::string UiLabelTextFormatting::FormatText(const std::string& text) const
{
    if (_formatting == LabelTextFormatting::None) {
        return text;
    }
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
    const bool upper = _formatting == LabelTextFormatting::Uppercase;
    std::u16string units = engine::Utf16::FromUtf8(text);
    for (char16_t& unit : units) {
        // Characters beyond the basic plane keep their case.
        if (!engine::Utf16::IsHighSurrogate(unit) && !engine::Utf16::IsLowSurrogate(unit)) {
            const auto w = static_cast<wchar_t>(unit);
            unit = static_cast<char16_t>(upper ? ctype.toupper(w) : ctype.tolower(w));
        }
    }
    return engine::Utf16::ToUtf8(units);
}

void UiLabelTextFormatting::Apply()
{
    if (auto* label = _label.Get()) {
        // Apply runs on text changes, so a setter that notifies would call it again from within
        // itself.
        label->SetTextSilent(FormatText(label->GetText()));
    }
}

} // namespace PVA::GUI
