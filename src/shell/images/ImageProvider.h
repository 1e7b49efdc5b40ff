#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/PluginParamDirection.h"
#include "model/enums/PropertyType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
} // namespace engine

namespace PVA::Core::Models {
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// A picture of the authored list as a sprite, by the file name a lookup below gives; none when it
// cannot be read.
using SpriteSource = std::function<std::shared_ptr<const engine::Sprite>(const std::string& file)>;

// Finds a picture of the authored list by a name built from a model value. A picture's name is
// its file name without the extension; a lookup answers the first file of that name, in list
// order, exactly matched, or nothing.
class ImageProvider {
public:
    explicit ImageProvider(std::vector<std::string> images) : _images(std::move(images)) {}

    std::optional<std::string> GetSprite(const std::string& name) const;
    // "…Attr"; ImageColor stands for Color.
    std::optional<std::string> GetControlAttributeSprite(Core::Models::AttributeType attributeType) const;
    // An action value's action type, else the attribute's type.
    std::optional<std::string> GetControlAttributeSprite(const Core::Models::IAttribute& attribute) const;
    std::optional<std::string> GetControlPropertySprite(const Core::Models::IProperty& property) const;
    std::optional<std::string> GetControlPropertyEditObject(Core::Models::AttributeEditTypeLegacy editType) const;
    std::optional<std::string> GetControlGroupSprite(Core::Models::ControlGroup group) const;
    // "…ParamDirection"; with no direction just "ParamDirection".
    std::optional<std::string> GetPluginParamDirectionSprite(std::optional<Network::PluginParamDirection> direction) const;
    std::optional<std::string> GetIconSprite(const std::string& name) const { return GetSprite(name + "Icon"); }

private:
    std::vector<std::string> _images;
};

} // namespace PVA::GUI
