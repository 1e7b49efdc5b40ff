#include "link/codec/WireCodec.h"

#include "link/codec/WireCheck.h"
#include "link/codec/WireNormalizer.h"
#include "link/codec/WirePlan.h"

#include <google/protobuf/io/coded_stream.h>

#include <limits>

namespace NetworkCore {

namespace {

const char* const kMalformed = "Malformed message";

} // namespace

std::optional<WireError> WireCodec::Serialize(google::protobuf::Message& message, std::vector<std::uint8_t>& output)
{
    if (auto error = WireNormalizer::PrepareForEncoding(message, WirePlan::For(message.GetDescriptor()))) {
        return error;
    }
    const std::size_t size = message.ByteSizeLong();
    const std::size_t start = output.size();
    output.resize(start + size);
    message.SerializePartialToArray(output.data() + start, static_cast<int>(size));
    return std::nullopt;
}

EncodeResult WireCodec::SerializeToBytes(google::protobuf::Message& message)
{
    EncodeResult result;
    result.error = Serialize(message, result.bytes);
    return result;
}

std::optional<WireError> WireCodec::SerializeLengthDelimited(
    google::protobuf::Message& message, std::vector<std::uint8_t>& output)
{
    EncodeResult encoded = SerializeToBytes(message);
    if (!encoded.Ok()) {
        return encoded.error;
    }
    std::uint8_t prefix[5];  // a 32-bit varint
    const std::uint8_t* end = google::protobuf::io::CodedOutputStream::WriteVarint32ToArray(
        static_cast<std::uint32_t>(encoded.bytes.size()), prefix);
    output.insert(output.end(), static_cast<const std::uint8_t*>(prefix), end);
    output.insert(output.end(), encoded.bytes.begin(), encoded.bytes.end());
    return std::nullopt;
}

std::optional<WireError> WireCodec::Deserialize(std::span<const std::uint8_t> bytes, google::protobuf::Message& into)
{
    return Decode(bytes, into, true);
}

std::optional<WireError> WireCodec::Deserialize(WireInput& input, google::protobuf::Message& into)
{
    return DeserializeLength(input, input.Remaining(), into);
}

std::optional<WireError> WireCodec::DeserializeLength(
    WireInput& input, std::size_t length, google::protobuf::Message& into)
{
    if (length > input.Remaining()) {
        return WireError::Decoding("Unexpected end of input");
    }
    if (auto error = Decode(input.data.subspan(input.position, length), into, true)) {
        return error;
    }
    input.position += length;
    return std::nullopt;
}

std::optional<WireError> WireCodec::DeserializeLengthDelimited(WireInput& input, google::protobuf::Message& into)
{
    std::uint64_t length = 0;
    std::size_t read = 0;
    for (;; ++read) {
        if (read == 5) {
            return WireError::Decoding("Malformed varint");
        }
        if (read == input.Remaining()) {
            return WireError::Decoding("Unexpected end of input");
        }
        const std::uint8_t byte = input.data[input.position + read];
        if (read == 4 && byte > 0x0F) {
            return WireError::Decoding("Malformed varint");
        }
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * read);
        if (!(byte & 0x80)) {
            ++read;
            break;
        }
    }
    WireInput body{input.data, input.position + read};
    if (auto error = DeserializeLength(body, static_cast<std::size_t>(length), into)) {
        return error;
    }
    input.position = body.position;
    return std::nullopt;
}

std::optional<WireError> WireCodec::Parse(std::span<const std::uint8_t> bytes, google::protobuf::Message& fresh)
{
    return Decode(bytes, fresh, false);
}

std::optional<WireError> WireCodec::Decode(
    std::span<const std::uint8_t> bytes, google::protobuf::Message& into, bool merge)
{
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return WireError::Decoding(kMalformed);
    }
    const WireMessagePlan& plan = WirePlan::For(into.GetDescriptor());
    WireCheck::Findings findings;
    if (auto error = WireCheck::Check(plan, bytes.data(), bytes.size(), findings)) {
        return error;
    }
    const int size = static_cast<int>(bytes.size());
    // After the check libprotobuf accepts the bytes; its refusal would be a fault of the check.
    const bool parsed = merge ? [&] {
        google::protobuf::io::CodedInputStream stream(bytes.data(), size);
        return into.MergePartialFromCodedStream(&stream);
    }()
                              : into.ParsePartialFromArray(bytes.data(), size);
    if (!parsed) {
        return WireError::Decoding(kMalformed);
    }
    if (findings.skippedFields) {
        into.DiscardUnknownFields();
    }
    if (findings.invalidUtf8) {
        WireNormalizer::RepairTexts(into, plan);
    }
    return std::nullopt;
}

} // namespace NetworkCore
