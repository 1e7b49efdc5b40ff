#pragma once

#include "link/codec/DecodeResult.h"
#include "link/codec/EncodeResult.h"
#include "link/codec/WireError.h"
#include "link/codec/WireInput.h"

#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace NetworkCore {

// Encodes and decodes the link's messages (TcpMessage, UdpMessage and their nested records) with
// libprotobuf, under the link's own rules: every scalar written, required texts and records
// checked, strict reading, malformed UTF-8 as U+FFFD. Nothing here throws on bad bytes.
//
// Encoding marks the message's scalars as set (their values stay) and repairs its texts in place.
// A failed encode leaves the output untouched; a failed decode leaves the input position and
// the target untouched.
class WireCodec {
public:
    // Appends the encoding (no length prefix) to output.
    static std::optional<WireError> Serialize(google::protobuf::Message& message, std::vector<std::uint8_t>& output);
    static EncodeResult SerializeToBytes(google::protobuf::Message& message);
    // Appends the encoding's byte count as a varint, then the encoding.
    static std::optional<WireError> SerializeLengthDelimited(
        google::protobuf::Message& message, std::vector<std::uint8_t>& output);

    // Decodes the whole array into an existing message, merging as a repeated occurrence would.
    static std::optional<WireError> Deserialize(std::span<const std::uint8_t> bytes, google::protobuf::Message& into);
    // Decodes the input's remaining bytes.
    static std::optional<WireError> Deserialize(WireInput& input, google::protobuf::Message& into);
    // Decodes exactly length bytes at the input's position.
    static std::optional<WireError> DeserializeLength(
        WireInput& input, std::size_t length, google::protobuf::Message& into);
    // Reads a varint byte count, then decodes that many bytes.
    static std::optional<WireError> DeserializeLengthDelimited(WireInput& input, google::protobuf::Message& into);

    template <class T>
    static DecodeResult<T> Deserialize(std::span<const std::uint8_t> bytes)
    {
        return Fresh<T>([&](T& message) { return Parse(bytes, message); });
    }
    template <class T>
    static DecodeResult<T> Deserialize(WireInput& input)
    {
        return Fresh<T>([&](T& message) { return Deserialize(input, message); });
    }
    template <class T>
    static DecodeResult<T> DeserializeLength(WireInput& input, std::size_t length)
    {
        return Fresh<T>([&](T& message) { return DeserializeLength(input, length, message); });
    }
    template <class T>
    static DecodeResult<T> DeserializeLengthDelimited(WireInput& input)
    {
        return Fresh<T>([&](T& message) { return DeserializeLengthDelimited(input, message); });
    }

private:
    template <class T, class Decode>
    static DecodeResult<T> Fresh(Decode decode)
    {
        DecodeResult<T> result;
        result.message.emplace();
        if (auto error = decode(*result.message)) {
            result.message.reset();
            result.error = std::move(error);
        }
        return result;
    }

    // Decodes into a fresh (empty) message, which lets libprotobuf parse without merging.
    static std::optional<WireError> Parse(std::span<const std::uint8_t> bytes, google::protobuf::Message& fresh);
    static std::optional<WireError> Decode(
        std::span<const std::uint8_t> bytes, google::protobuf::Message& into, bool merge);
};

} // namespace NetworkCore
