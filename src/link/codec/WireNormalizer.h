#pragma once

#include "link/codec/WireError.h"
#include "link/codec/WirePlan.h"

#include <google/protobuf/message.h>

#include <optional>

namespace NetworkCore {

// Brings generated messages in line with the link's rules where libprotobuf's own behaviour
// differs, walking each message by its plan.
class WireNormalizer {
public:
    // Before encoding: marks every scalar as set so that 0 and false are written, replaces
    // malformed UTF-8 in texts, and fails on the first unset required field in writing order.
    static std::optional<WireError> PrepareForEncoding(google::protobuf::Message& message, const WireMessagePlan& plan);

    // After decoding bytes that held malformed UTF-8: replaces it in every text.
    static void RepairTexts(google::protobuf::Message& message, const WireMessagePlan& plan);
};

} // namespace NetworkCore
