/*
 * Converts attribute values to JSON and back. Write puts out "Value", with "$type" for the action
 * and empty kinds and "ActionType" for actions; Read collects the same members and then builds the
 * matching class. The held value goes through ToPlainJson one way and FromPlainJson the other,
 * which choose by the type found. Type names in the JSON are checked against fixed lists, and
 * others raise JsonSerializationException.
 */
#include "network/converters/AttributeValueConverter.h"

#include "model/values/ActionAttributeValue.h"
#include "model/values/EmptyAttributeValue.h"
#include "network/converters/GSizeConverter.h"
#include "network/converters/JsonEnumForms.h"
#include "network/converters/JsonKey.h"
#include "network/converters/JsonScalarForms.h"
#include "network/converters/JsonSerializationException.h"
#include "network/converters/Vector2Converter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace PVA::Network {

using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;
using PVA::Core::Models::ActionAttributeValue;
using PVA::Core::Models::AttributeValue;
using PVA::Core::Models::DynamicValue;
using PVA::Core::Models::EmptyAttributeValue;

namespace {

constexpr std::string_view kTypeKey = "$type";
constexpr std::string_view kValuesKey = "$values";
// Written with the namespace, while reading compares the class part alone.
constexpr std::string_view kActionTypeName = "PVA.Core.Models.ActionAttributeValue";
constexpr std::string_view kEmptyTypeName = "PVA.Core.Models.EmptyAttributeValue";

// Element types of the plain lists a "$type" may name.
constexpr std::array<std::string_view, 9> kPlainElementTypes{
    "System.String", "System.Boolean", "System.Int16", "System.Int32", "System.Int64",
    "System.UInt32", "System.Single",  "System.Double", "System.Decimal"};

enum class HolderKind { Plain, Action, Empty };

// The class part of a type name: before the first ", " (the module) and after the last ".".
std::string_view ClassName(std::string_view typeName)
{
    const auto comma = typeName.find(',');
    // Without a comma, find gives npos and substr keeps the whole name.
    // "PVA.Core.Models.ActionAttributeValue, Some.Module" comes down to "ActionAttributeValue";
    // cutting at the comma first keeps the module's dots out of the search for the last one.
    auto name = typeName.substr(0, comma);
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Maps the three known class names to a kind and throws on others. The namespace is ignored, so
// "Other.AttributeValue" counts as Plain too.
HolderKind HolderKindOf(std::string_view typeName)
{
    const auto name = ClassName(typeName);
    if (name == "AttributeValue") {
        return HolderKind::Plain;
    }
    if (name == "ActionAttributeValue") {
        return HolderKind::Action;
    }
    if (name == "EmptyAttributeValue") {
        return HolderKind::Empty;
    }
    throw JsonSerializationException("Type specified in JSON '" + std::string(typeName) + "' is not accepted.");
}

bool IsPlainListType(std::string_view typeName)
{
    return std::any_of(kPlainElementTypes.begin(), kPlainElementTypes.end(), [typeName](std::string_view element) {
        // Compares the start only, so module and version text after the element name doesn't
        // matter. The comma ends the name, which keeps a longer name with the same beginning from
        // matching.
        const std::string list = "System.Collections.Generic.List`1[[" + std::string(element) + ",";
        const std::string array = std::string(element) + "[]";
        return typeName.starts_with(list) || typeName.starts_with(array);
    });
}

// Gives a number list if all elements are numbers, otherwise a text list: [1, 2.5] becomes floats,
// [1, "a"] becomes "1" and "a". An empty array passes the test and gives an empty number list.
DynamicValue FromArray(const ReadJson& value)
{
    if (std::all_of(value.begin(), value.end(), [](const ReadJson& each) { return each.is_number(); })) {
        std::vector<float> numbers;
        numbers.reserve(value.size());
        for (const auto& each : value) {
            numbers.push_back(each.get<float>());
        }
        return DynamicValue(std::move(numbers));
    }
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const auto& each : value) {
        // dump() on a string would add quotes and escapes, so strings are taken as they are; other
        // elements become their JSON text.
        texts.push_back(each.is_string() ? each.get<std::string>() : each.dump());
    }
    return DynamicValue(std::move(texts));
}

// A list written with its type: {"$type": "...List`1[[System.String, ...]]", "$values": [...]}.
DynamicValue FromTypedObject(const ReadJson& value)
{
    // Both point into value, so nothing is copied while the members are looked through.
    const ReadJson* type = nullptr;
    const ReadJson* values = nullptr;
    for (const auto& [key, member] : value.items()) {
        if (key == kTypeKey) {
            type = &member;
        } else if (key == kValuesKey) {
            values = &member;
        }
    }
    if (type == nullptr) {
        // An object value without a type stays its JSON text.
        return DynamicValue(value.dump());
    }
    // A listed type with "$values" missing or not an array is refused as well, with the same
    // message.
    if (!type->is_string() || !IsPlainListType(type->get_ref<const std::string&>()) || values == nullptr || !values->is_array()) {
        throw JsonSerializationException("Type specified in JSON '" + type->dump() + "' is not accepted.");
    }
    // The type name only decides whether the list is accepted; numbers or texts are chosen from
    // the elements themselves.
    return FromArray(*values);
}

DynamicValue FromPlainJson(const ReadJson& value)
{
    switch (value.type()) {
    case ReadJson::value_t::string: return DynamicValue(value.get<std::string>());
    case ReadJson::value_t::boolean: return DynamicValue(value.get<bool>());
    // The parser stores negative whole numbers under this type and the others as unsigned, hence
    // two cases with the same rule: what fits 32 bits stays an integer, the rest becomes a float.
    case ReadJson::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return DynamicValue(static_cast<std::int32_t>(number));
        }
        return DynamicValue(value.get<float>());
    }
    case ReadJson::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        // 2147483647 stays an integer, while 2147483648 becomes a float and may lose digits in
        // general, as a float holds about seven.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return DynamicValue(static_cast<std::int32_t>(number));
        }
        return DynamicValue(value.get<float>());
    }
    case ReadJson::value_t::number_float: return DynamicValue(value.get<float>());
    case ReadJson::value_t::array: return FromArray(value);
    case ReadJson::value_t::object: return FromTypedObject(value);
    // Null lands here and gives an empty value, the reverse of the null that ToPlainJson writes
    // for it.
    default: return {};
    }
}

