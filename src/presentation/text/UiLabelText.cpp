/*
 * Writes text and size through the label's own handle, doing nothing when it is empty; size 14.9
 * becomes 14.
 */
#include "presentation/text/UiLabelText.h"

#include <cmath>

namespace PVA::GUI {

void UiLabelText::SetText(const std::string& text)
{
    if (UiLabel* label = label_.Get()) {
        label->SetText(text);
    }
}

void UiLabelText::SetFontSize(float size)
{
    if (UiLabel* label = label_.Get()) {
        label->SetFontSizeSilent(static_cast<std::int32_t>(std::trunc(size)));
    }
}

} // namespace PVA::GUI
