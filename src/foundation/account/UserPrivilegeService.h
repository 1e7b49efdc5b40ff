#pragma once

#include "foundation/account/UserPrivilegeData.h"

#include <array>
#include <string>

namespace PVA::User {

// The fixed table of the known privileges. Ids are the server's eight-character texts, compared
// exactly and never parsed. Lookups scan from the first entry.
class UserPrivilegeService {
public:
    static constexpr std::size_t PrivilegeCount = 21;

    UserPrivilegeService();

    // Both throw UserPrivilegeException when the table has no entry.
    const std::string& GetPrivilegeUid(UserPrivilegeType type) const;
    const UserPrivilegeData& GetPrivilegeData(UserPrivilegeType type) const;
    const UserPrivilegeData& GetPrivilegeData(const std::string& id) const;
    UserPrivilegeType GetPrivilegeType(const std::string& id) const;
    bool IsPrivilegeExist(const std::string& id) const;

private:
    const UserPrivilegeData* Find(const std::string& id) const;

    std::array<UserPrivilegeData, PrivilegeCount> privileges_;
};

} // namespace PVA::User
