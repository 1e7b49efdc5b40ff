#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Core::Models {

// Raised when a lookup by an enumeration value finds nothing for that value.
class InvalidEnumArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace PVA::Core::Models
