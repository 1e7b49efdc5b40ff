/*
 * Gives the token name of a JSON value for log lines and exception messages.
 */
#include "network/converters/JsonTokenKind.h"

namespace PVA::Network {

std::string_view JsonTokenKind::Name(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null: return "Null";
    case nlohmann::json::value_t::object: return "StartObject";
    case nlohmann::json::value_t::array: return "StartArray";
    case nlohmann::json::value_t::string: return "String";
    case nlohmann::json::value_t::boolean: return "Boolean";
    // The parser stores 5 as unsigned and -5 as signed, so both kinds must share one name.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "Integer";
    case nlohmann::json::value_t::number_float: return "Float";
    case nlohmann::json::value_t::binary: return "Bytes";
    // Listed without a default label, so a compiler can warn when a kind is not handled.
    case nlohmann::json::value_t::discarded: break;
    }
    return "Undefined";
}

} // namespace PVA::Network
