/*
 * Turns the held alternative into text and names its kind. ToString dispatches on the type through
 * a visitor, while TypeName uses the alternative's index, except for enumeration members, which
 * name their own enumeration.
 */
#include "model/values/DynamicValue.h"

#include "foundation/utils/NumberText.h"

#include <array>
#include <cstdio>

namespace PVA::Core::Models {

namespace {

// Two decimals, as vectors print in logs: "(1.00, 2.50)".
std::string Fixed(float value, int decimals)
{
    // Large enough for any float at the two or three decimals used here: a sign, up to 39 integer
    // digits, the point and the decimals.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// Merges the lambdas into one visitor, and overload resolution picks the one for the held type.
// Keep an exact overload for each scalar: without the bool one, a bool would silently go to the
// integer one.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

std::string DynamicValue::ToString() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [](bool value) { return std::string(value ? "True" : "False"); },
            [](std::int32_t value) { return std::to_string(value); },
            [](float value) { return NumberText::Format(value); },
            [](const std::string& value) { return value; },
            [](const engine::Color& value) {
                return "RGBA(" + Fixed(value.r, 3) + ", " + Fixed(value.g, 3) + ", " + Fixed(value.b, 3) + ", " +
                       Fixed(value.a, 3) + ")";
            },
            [](const GSize& value) { return value.ToString(); },
            [](const Range& value) { return value.ToString(); },
            [](const engine::Vector2& value) { return "(" + Fixed(value.x, 2) + ", " + Fixed(value.y, 2) + ")"; },
            // Arrays have no text of their own beyond their type's name.
            [](const std::vector<float>&) { return std::string("System.Single[]"); },
            [](const std::vector<std::string>&) { return std::string("System.String[]"); },
            [](const EnumValue& value) { return value.ToString(); },
        },
        storage_);
}

std::string_view DynamicValue::TypeName() const
{
    if (const auto* member = std::get_if<EnumValue>(&storage_)) {
        return member->TypeName();
    }
    return KindName(storage_.index());
}

std::string_view DynamicValue::KindName(std::size_t index)
{
    // The order must follow the alternatives of Storage: index 3 is float, hence "Single". A new
    // alternative needs its name at the same position.
    static constexpr std::array<std::string_view, std::variant_size_v<Storage>> names{
        "Null", "Boolean", "Int32", "Single", "String", "Color", "GSize", "Range", "Vector2", "Single[]", "String[]",
        "Enum"};
    return names[index];
}

} // namespace PVA::Core::Models
