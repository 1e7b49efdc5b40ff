/*
 * Chooses the graphics to paint from two keys, the property type and whether the attribute is
 * Color or ImageColor. Draw first reads the colour, which for stateful properties comes from the
 * state shown, and changes nothing when there is none. Some cases then paint directly and return,
 * while the others collect graphics for the loop at the end. The hook installed on the parent
 * property runs Draw again when an attribute there changes, such as Selected.
 */
#include "presentation/attributes/ColorAttributeFacade.h"

#include "toolkit/gui/ripple/UIBorder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "presentation/text/ITextExtensions.h"
#include "presentation/controlviews/ThumbPropertyView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "toolkit/theme/ControlSliderUiSettings.h"

#include <vector>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

ColorAttributeFacade::ColorAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                                           engine::SceneObject* attributeObject)
    : AttributeFacade(std::move(attribute), std::move(property), attributeObject)
{
    InstallParentPropertyHook();
}

bool ColorAttributeFacade::IsIconSource() const
{
    const PropertyType type = Property() ? Property()->GetPropertyType() : PropertyType::None;
    return type == PropertyType::Icon || type == PropertyType::State0 || type == PropertyType::State1;
}

std::optional<engine::Color> ColorAttributeFacade::GetAttributeValue() const
{
    // A state shows its ImageColor, whichever colour attribute this is.
    const auto shown = StateAwareAttribute(AttributeType::ImageColor);
    const auto& drawn = shown == Attribute() ? Attribute() : shown;
    // A state without an ImageColor attribute gives a null pointer here and so no colour, which
    // makes Draw leave the graphics as they are.
    const auto& value = drawn ? drawn->GetValue() : nullptr;
    return value ? value->Value.As<engine::Color>() : std::nullopt;
}

void ColorAttributeFacade::Draw()
{
    // The attribute's own value must exist even when the colour drawn comes from another state.
    if (!Property() || !Attribute() || !Attribute()->GetValue()) {
        return;
    }
    const auto color = GetAttributeValue();
    engine::SceneObject* target = Target();
    if (!color) {
        return;
    }
    const PropertyType type = Property()->GetPropertyType();
    const AttributeType kind = Attribute()->GetAttributeType();
    std::vector<engine::Graphic*> graphics;
    switch (type) {
    case PropertyType::Border:
        if (auto* border = target ? target->GetComponent<UIBorder>() : nullptr) {
            border->SetColor(*color);
        }
        return;
    case PropertyType::Background:
    case PropertyType::Foreground:
    case PropertyType::Icon:
    case PropertyType::State0:
    case PropertyType::State1:
        if (!target) {
            return;
        }
        if (kind == AttributeType::Color) {
            graphics = {target->GetComponent<engine::Image>(), target->GetComponent<engine::SvgImage>()};
        } else if (kind == AttributeType::ImageColor && IsIconSource()) {
            graphics = {target->GetComponentInChildren<engine::SvgImage>(true)};
        } else if (kind == AttributeType::ImageColor && type == PropertyType::Background) {
            for (engine::Image* image : target->GetComponentsInChildren<engine::Image>(true)) {
                // The search can also return the target's own image, which takes Color; ImageColor
                // belongs to the first image on another object.
                if (&image->Owner() != target) {
                    graphics = {image};
                    break;
                }
            }
        } else if (kind == AttributeType::ImageColor && type == PropertyType::Foreground) {
            graphics = {target->GetComponent<engine::Image>()};
        }
        break;
    case PropertyType::Text:
        if (target) {
            ITextExtensions::GetTextAttribute(target, true)->SetColor(*color);
        }
        return;
    case PropertyType::Group:
        if (const auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Property()->GetParent())) {
            // The group receives the stored value for its buttons' Text property, not the colour
            // read above, which only had to be readable.
            group->SetRadiobuttonPropertyValue(PropertyType::Text, kind, Attribute()->GetValue());
        }
        return;
    case PropertyType::Track:
        if (auto* track = target ? target->GetComponent<TrackPropertyView>() : nullptr) {
            graphics = {track->Foreground.Get()};
            // The background takes the colour's channels but not its alpha: with a mask alpha of
            // 0.3, (1, 0, 0, 1) becomes (1, 0, 0, 0.3). Without a theme it keeps its present
            // alpha, so repeated draws do not change it.
            if (engine::Image* background = track->Background.Get()) {
                const auto* theme = ControlSliderUiSettings::Instance();
                background->SetColor({color->r, color->g, color->b, theme ? theme->GetBackgroundColorMask().a : background->GetColor().a});
            }
        }
        break;
    case PropertyType::Thumb:
        if (auto* thumb = target ? target->GetComponent<ThumbPropertyView>() : nullptr) {
            graphics = {thumb->Icon.Get()};
        }
        break;
    default:
        return;
    }
    for (engine::Graphic* graphic : graphics) {
        // A lookup that found nothing left a null entry, so an object with an Image but no
        // SvgImage is still painted.
        if (graphic) {
            graphic->SetColor(*color);
        }
    }
}

} // namespace PVA::GUI
