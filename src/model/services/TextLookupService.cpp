/*
 * Builds editor labels by splitting enumeration member names into words, with three fixed labels
 * that bypass the split. The lookups keep no state, so a renamed member changes its label.
 */
#include "model/services/TextLookupService.h"

#include "foundation/utils/EnumText.h"

namespace PVA::Localization {
namespace {

using namespace PVA::Core::Models;

// The member name with a space before every capital letter, trimmed ("CellSize" -> "Cell Size").
template <MerrowinLab::ReflectedEnum E>
std::string InWords(E value)
{
    const std::string name = EnumText(value);
    std::string words;
    words.reserve(name.size() * 2);
    for (const char c : name) {
        // The first letter gets no space because words is still empty then.
        if (c >= 'A' && c <= 'Z' && !words.empty()) {
            words.push_back(' ');
        }
        words.push_back(c);
    }
    return words;
}

} // namespace

std::string TextLookupService::GetPropertyUiName(PropertyType propertyType) const
{
    return propertyType == PropertyType::Text ? "Caption" : InWords(propertyType);
}

std::string TextLookupService::GetAttributeUiName(PropertyType propertyType, AttributeType attributeType,
                                                  ActionType actionType) const
{
    // Only the pair Border and Size gets this label; Size under another property goes on to the
    // checks below.
    if (propertyType == PropertyType::Border && attributeType == AttributeType::Size) {
        return "Width";
    }
    if (propertyType == PropertyType::Action) {
        return InWords(actionType);
    }
    return InWords(attributeType);
}

std::string TextLookupService::GetAttributeEditText(AttributeEditTypeLegacy editType) const
{
    // InWords would split the name into "Open Url", so the acronym needs its own text.
    return editType == AttributeEditTypeLegacy::OpenUrl ? "Open URL" : InWords(editType);
}

} // namespace PVA::Localization
