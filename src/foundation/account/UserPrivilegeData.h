#pragma once

#include "foundation/account/UserPrivilegeType.h"

#include <string>

namespace PVA::User {

// One row of the privilege table: the server's id, a description (data only) and the type.
struct UserPrivilegeData {
    std::string Id;
    std::string Description;
    UserPrivilegeType Type{};
};

} // namespace PVA::User
