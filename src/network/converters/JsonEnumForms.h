#pragma once

#include "foundation/utils/EnumTraits.h"
#include "foundation/utils/EnumUtils.h"
#include "network/converters/JsonKey.h"
#include "network/converters/JsonSerializationException.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace PVA::Network {

// The two JSON forms of enumerations in the desktop's records: by member name or by number.
// Either form reads an integer or a member name in any letter case.
class JsonEnumForms {
public:
    // The member name; a value that names no member is written as its number.
    template <MerrowinLab::ReflectedEnum E>
    static nlohmann::ordered_json WriteName(E value)
    {
        if (const auto name = MerrowinLab::EnumUtils::GetName(value)) {
            return std::string(*name);
        }
        return WriteNumber(value);
    }

    template <MerrowinLab::ReflectedEnum E>
    static nlohmann::ordered_json WriteNumber(E value)
    {
        return static_cast<std::underlying_type_t<E>>(value);
    }

    // Throws JsonSerializationException for a name that matches no member and for any other token.
    template <MerrowinLab::ReflectedEnum E>
    static E Read(const nlohmann::json& json)
    {
        if (json.is_number_integer()) {
            return static_cast<E>(json.get<std::underlying_type_t<E>>());
        }
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (const auto exact = MerrowinLab::EnumUtils::TryParse<E>(text)) {
                return *exact;
            }
            const JsonKey key(text);
            for (const auto& member : MerrowinLab::EnumTraits<E>::Members) {
                if (key.Is(member.Name)) {
                    return member.Value;
                }
            }
            throw JsonSerializationException("Requested value '" + text + "' was not found.");
        }
        throw JsonSerializationException(std::string("Unexpected token when parsing enum: ") + json.type_name());
    }
};

} // namespace PVA::Network
