#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Services {

// A gateway operation that cannot go on (a missing macrotype entry, a missing link target).
class GatewayException : public std::runtime_error {
public:
    explicit GatewayException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Services
