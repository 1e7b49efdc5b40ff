#pragma once

#include <string>

namespace NetworkCore {

// Why a message could not be encoded or decoded.
struct WireError {
    enum class Kind {
        ArgumentNull,  // a required text, byte array or record was not set when encoding
        Decoding,      // the bytes are not a valid message
    };

    Kind kind = Kind::Decoding;
    std::string field;    // ArgumentNull: the field's name as the wire contract spells it
    std::string message;  // "Required by proto specification." or what is wrong with the bytes

    static WireError ArgumentNull(std::string field)
    {
        return {Kind::ArgumentNull, std::move(field), "Required by proto specification."};
    }
    static WireError Decoding(std::string message) { return {Kind::Decoding, {}, std::move(message)}; }

    std::string ToString() const
    {
        return kind == Kind::ArgumentNull ? message + " (Parameter '" + field + "')" : message;
    }
};

} // namespace NetworkCore
