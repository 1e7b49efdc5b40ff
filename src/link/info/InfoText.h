#pragma once

#include <optional>
#include <string>

namespace NetworkCore {

// A text of an info record: absent (null) is not the same as empty, since the wire rejects an
// absent required text and a receiver may find one missing.
using InfoText = std::optional<std::string>;

inline InfoText TextOf(bool present, const std::string& value) { return present ? InfoText(value) : std::nullopt; }

} // namespace NetworkCore
