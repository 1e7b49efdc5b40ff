#include "link/codec/WireCheck.h"

#include "link/codec/Utf8.h"

#include <string>
#include <string_view>

namespace NetworkCore {

namespace {

const char* const kEndOfInput = "Unexpected end of input";
const char* const kMalformedVarint = "Malformed varint";

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    // Each step returns false once it has recorded the error.
    bool CheckMessage(const WireMessagePlan& plan, const std::uint8_t* limit, WireCheck::Findings& findings)
    {
        while (p_ < limit) {
            std::uint64_t key = 0;
            if (!ReadVarint(5, 0x0F, key)) {
                return false;
            }
            const auto number = static_cast<std::uint32_t>(key >> 3);
            const auto wireType = static_cast<std::uint8_t>(key & 7);
            if (number == 0) {
                return Fail("Invalid field id: 0, something went wrong in the stream");
            }
            const WireFieldPlan* field = plan.Find(number);
            if (field && field->wireType == wireType) {
                if (!CheckValue(*field, findings)) {
                    return false;
                }
                continue;
            }
            findings.skippedFields = true;
            if (!Skip(wireType)) {
                return false;
            }
        }
        return p_ == limit || Fail("Read past max limit");
    }

    std::optional<WireError> TakeError() { return std::move(error_); }

private:
    bool CheckValue(const WireFieldPlan& field, WireCheck::Findings& findings)
    {
        std::uint64_t value = 0;
        switch (field.kind) {
        case WireValueKind::SignedVarint:
        case WireValueKind::UInt64Varint:
            return ReadVarint(10, 0x01, value);
        case WireValueKind::UInt32Varint:
            return ReadVarint(5, 0x0F, value);
        case WireValueKind::Bool:
            if (p_ == end_) {
                return Fail(kEndOfInput);
            }
            if (*p_ > 1) {
                return Fail("Invalid bool value: " + std::to_string(*p_));
            }
            ++p_;
            return true;
        case WireValueKind::Fixed32:
            return Advance(4);
        case WireValueKind::Text:
        case WireValueKind::Bytes:
        case WireValueKind::Record:
            break;
        }
        std::size_t length = 0;
        if (!ReadLength(length)) {
            return false;
        }
        if (field.kind == WireValueKind::Record) {
            return CheckMessage(*field.record, p_ + length, findings);
        }
        if (field.kind == WireValueKind::Text && !findings.invalidUtf8
            && !Utf8::IsValid(std::string_view(reinterpret_cast<const char*>(p_), length))) {
            findings.invalidUtf8 = true;
        }
        p_ += length;
        return true;
    }

    bool Skip(std::uint8_t wireType)
    {
        std::uint64_t value = 0;
        std::size_t length = 0;
        switch (wireType) {
        case 0:
            return ReadVarint(10, 0x01, value);
        case 1:
            return Advance(8);
        case 2:
            if (!ReadLength(length)) {
                return false;
            }
            p_ += length;
            return true;
        case 5:
            return Advance(4);
        default:
            return Fail("Invalid wire type: " + std::to_string(wireType));
        }
    }

    // A byte count: a 32-bit varint that must fit in what is left of the input.
    bool ReadLength(std::size_t& length)
    {
        std::uint64_t value = 0;
        if (!ReadVarint(5, 0x0F, value)) {
            return false;
        }
        if (value > static_cast<std::uint64_t>(end_ - p_)) {
            return Fail(kEndOfInput);
        }
        length = static_cast<std::size_t>(value);
        return true;
    }

    // At most maxBytes bytes; the last allowed byte may be at most lastMax.
    bool ReadVarint(int maxBytes, std::uint8_t lastMax, std::uint64_t& value)
    {
        if (p_ != end_ && *p_ < 0x80) {
            value = *p_++;
            return true;
        }
        value = 0;
        for (int i = 0; i < maxBytes; ++i) {
            if (p_ == end_) {
                return Fail(kEndOfInput);
            }
            const std::uint8_t byte = *p_++;
            if (i == maxBytes - 1 && byte > lastMax) {
                return Fail(kMalformedVarint);
            }
            value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80)) {
                return true;
            }
        }
        return Fail(kMalformedVarint);
    }

    bool Advance(std::size_t count)
    {
        if (static_cast<std::size_t>(end_ - p_) < count) {
            return Fail(kEndOfInput);
        }
        p_ += count;
        return true;
    }

    bool Fail(std::string message)
    {
        error_ = WireError::Decoding(std::move(message));
        return false;
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::optional<WireError> error_;
};

} // namespace

std::optional<WireError> WireCheck::Check(
    const WireMessagePlan& plan, const std::uint8_t* data, std::size_t size, Findings& findings)
{
    Reader reader(data, size);
    if (reader.CheckMessage(plan, data + size, findings)) {
        return std::nullopt;
    }
    return reader.TakeError();
}

} // namespace NetworkCore
