/*
 * Defines attribute classes whose constructors do nothing but hand an AttributeType to
 * AttributeOf, the template each one derives from with itself as the first argument. That type
 * value does more than identify the kind: AttributeValueTypeNames::For turns it into the set of
 * plugin value types accepted at construction, and a type without a case there gets an empty set.
 * Adding a kind that takes plugin values therefore means touching For as well as this header. The
 * included behaviour headers hold the kinds that override change handling or add methods.
 */
#pragma once

#include "model/attributes/Attribute.h"
#include "model/attributes/behaviour/ActionAttribute.h"
#include "model/attributes/behaviour/AnchorAttribute.h"
#include "model/attributes/behaviour/CloneableAttribute.h"
#include "model/attributes/behaviour/CloneableSelectedIdAttribute.h"
#include "model/attributes/behaviour/EnabledAttribute.h"
#include "model/attributes/behaviour/ExtendAttribute.h"
#include "model/attributes/behaviour/FocusedAttribute.h"
#include "model/attributes/behaviour/HiddenAttribute.h"
#include "model/attributes/behaviour/OrientationAttribute.h"
#include "model/attributes/behaviour/SelectedAttribute.h"

// The attribute kinds: each fixes its AttributeType. Kinds with behaviour of their own keep what
// that behaviour needs from the factory.

