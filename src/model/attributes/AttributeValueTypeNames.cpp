/*
 * Maps an attribute type to the plugin value type names it accepts. The sets are built once, on
 * the first call to For, and each later call hands out another shared_ptr to the same set, so
 * attributes of one type share storage. The pointer is never null: a type without names gets an
 * empty set.
 */
#include "model/attributes/AttributeValueTypeNames.h"

namespace PVA::Core::Models {

namespace {

// Fills a mutable set and returns it as pointer to const, so callers cannot alter a set that
// others share.
std::shared_ptr<const ValueTypeNameSet> Make(std::initializer_list<const char*> names)
{
    auto set = std::make_shared<ValueTypeNameSet>();
    for (const char* name : names) {
        set->emplace(name);
    }
    return set;
}

} // namespace

std::shared_ptr<const ValueTypeNameSet> AttributeValueTypeNames::For(AttributeType type)
{
    // Function-local statics are initialised once even when threads race on the first call.
    static const auto none = Make({});
    static const auto color = Make({"color_", "color", "color_RGBA", "color_rgba"});
    static const auto number = Make({"integer", "float", "range"});
    // The spelling matters: color_rgba is accepted here but color_RGBA is not, whereas Color takes
    // both.
    static const auto text = Make({"text", "text_", "color_rgba", "color", "color_", "caption", "caption_", "boolean",
                                   "boolean_"});
    static const auto action = Make({"text", "text_", "scale", "scale_", "range", "range_", "short_text", "caption",
                                     "char", "float", "integer", "label", "boolean", "gesture"});
    static const auto image = Make({"image_BASE64", "image_index", "image_", "image"});
    static const auto boolean = Make({"boolean", "boolean_"});
    static const auto selectedId = Make({"text", "text_", "caption", "caption_", "boolean", "boolean_", "integer"});

    switch (type) {
    case AttributeType::Color:
        return color;
    case AttributeType::Size:
    case AttributeType::NumericValue:
    case AttributeType::SortingOrder:
        return number;
    case AttributeType::Text:
        return text;
    case AttributeType::Action:
        return action;
    case AttributeType::ImageSource:
        return image;
    case AttributeType::BooleanValue:
    case AttributeType::Enabled:
    case AttributeType::Focused:
    case AttributeType::Hidden:
    case AttributeType::Cloneable:
    case AttributeType::Selected:
        return boolean;
    case AttributeType::CloneableSelectedId:
        return selectedId;
    // ImageColor, RangeValue and the array types, among others, end here.
    default:
        return none;
    }
}

} // namespace PVA::Core::Models
