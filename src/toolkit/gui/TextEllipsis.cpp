#include "toolkit/gui/TextEllipsis.h"

#include "toolkit/gui/UiLabel.h"

#include <vector>

namespace PVA::GUI {

namespace {

std::string Cut(const std::string& text, std::size_t end)
{
    std::string start = text.substr(0, end);
    while (!start.empty() && start.back() == ' ') {
        start.pop_back();
    }
    return start + TextEllipsis::Mark;
}

} // namespace

void TextEllipsis::Fit(UiLabel& label, const std::string& text, float width, int smallestFontSize)
{
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label.SetText(text);
    if (width <= 0) {
        return;
    }
    while (label.PreferredWidth() > width && label.FontSize() > smallestFontSize && smallestFontSize > 0) {
        label.SetFontSize(label.FontSize() - 1);
    }
    if (label.PreferredWidth() <= width) {
        return;
    }
    // The starts of the UTF-8 characters after the first: every place the text may be cut.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            cuts.push_back(i);
        }
    }
    // The longest start that fits; the first character alone when none does.
    std::size_t low = 0;
    std::size_t high = cuts.size();
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        label.SetText(Cut(text, cuts[middle]));
        if (label.PreferredWidth() <= width) {
            low = middle;
        } else {
            high = middle;
        }
    }
    label.SetText(cuts.empty() ? text : Cut(text, cuts[low]));
}

} // namespace PVA::GUI
