/*
 * Writes to the engine's text first and signals second, so a listener that reads the label back,
 * as the wrap mask does, finds the new value.
 */
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

void UiLabel::SetText(std::string text)
{
    engine::Text::SetText(text);
    _onTextChanged.Invoke(text);
}

void UiLabel::SetFontSize(std::int32_t newSize)
{
    engine::Text::SetFontSize(static_cast<float>(newSize));
    _onFontSizeChanged.Invoke(newSize);
}

void UiLabel::SetFontSizeSilent(std::int32_t newSize)
{
    engine::Text::SetFontSize(static_cast<float>(newSize));
    _onFontSizeSilentChanged.Invoke(newSize);
}

} // namespace PVA::GUI