// A float as the shortest decimal that reads back to it ("0.1", not 0.10000000149011612).
Json FloatJson(float value)
{
    // JSON has no number for NaN or infinity, so these go out as text.
    if (!std::isfinite(value)) {
        return DynamicValue(value).ToString();
    }
    // The shortest form of a float takes about 15 characters at most, which leaves room for the
    // terminator that strtod needs.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    *end = '\0';
    return std::strtod(text.data(), nullptr);
}

// Chooses the JSON form by the type held, at compile time for each alternative. Types without a
// branch of their own fall to the last one and are written as text.
Json ToPlainJson(const DynamicValue& value)
{
    return std::visit(
        [&](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, float>) {
                return FloatJson(held);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                auto list = Json::array();
                for (const float each : held) {
                    list.push_back(FloatJson(each));
                }
                return list;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return held;
            } else if constexpr (std::is_same_v<T, engine::Vector2>) {
                return Vector2Converter::Write(held);
            } else if constexpr (std::is_same_v<T, PVA::Core::Models::GSize>) {
                return GSizeConverter::Write(held);
            } else {
                return value.ToString();
            }
        },
        value.Get());
}

} // namespace

// A null pointer becomes JSON null, which Read turns back into a null pointer. A plain value gets
// no "$type", and Read takes its absence as Plain.
Json AttributeValueConverter::Write(const std::shared_ptr<AttributeValue>& value)
{
    if (!value) {
        return nullptr;
    }
    auto json = Json::object();
    if (const auto* action = dynamic_cast<const ActionAttributeValue*>(value.get())) {
        // Set before the other members because ordered_json keeps the order of insertion, so
        // "$type" comes first in the output.
        json[std::string(kTypeKey)] = kActionTypeName;
        json["ActionType"] = JsonEnumForms::WriteName(action->ActionType);
    } else if (value->IsEmptyKind()) {
        json[std::string(kTypeKey)] = kEmptyTypeName;
    }
    json["Value"] = ToPlainJson(value->Value);
    return json;
}

std::shared_ptr<AttributeValue> AttributeValueConverter::Read(const ReadJson& json)
{
    if (json.is_null()) {
        return nullptr;
    }
    JsonScalarForms::RequireObject(json, "AttributeValue");
    // These defaults stand for absent members: no "$type" means Plain, no "Value" an empty value,
    // no "ActionType" None. The object is built after the loop, so the order of the members has no
    // effect, and unknown ones are skipped.
    HolderKind kind = HolderKind::Plain;
    DynamicValue plain;
    PVA::Core::Models::ActionType actionType = PVA::Core::Models::ActionType::None;
    for (const auto& [name, member] : json.items()) {
        const JsonKey key(name);
        if (name == kTypeKey) {
            if (!member.is_string()) {
                throw JsonSerializationException("Unexpected token for $type");
            }
            kind = HolderKindOf(member.get_ref<const std::string&>());
        } else if (key.Is("Value")) {
            plain = FromPlainJson(member);
        } else if (key.Is("ActionType")) {
            actionType = JsonEnumForms::Read<PVA::Core::Models::ActionType>(member);
        }
    }
    switch (kind) {
    case HolderKind::Action: return std::make_shared<ActionAttributeValue>(actionType, std::move(plain));
    case HolderKind::Empty: {
        auto empty = std::make_shared<EmptyAttributeValue>();
        // The empty kind is created without arguments, so a "Value" that came with it is assigned
        // afterwards rather than lost.
        empty->Value = std::move(plain);
        return empty;
    }
    case HolderKind::Plain: break;
    }
    // An "ActionType" read for a plain value is dropped here, as it is for the empty kind.
    return std::make_shared<AttributeValue>(std::move(plain));
}

} // namespace PVA::Network
