#pragma once

#include <stdexcept>
#include <string>

namespace PVA::User {

// A privilege looked up by a type or id the table does not have.
class UserPrivilegeException : public std::runtime_error {
public:
    UserPrivilegeException() : std::runtime_error("User privilege error") {}
    explicit UserPrivilegeException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::User
