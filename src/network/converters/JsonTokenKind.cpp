#include "network/converters/JsonTokenKind.h"

namespace PVA::Network {

std::string_view JsonTokenKind::Name(const nlohmann::ordered_json& json)
{
    switch (json.type()) {
    case nlohmann::ordered_json::value_t::null: return "Null";
    case nlohmann::ordered_json::value_t::object: return "StartObject";
    case nlohmann::ordered_json::value_t::array: return "StartArray";
    case nlohmann::ordered_json::value_t::string: return "String";
    case nlohmann::ordered_json::value_t::boolean: return "Boolean";
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned: return "Integer";
    case nlohmann::ordered_json::value_t::number_float: return "Float";
    case nlohmann::ordered_json::value_t::binary: return "Bytes";
    case nlohmann::ordered_json::value_t::discarded: break;
    }
    return "Undefined";
}

} // namespace PVA::Network
