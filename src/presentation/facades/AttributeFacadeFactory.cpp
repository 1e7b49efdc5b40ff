/*
 * Chooses the facade class that applies an attribute to its target, by the attribute's type alone.
 * Related types share a class, and the services a facade needs, such as the logger, assets, icons
 * or shapes, are handed over at construction. Types that need no drawing of their own get a
 * DefaultAttributeFacade, as do unknown ones after an error is logged, so the result is never
 * null.
 */
#include "presentation/facades/AttributeFacadeFactory.h"

#include "foundation/logging/ILogger.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "presentation/attributes/AlignmentAttributeFacade.h"
#include "presentation/attributes/CharacterLimitAttributeFacade.h"
#include "presentation/attributes/ColorAttributeFacade.h"
#include "presentation/attributes/ContentTypeAttributeFacade.h"
#include "presentation/attributes/DefaultAttributeFacade.h"
#include "presentation/attributes/OrientationAttributeFacade.h"
#include "presentation/attributes/PlaceholderAttributeFacade.h"
#include "presentation/attributes/SelectedAttributeFacade.h"
#include "presentation/attributes/ShapeAttributeFacade.h"
#include "presentation/attributes/SizeAttributeFacade.h"
#include "presentation/attributes/TextAttributeFacade.h"
#include "presentation/attributes/ThicknessAttributeFacade.h"
#include "presentation/attributes/ValueAttributeFacade.h"
#include "presentation/attributes/WrappingAttributeFacade.h"

namespace PVA::GUI {

using Core::Models::AttributeType;

// The attribute must not be null, as its type is read at once. The property and target are passed
// on unread, so a null target reaches the facade as it is. The caller owns the result.
std::unique_ptr<AttributeFacade> AttributeFacadeFactory::Create(const std::shared_ptr<Core::Models::IAttribute>& attribute,
                                                                const std::shared_ptr<Core::Models::IProperty>& property,
                                                                engine::SceneObject* target) const
{
    const AttributeType type = attribute->GetAttributeType();
    switch (type) {
    // Both colour types get the same class, so what is coloured depends on the target passed in.
    // ToggleSwitchView, for one, resolves Color of a state to its background and ImageColor to its
    // icon.
    case AttributeType::Color:
    case AttributeType::ImageColor:
        return std::make_unique<ColorAttributeFacade>(attribute, property, target);
    case AttributeType::Size:
        return std::make_unique<SizeAttributeFacade>(attribute, property, target, services_.logger);
    case AttributeType::Alignment:
        return std::make_unique<AlignmentAttributeFacade>(attribute, property, target);
    case AttributeType::Text:
    case AttributeType::TextArray:
        // The mode is read once, as the facade is made. With no viewMode callback set the flag is
        // true, and the test comes first so that an empty callback isn't called.
        return std::make_unique<TextAttributeFacade>(attribute, property, target, !services_.viewMode || services_.viewMode());
    case AttributeType::ImageSource:
        return std::make_unique<ImageSourceAttributeFacade>(attribute, property, target, services_.assets, services_.icons, services_.logger);
    // Single numbers, ranges, arrays and booleans all go to one class, which is given the
    // attribute itself and not which of the four cases matched.
    case AttributeType::NumericValue:
    case AttributeType::RangeValue:
    case AttributeType::NumericValueArray:
    case AttributeType::BooleanValue:
        return std::make_unique<ValueAttributeFacade>(attribute, property, target);
    case AttributeType::Orientation:
        return std::make_unique<OrientationAttributeFacade>(attribute, property, target);
    case AttributeType::Placeholder:
        return std::make_unique<PlaceholderAttributeFacade>(attribute, property, target);
    case AttributeType::CharacterLimit:
        return std::make_unique<CharacterLimitAttributeFacade>(attribute, property, target);
    case AttributeType::ContentType:
        return std::make_unique<ContentTypeAttributeFacade>(attribute, property, target);
    case AttributeType::Wrapping:
        return std::make_unique<WrappingAttributeFacade>(attribute, property, target);
    case AttributeType::Selected:
        return std::make_unique<SelectedAttributeFacade>(attribute, property, target);
    case AttributeType::Thickness:
        return std::make_unique<ThicknessAttributeFacade>(attribute, property, target);
    case AttributeType::Shape:
        return std::make_unique<ShapeAttributeFacade>(attribute, property, target, services_.shapes);
    // Attributes that act through their model classes or the control runtime.
    case AttributeType::Action:
    case AttributeType::Tag:
    case AttributeType::Offset:
    case AttributeType::CellSize:
    case AttributeType::Enabled:
    case AttributeType::Focused:
    case AttributeType::Hidden:
    case AttributeType::Cloneable:
    case AttributeType::SortingOrder:
    case AttributeType::Extend:
    case AttributeType::Anchor:
    case AttributeType::CloneableMacrotype:
    case AttributeType::CloneableSelectedId:
    case AttributeType::Sign:
    case AttributeType::Step:
    case AttributeType::Locked:
    case AttributeType::RepeatTimeSpan:
    case AttributeType::DisableTimeSpan:
    case AttributeType::DisableCycles:
        // The same facade as in the default branch, but without the error. A type that needs no
        // facade of its own belongs in this list, or each creation would log it as unsupported.
        return std::make_unique<DefaultAttributeFacade>(attribute, property, target);
    default:
        // The logger is optional: without one an unsupported type passes silently. Because of this
        // default branch, compilers commonly don't warn of an enumerator that has no case, so a
        // newly added type shows up only here, at run time.
        if (services_.logger) {
            services_.logger->LogError("Attribute type not supported: " + Core::Models::EnumText(type));
        }
        return std::make_unique<DefaultAttributeFacade>(attribute, property, target);
    }
}

} // namespace PVA::GUI
