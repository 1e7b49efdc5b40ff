#pragma once

#include "link/codec/WireError.h"
#include "link/codec/WirePlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace NetworkCore {

// The link's strict reading rules, checked over the bytes before libprotobuf parses them:
// libprotobuf accepts more (any varint as a bool, long uint32 varints, groups) and reports less
// precisely where the link gives its own error texts.
class WireCheck {
public:
    struct Findings {
        bool skippedFields = false;  // unknown numbers, or known numbers with another wire type
        bool invalidUtf8 = false;
    };

    static std::optional<WireError> Check(
        const WireMessagePlan& plan, const std::uint8_t* data, std::size_t size, Findings& findings);
};

} // namespace NetworkCore
