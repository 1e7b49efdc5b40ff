#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A binding that cannot be resolved: missing, ambiguous, cyclic or without a concrete type. The
// message names the type asked for.
class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
