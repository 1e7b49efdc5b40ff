#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <vector>

namespace NetworkCore {

// How a declared field is read and written under the link's wire rules.
enum class WireValueKind : std::uint8_t {
    SignedVarint,  // int32 and enumerations: a 64-bit varint cut to 32 bits
    UInt32Varint,  // at most 5 bytes, the fifth at most 0x0F
    UInt64Varint,  // at most 10 bytes, the tenth at most 1
    Bool,          // exactly one byte, 0 or 1
    Fixed32,       // float
    Text,          // UTF-8
    Bytes,
    Record,
};

struct WireMessagePlan;

struct WireFieldPlan {
    const google::protobuf::FieldDescriptor* field = nullptr;
    WireValueKind kind = WireValueKind::SignedVarint;
    std::uint8_t wireType = 0;
    bool repeated = false;
    bool required = false;
    const WireMessagePlan* record = nullptr;  // Record fields only
};

struct WireMessagePlan {
    // In ascending field number, the order in which fields are written.
    std::vector<WireFieldPlan> fields;
    // Field number -> index into fields, -1 for an unused number.
    std::vector<std::int16_t> byNumber;

    const WireFieldPlan* Find(std::uint32_t number) const
    {
        if (number >= byNumber.size() || byNumber[number] < 0) {
            return nullptr;
        }
        return &fields[static_cast<std::size_t>(byNumber[number])];
    }
};

// The plans of every message of the link's .proto files, built once from their descriptors.
class WirePlan {
public:
    // Fails with std::logic_error for a message that is not one of the link's.
    static const WireMessagePlan& For(const google::protobuf::Descriptor* descriptor);
};

} // namespace NetworkCore
