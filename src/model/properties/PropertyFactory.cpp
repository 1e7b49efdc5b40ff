/*
 * Builds the property object for a PropertyType and ties it to its owner. Make chooses the class
 * and reports an unsupported type with null; Create turns that null into a detached
 * DefaultProperty, or else parents the new object and adds it to the owner. Callers therefore get
 * a usable object in both cases.
 */
#include "model/properties/PropertyFactory.h"

#include "model/contracts/IEntityWithProperties.h"
#include "model/properties/PropertyKinds.h"

namespace PVA::Core::Models {

namespace {

std::shared_ptr<Property> Make(PropertyType type)
{
    switch (type) {
    case PropertyType::Border: return std::make_shared<BorderProperty>();
    case PropertyType::Background: return std::make_shared<BackgroundProperty>();
    case PropertyType::Text: return std::make_shared<TextProperty>();
    case PropertyType::Action: return std::make_shared<ActionProperty>();
    case PropertyType::Foreground: return std::make_shared<ForegroundProperty>();
    case PropertyType::Value: return std::make_shared<ValueProperty>();
    case PropertyType::Group: return std::make_shared<GroupProperty>();
    case PropertyType::Grid: return std::make_shared<GridProperty>();
    case PropertyType::Scroll: return std::make_shared<ScrollProperty>();
    case PropertyType::IsEliminated: return std::make_shared<IsEliminatedProperty>();
    case PropertyType::Input: return std::make_shared<InputProperty>();
    case PropertyType::Padding: return std::make_shared<PaddingProperty>();
    case PropertyType::General: return std::make_shared<GeneralProperty>();
    case PropertyType::Icon: return std::make_shared<IconProperty>();
    case PropertyType::State: return std::make_shared<StateProperty>();
    case PropertyType::Position: return std::make_shared<PositionProperty>();
    case PropertyType::Track: return std::make_shared<TrackProperty>();
    case PropertyType::Thumb: return std::make_shared<ThumbProperty>();
    case PropertyType::ValueLabel: return std::make_shared<ValueLabelProperty>();
    // Both options share one class; the number selects the type, so 0 reports State0 and 1 reports
    // State1.
    case PropertyType::State0: return std::make_shared<StateOptionProperty>(0);
    case PropertyType::State1: return std::make_shared<StateOptionProperty>(1);
    case PropertyType::Info: return std::make_shared<InfoProperty>();
    case PropertyType::Repeat: return std::make_shared<RepeatProperty>();
    // CellDensity and None, among others, end here, and Create then returns its fallback.
    default: return nullptr;
    }
}

} // namespace

std::shared_ptr<IProperty> Property::CustomFactory::Create(PropertyType type, const std::shared_ptr<IEntityWithProperties>& parent)
{
    auto property = Make(type);
    if (!property) {
        return std::make_shared<DefaultProperty>();
    }
    // A null owner passes through the cast as null, which SetParent accepts. The call comes before
    // AddProperty so that the owner receives a property that is already parented. It cannot move
    // into a constructor, because SetParent needs the shared pointer to exist.
    property->SetParent(std::dynamic_pointer_cast<IEntityModel>(parent));
    if (parent) {
        parent->AddProperty(property);
    }
    return property;
}

} // namespace PVA::Core::Models
