/*
 * Turns a model value into a picture name, the enumeration member's name with a fixed suffix or
 * prefix, and looks that name up in the list of files. The lookups all end in GetSprite, which
 * walks the list from its start and returns the entry as listed, with folder and extension.
 */
#include "shell/images/ImageProvider.h"

#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"

#include <filesystem>

namespace PVA::GUI {

namespace {

using namespace Core::Models;

// An enumeration member's name, or its number when it has none.
template <class E>
std::string NameOf(E value)
{
    // A value 7 without a name gives "7", so a lookup for it asks for "7Attr" and normally finds
    // nothing instead of failing.
    const auto name = MerrowinLab::EnumUtils::GetName(value);
    return name ? std::string(*name) : std::to_string(static_cast<long long>(value));
}

} // namespace

std::optional<std::string> ImageProvider::GetSprite(const std::string& name) const
{
    for (const auto& image : _images) {
        // The stem drops the folder and the last extension: "icons/ColorAttr.png" answers to
        // "ColorAttr", while "a.b.png" answers to "a.b".
        if (std::filesystem::path(image).stem().string() == name) {
            return image;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ImageProvider::GetControlAttributeSprite(AttributeType attributeType) const
{
    return GetSprite(NameOf(attributeType == AttributeType::ImageColor ? AttributeType::Color : attributeType) + "Attr");
}

std::optional<std::string> ImageProvider::GetControlAttributeSprite(const IAttribute& attribute) const
{
    if (attribute.GetActionType() != ActionType::None) {
        return GetSprite(NameOf(attribute.GetActionType()) + "Attr");
    }
    return GetControlAttributeSprite(attribute.GetAttributeType());
}

std::optional<std::string> ImageProvider::GetControlPropertySprite(const IProperty& property) const
{
    return GetSprite(NameOf(property.GetPropertyType()) + "Prop");
}

std::optional<std::string> ImageProvider::GetControlPropertyEditObject(AttributeEditTypeLegacy editType) const
{
    // Here the fixed part comes before the member's name, unlike the other lookups.
    return GetSprite("ControlPropEditType" + NameOf(editType));
}

std::optional<std::string> ImageProvider::GetControlGroupSprite(ControlGroup group) const { return GetSprite(NameOf(group) + "Filter"); }

std::optional<std::string> ImageProvider::GetPluginParamDirectionSprite(std::optional<Network::PluginParamDirection> direction) const
{
    return GetSprite((direction ? NameOf(*direction) : std::string()) + "ParamDirection");
}

} // namespace PVA::GUI
