#pragma once

#include "model/properties/Property.h"

// The property kinds: each fixes the constructor's arguments of Property and adds nothing else.

namespace PVA::Core::Models {

#define PVA_PROPERTY_KIND(Name, TypeMember)                                                                          \
    class Name final : public PropertyOf<Name> {                                                                     \
    public:                                                                                                          \
        Name() : PropertyOf(Kind{PropertyType::TypeMember}) {}                                                       \
    };

PVA_PROPERTY_KIND(BorderProperty, Border)
PVA_PROPERTY_KIND(BackgroundProperty, Background)
PVA_PROPERTY_KIND(TextProperty, Text)
PVA_PROPERTY_KIND(ActionProperty, Action)
PVA_PROPERTY_KIND(ForegroundProperty, Foreground)
PVA_PROPERTY_KIND(ValueProperty, Value)
PVA_PROPERTY_KIND(GroupProperty, Group)
PVA_PROPERTY_KIND(GridProperty, Grid)
PVA_PROPERTY_KIND(ScrollProperty, Scroll)
PVA_PROPERTY_KIND(InputProperty, Input)
PVA_PROPERTY_KIND(PaddingProperty, Padding)
PVA_PROPERTY_KIND(GeneralProperty, General)
PVA_PROPERTY_KIND(IconProperty, Icon)
// Never made by the factory: the control information menu makes a detached one for its
// inner-size entry.
PVA_PROPERTY_KIND(CellDensityProperty, CellDensity)
PVA_PROPERTY_KIND(StateProperty, State)
PVA_PROPERTY_KIND(PositionProperty, Position)
PVA_PROPERTY_KIND(TrackProperty, Track)
PVA_PROPERTY_KIND(ThumbProperty, Thumb)
PVA_PROPERTY_KIND(ValueLabelProperty, ValueLabel)
PVA_PROPERTY_KIND(InfoProperty, Info)
PVA_PROPERTY_KIND(RepeatProperty, Repeat)
// The factory's fallback.
PVA_PROPERTY_KIND(DefaultProperty, None)

#undef PVA_PROPERTY_KIND

// Its attributes cannot be edited (read by CanEdit only).
class IsEliminatedProperty final : public PropertyOf<IsEliminatedProperty> {
public:
    IsEliminatedProperty() : PropertyOf(Kind{PropertyType::IsEliminated, EntityType::Property, false, false}) {}
};

// One of the two options of a State property, held as its sub-property: option 0 is State0,
// option 1 State1, any other option stays State.
class StateOptionProperty final : public PropertyOf<StateOptionProperty> {
public:
    explicit StateOptionProperty(int option)
        : PropertyOf(Kind{InitializePropertyType(option), EntityType::SubProperty, true}), option_(option)
    {
    }

    int Option() const { return option_; }

private:
    static PropertyType InitializePropertyType(int option)
    {
        switch (option) {
        case 0: return PropertyType::State0;
        case 1: return PropertyType::State1;
        default: return PropertyType::State;
        }
    }

    int option_;
};

} // namespace PVA::Core::Models
