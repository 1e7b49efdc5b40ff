#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Controllers {
class ControlsController;
class GridController;
} // namespace PVA::Core::Controllers

// The attribute kinds: each fixes its AttributeType. Kinds with behaviour of their own keep what
// that behaviour needs from the factory.

namespace PVA::Core::Models {

class DefaultAttribute final : public AttributeOf<DefaultAttribute> {
public:
    DefaultAttribute() : AttributeOf(AttributeType::None) {}
};

// Also the base of ImageColorAttribute.
class ColorAttribute : public AttributeOf<ColorAttribute> {
public:
    ColorAttribute() : AttributeOf(AttributeType::Color) {}
    explicit ColorAttribute(PVA::Core::Models::AttributeType type) : AttributeOf(type) {}
};

class ImageColorAttribute final : public AttributeOf<ImageColorAttribute, ColorAttribute> {
public:
    ImageColorAttribute() : AttributeOf(AttributeType::ImageColor) {}
};

// Its value is an ActionAttributeValue; the plugin parameter flows into it.
class ActionAttribute final : public AttributeOf<ActionAttribute> {
public:
    ActionAttribute() : AttributeOf(AttributeType::Action) {}
};

class SizeAttribute final : public AttributeOf<SizeAttribute> {
public:
    SizeAttribute() : AttributeOf(AttributeType::Size) {}
};

class AlignmentAttribute final : public AttributeOf<AlignmentAttribute> {
public:
    AlignmentAttribute() : AttributeOf(AttributeType::Alignment) {}
};

class TextAttribute final : public AttributeOf<TextAttribute> {
public:
    TextAttribute() : AttributeOf(AttributeType::Text) {}
};

class ImageSourceAttribute final : public AttributeOf<ImageSourceAttribute> {
public:
    ImageSourceAttribute() : AttributeOf(AttributeType::ImageSource) {}
};

class NumericValueAttribute final : public AttributeOf<NumericValueAttribute> {
public:
    NumericValueAttribute() : AttributeOf(AttributeType::NumericValue) {}
};

class RangeValueAttribute final : public AttributeOf<RangeValueAttribute> {
public:
    RangeValueAttribute() : AttributeOf(AttributeType::RangeValue) {}
};

class OrientationAttribute final : public AttributeOf<OrientationAttribute> {
public:
    OrientationAttribute() : AttributeOf(AttributeType::Orientation) {}
};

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

class EnabledAttribute final : public AttributeOf<EnabledAttribute> {
public:
    EnabledAttribute() : AttributeOf(AttributeType::Enabled) {}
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

class ExtendAttribute final : public AttributeOf<ExtendAttribute> {
public:
    ExtendAttribute() : AttributeOf(AttributeType::Extend) {}
};

class SelectedAttribute final : public AttributeOf<SelectedAttribute> {
public:
    SelectedAttribute() : AttributeOf(AttributeType::Selected) {}
};

class AnchorAttribute final : public AttributeOf<AnchorAttribute> {
public:
    AnchorAttribute() : AttributeOf(AttributeType::Anchor) {}
};

class CloneableMacrotypeAttribute final : public AttributeOf<CloneableMacrotypeAttribute> {
public:
    CloneableMacrotypeAttribute() : AttributeOf(AttributeType::CloneableMacrotype) {}
};

class CloneableSelectedIdAttribute final : public AttributeOf<CloneableSelectedIdAttribute> {
public:
    CloneableSelectedIdAttribute() : AttributeOf(AttributeType::CloneableSelectedId) {}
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

class DisableCyclesAttribute final : public AttributeOf<DisableCyclesAttribute> {
public:
    DisableCyclesAttribute() : AttributeOf(AttributeType::DisableCycles) {}
};

class FocusedAttribute final : public AttributeOf<FocusedAttribute> {
public:
    explicit FocusedAttribute(Services::ILogger& logger) : AttributeOf(AttributeType::Focused), logger_(&logger) {}

private:
    Services::ILogger* logger_;
};

class CloneableAttribute final : public AttributeOf<CloneableAttribute> {
public:
    explicit CloneableAttribute(Services::ILogger& logger) : AttributeOf(AttributeType::Cloneable), logger_(&logger) {}

private:
    Services::ILogger* logger_;
};

class HiddenAttribute final : public AttributeOf<HiddenAttribute> {
public:
    HiddenAttribute(Services::ILogger& logger, Controllers::GridController* gridController,
                    Controllers::ControlsController* controlsController)
        : AttributeOf(AttributeType::Hidden), logger_(&logger), gridController_(gridController),
          controlsController_(controlsController)
    {
    }

private:
    Services::ILogger* logger_;
    Controllers::GridController* gridController_;
    Controllers::ControlsController* controlsController_;
};

} // namespace PVA::Core::Models