namespace PVA::Core::Models {

// Carries None even when it answers a request for Font, so the requested type cannot be read back
// from it. None also maps to the empty set of value types.
class DefaultAttribute final : public AttributeOf<DefaultAttribute> {
public:
    DefaultAttribute() : AttributeOf(AttributeType::None) {}
};

// Also the base of ImageColorAttribute.
class ColorAttribute : public AttributeOf<ColorAttribute> {
public:
    ColorAttribute() : AttributeOf(AttributeType::Color) {}
    // Lets a derived kind pass its own type through to the base; without it a subclass would be
    // stuck with Color.
    explicit ColorAttribute(PVA::Core::Models::AttributeType type) : AttributeOf(type) {}
};

// The second template argument inserts ColorAttribute into the base chain, so a cast to
// ColorAttribute succeeds here too. The accepted value types are not inherited, because they
// follow the type value: Color takes the colour names, while ImageColor has no case in For and
// gets the empty set.
class ImageColorAttribute final : public AttributeOf<ImageColorAttribute, ColorAttribute> {
public:
    ImageColorAttribute() : AttributeOf(AttributeType::ImageColor) {}
};

class SizeAttribute final : public AttributeOf<SizeAttribute> {
public:
    SizeAttribute() : AttributeOf(AttributeType::Size) {}
};

// AnchorAttribute writes this kind on the label of an anchored checkbox or radio button, as the
// string MiddleLeft or MiddleRight.
class AlignmentAttribute final : public AttributeOf<AlignmentAttribute> {
public:
    AlignmentAttribute() : AttributeOf(AttributeType::Alignment) {}
};

// Takes caption, colour and boolean parameters besides plain text, but not integer or float, which
// Action does take.
class TextAttribute final : public AttributeOf<TextAttribute> {
public:
    TextAttribute() : AttributeOf(AttributeType::Text) {}
};

class ImageSourceAttribute final : public AttributeOf<ImageSourceAttribute> {
public:
    ImageSourceAttribute() : AttributeOf(AttributeType::ImageSource) {}
};

// Shares one set of value types with Size and SortingOrder: integer, float and range.
class NumericValueAttribute final : public AttributeOf<NumericValueAttribute> {
public:
    NumericValueAttribute() : AttributeOf(AttributeType::NumericValue) {}
};

// The range value type belongs to the NumericValue set; RangeValue itself has no case in For and
// starts with the empty set.
class RangeValueAttribute final : public AttributeOf<RangeValueAttribute> {
public:
    RangeValueAttribute() : AttributeOf(AttributeType::RangeValue) {}
};

// Does not share the NumericValue set: neither this array type nor TextArray has a case in For, so
// both start empty.
class NumericValueArrayAttribute final : public AttributeOf<NumericValueArrayAttribute> {
public:
    NumericValueArrayAttribute() : AttributeOf(AttributeType::NumericValueArray) {}
};

class TextArrayAttribute final : public AttributeOf<TextArrayAttribute> {
public:
    TextArrayAttribute() : AttributeOf(AttributeType::TextArray) {}
};

class BestFitAttribute final : public AttributeOf<BestFitAttribute> {
public:
    BestFitAttribute() : AttributeOf(AttributeType::BestFit) {}
};

// Accepts the same two names, boolean and boolean_, as the flag kinds Enabled, Focused, Hidden,
// Cloneable and Selected.
class BooleanValueAttribute final : public AttributeOf<BooleanValueAttribute> {
public:
    BooleanValueAttribute() : AttributeOf(AttributeType::BooleanValue) {}
};

class TagAttribute final : public AttributeOf<TagAttribute> {
public:
    TagAttribute() : AttributeOf(AttributeType::Tag) {}
};

class OffsetAttribute final : public AttributeOf<OffsetAttribute> {
public:
    OffsetAttribute() : AttributeOf(AttributeType::Offset) {}
};

class CellSizeAttribute final : public AttributeOf<CellSizeAttribute> {
public:
    CellSizeAttribute() : AttributeOf(AttributeType::CellSize) {}
};

class PlaceholderAttribute final : public AttributeOf<PlaceholderAttribute> {
public:
    PlaceholderAttribute() : AttributeOf(AttributeType::Placeholder) {}
};

class CharacterLimitAttribute final : public AttributeOf<CharacterLimitAttribute> {
public:
    CharacterLimitAttribute() : AttributeOf(AttributeType::CharacterLimit) {}
};

class ContentTypeAttribute final : public AttributeOf<ContentTypeAttribute> {
public:
    ContentTypeAttribute() : AttributeOf(AttributeType::ContentType) {}
};

class ShapeAttribute final : public AttributeOf<ShapeAttribute> {
public:
    ShapeAttribute() : AttributeOf(AttributeType::Shape) {}
};

class SortingOrderAttribute final : public AttributeOf<SortingOrderAttribute> {
public:
    SortingOrderAttribute() : AttributeOf(AttributeType::SortingOrder) {}
};

class OverflowAttribute final : public AttributeOf<OverflowAttribute> {
public:
    OverflowAttribute() : AttributeOf(AttributeType::Overflow) {}
};

class WrappingAttribute final : public AttributeOf<WrappingAttribute> {
public:
    WrappingAttribute() : AttributeOf(AttributeType::Wrapping) {}
};

// Distinct from the Cloneable flag and from CloneableSelectedId: those two types have value names
// in For, this one has none.
class CloneableMacrotypeAttribute final : public AttributeOf<CloneableMacrotypeAttribute> {
public:
    CloneableMacrotypeAttribute() : AttributeOf(AttributeType::CloneableMacrotype) {}
};

class SignAttribute final : public AttributeOf<SignAttribute> {
public:
    SignAttribute() : AttributeOf(AttributeType::Sign) {}
};

class StepAttribute final : public AttributeOf<StepAttribute> {
public:
    StepAttribute() : AttributeOf(AttributeType::Step) {}
};

class LockedAttribute final : public AttributeOf<LockedAttribute> {
public:
    LockedAttribute() : AttributeOf(AttributeType::Locked) {}
};

class ThicknessAttribute final : public AttributeOf<ThicknessAttribute> {
public:
    ThicknessAttribute() : AttributeOf(AttributeType::Thickness) {}
};

class RepeatTimeSpanAttribute final : public AttributeOf<RepeatTimeSpanAttribute> {
public:
    RepeatTimeSpanAttribute() : AttributeOf(AttributeType::RepeatTimeSpan) {}
};

class DisableTimeSpanAttribute final : public AttributeOf<DisableTimeSpanAttribute> {
public:
    DisableTimeSpanAttribute() : AttributeOf(AttributeType::DisableTimeSpan) {}
};

// Like the two time span kinds above, it has no case in For and starts with the empty set.
class DisableCyclesAttribute final : public AttributeOf<DisableCyclesAttribute> {
public:
    DisableCyclesAttribute() : AttributeOf(AttributeType::DisableCycles) {}
};

} // namespace PVA::Core::Models
