/*
 * Turns a list of strings into one bracketed line of rich text, each element in its own colour
 * tag.
 */
#include "panels/plugins/TextFormatter.h"

namespace PVA::GUI {

std::string TextFormatter::FormatArrayWithColors(const std::optional<std::vector<std::string>>& values, int invalidIndex)
{
    if (!values || values->empty()) {
        return "[]";
    }
    std::string text = "[";
    for (std::size_t i = 0; i < values->size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += "\"<color=";
        // An index outside the list, such as -1, leaves every element in ValidColor.
        text += static_cast<int>(i) == invalidIndex ? InvalidColor : ValidColor;
        text += ">" + (*values)[i] + "</color>\"";
    }
    return text + "]";
}

} // namespace PVA::GUI
