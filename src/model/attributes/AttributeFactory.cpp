/*
 * Turns an attribute type into an object of the matching kind and hangs it under its property.
 * Create asks Make for the bare object, adds it to the parent's children and sets its parent,
 * which also initialises it. A type without a kind is logged and answered with an unattached
 * DefaultAttribute, so the caller gets an object and not null. The logger and the controllers go
 * only to the kinds whose constructors take them.
 */
#include "model/attributes/AttributeFactory.h"

#include "foundation/logging/AppLogger.h"
#include "model/attributes/AttributeKinds.h"
#include "foundation/utils/EnumText.h"

#include <stdexcept>

namespace PVA::Core::Models {

std::shared_ptr<IAttribute> Attribute::CustomFactory::Create(PVA::Core::Models::AttributeType type,
                                                             const std::shared_ptr<IEntityModel>& parent,
                                                             IGridController* gridController,
                                                             IControlsController* controlsController)
{
    auto attribute = Make(type, gridController, controlsController);
    // Tested before the parent, so a type without a kind gives the default even when the parent is
    // null. That default is not added to the parent and has no property to announce its changes
    // to.
    if (!attribute) {
        MerrowinLab::Utils::AppLogger::PrintError("Attribute type " + EnumText(type) + " not found");
        return std::make_shared<DefaultAttribute>();
    }
    if (!parent) {
        throw std::invalid_argument("An attribute needs its property as parent");
    }
    // The parent is given the attribute first, so this has happened by the time SetParent runs the
    // kind's Initialize. The parent must be an IProperty, or SetParent throws std::bad_cast.
    parent->AddChild(attribute);
    attribute->SetParent(parent);
    return attribute;
}

// Builds the object without attaching it; null means that the type has no kind.
std::shared_ptr<Attribute> Attribute::CustomFactory::Make(PVA::Core::Models::AttributeType type,
                                                          IGridController* gridController,
                                                          IControlsController* controlsController)
{
    switch (type) {
    case AttributeType::Color:
        return std::make_shared<ColorAttribute>();
    case AttributeType::Size:
        return std::make_shared<SizeAttribute>();
    // Font has no kind of its own, yet it counts as found: unlike the fallback in Create, this
    // DefaultAttribute is attached to the parent and nothing is logged.
    case AttributeType::Font:
        return std::make_shared<DefaultAttribute>();
    case AttributeType::Alignment:
        return std::make_shared<AlignmentAttribute>();
    case AttributeType::Text:
        return std::make_shared<TextAttribute>();
    case AttributeType::Action:
        return std::make_shared<ActionAttribute>();
    case AttributeType::ImageSource:
        return std::make_shared<ImageSourceAttribute>();
    case AttributeType::NumericValue:
        return std::make_shared<NumericValueAttribute>();
    case AttributeType::RangeValue:
        return std::make_shared<RangeValueAttribute>();
    case AttributeType::Orientation:
        return std::make_shared<OrientationAttribute>();
    case AttributeType::NumericValueArray:
        return std::make_shared<NumericValueArrayAttribute>();
    case AttributeType::TextArray:
        return std::make_shared<TextArrayAttribute>();
    case AttributeType::BooleanValue:
        return std::make_shared<BooleanValueAttribute>();
    case AttributeType::Tag:
        return std::make_shared<TagAttribute>();
    case AttributeType::Offset:
        return std::make_shared<OffsetAttribute>();
    case AttributeType::CellSize:
        return std::make_shared<CellSizeAttribute>();
    case AttributeType::Enabled:
        return std::make_shared<EnabledAttribute>();
    case AttributeType::Placeholder:
        return std::make_shared<PlaceholderAttribute>();
    case AttributeType::CharacterLimit:
        return std::make_shared<CharacterLimitAttribute>();
    case AttributeType::ContentType:
        return std::make_shared<ContentTypeAttribute>();
    case AttributeType::Shape:
        return std::make_shared<ShapeAttribute>();
    case AttributeType::Focused:
        return std::make_shared<FocusedAttribute>(logger_);
    // The one kind that is given the controllers; a null passed to Create reaches its constructor
    // unchanged.
    case AttributeType::Hidden:
        return std::make_shared<HiddenAttribute>(logger_, gridController, controlsController);
    case AttributeType::Cloneable:
        return std::make_shared<CloneableAttribute>(logger_);
    case AttributeType::ImageColor:
        return std::make_shared<ImageColorAttribute>();
    case AttributeType::SortingOrder:
        return std::make_shared<SortingOrderAttribute>();
    case AttributeType::Wrapping:
        return std::make_shared<WrappingAttribute>();
    case AttributeType::Extend:
        return std::make_shared<ExtendAttribute>();
    case AttributeType::Selected:
        return std::make_shared<SelectedAttribute>();
    case AttributeType::Anchor:
        return std::make_shared<AnchorAttribute>();
    case AttributeType::CloneableMacrotype:
        return std::make_shared<CloneableMacrotypeAttribute>();
    case AttributeType::CloneableSelectedId:
        return std::make_shared<CloneableSelectedIdAttribute>();
    case AttributeType::Sign:
        return std::make_shared<SignAttribute>();
    case AttributeType::Step:
        return std::make_shared<StepAttribute>();
    case AttributeType::Locked:
        return std::make_shared<LockedAttribute>();
    case AttributeType::Thickness:
        return std::make_shared<ThicknessAttribute>();
    case AttributeType::RepeatTimeSpan:
        return std::make_shared<RepeatTimeSpanAttribute>();
    case AttributeType::DisableTimeSpan:
        return std::make_shared<DisableTimeSpanAttribute>();
    case AttributeType::DisableCycles:
        return std::make_shared<DisableCyclesAttribute>();
    // Named one by one instead of under a default label, so a compiler that warns about unhandled
    // enumerators can point out a newly added type. For BestFit, as an example, Make returns null,
    // Create logs the error and returns a DefaultAttribute, and the parent's children stay as they
    // were.
    case AttributeType::None:
    case AttributeType::BestFit:
    case AttributeType::Overflow:
        break;
    }
    // Also reached by a value outside the enumeration, such as one cast from a number, which is
    // then treated like None.
    return nullptr;
}

} // namespace PVA::Core::Models
