/*
 * Passes each call on to the text component behind the handle. When the component is gone, writes
 * do nothing and reads answer disabled, white and empty, so callers need no check of their own.
 */
#include "presentation/text/UiTextText.h"

#include <cmath>

namespace PVA::GUI {

bool UiTextText::Enabled() const
{
    const engine::Text* text = text_.Get();
    return text && text->Enabled();
}

void UiTextText::SetEnabled(bool enabled)
{
    if (engine::Text* text = text_.Get()) {
        text->SetEnabled(enabled);
    }
}

engine::Color UiTextText::Color() const
{
    const engine::Text* text = text_.Get();
    return text ? text->GetColor() : engine::Color{1, 1, 1, 1};
}

void UiTextText::SetColor(engine::Color color)
{
    if (engine::Text* text = text_.Get()) {
        text->SetColor(color);
    }
}

void UiTextText::SetText(const std::string& value)
{
    if (engine::Text* text = text_.Get()) {
        text->SetText(value);
    }
}

std::string UiTextText::GetText() const
{
    const engine::Text* text = text_.Get();
    return text ? text->GetText() : std::string();
}

void UiTextText::SetFontSize(float size)
{
    if (engine::Text* text = text_.Get()) {
        // Cuts the fraction off rather than rounding: 14.9 gives 14.
        text->SetFontSize(std::trunc(size));
    }
}

} // namespace PVA::GUI
