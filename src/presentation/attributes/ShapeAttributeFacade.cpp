/*
 * Sets the sprite of a background or foreground image to the shape named by the attribute, fetched
 * from the shape service.
 */
#include "presentation/attributes/ShapeAttributeFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IProperty.h"
#include "model/enums/ShapeType.h"
#include "presentation/attributes/ShapeAttributeService.h"

namespace PVA::GUI {

using Core::Models::PropertyType;
using Core::Services::ShapeType;

ShapeAttributeFacade::ShapeAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                                           engine::SceneObject* target, ShapeAttributeService* shapes)
    : AttributeFacade(std::move(attribute), std::move(property), target), shapes_(shapes)
{
}

void ShapeAttributeFacade::Draw()
{
    auto* image = Target() ? Target()->GetComponent<engine::Image>() : nullptr;
    if (!image || !Property()) {
        return;
    }
    const std::string text = ValueText();
    // Text that names no known shape becomes None, which is still passed to the service below.
    const ShapeType shape = MerrowinLab::EnumUtils::TryParseNameOrNumber<ShapeType>(text).value_or(ShapeType::None);
    const PropertyType property = Property()->GetPropertyType();
    // Shapes on other properties leave the image's sprite untouched instead of clearing it.
    if (property != PropertyType::Background && property != PropertyType::Foreground) {
        return;
    }
    // Empty text, or having no service, clears the sprite without a lookup.
    image->SetSprite(text.empty() || !shapes_ ? nullptr : shapes_->GetShapeSprite(shape));
}

} // namespace PVA::GUI
