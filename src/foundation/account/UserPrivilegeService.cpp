/*
 * Holds the table that links each privilege type to the id the server uses for it, and looks rows
 * up in either direction. The lookups by type and the throwing lookups by id end in one of the two
 * GetPrivilegeData overloads, while IsPrivilegeExist uses Find and does not throw. The rows are
 * filled in by the constructor and not changed by any method here. Returned references point into
 * this object's own array and must not outlive it.
 */
#include "foundation/account/UserPrivilegeService.h"

#include "foundation/account/UserPrivilegeException.h"
#include "foundation/utils/EnumUtils.h"

namespace PVA::User {

// A new privilege needs a row here, a larger PrivilegeCount, and an entry in both the enum and its
// EnumTraits. Too many rows do not compile, but too few do: the slots left over would have an
// empty id and the type with value 0, CreateBuiltInPlugin. Lookups compare the Type field and do
// not index by it, so the row order does not affect them.
UserPrivilegeService::UserPrivilegeService()
    : privileges_{{
          {"fxb571a5", "Create Built-in Plugin", UserPrivilegeType::CreateBuiltInPlugin},
          {"a9fc5bda", "View Built-in Plugin", UserPrivilegeType::ViewBuiltInPlugin},
          {"faf5aeea", "Modify Built-in Plugin", UserPrivilegeType::ModifyBuiltInPlugin},
          {"d237bdf2", "Delete Built-in Plugin for all Users", UserPrivilegeType::DeleteBuiltInPlugin},
          {"9221ec3e", "Create AHK Plugin", UserPrivilegeType::CreateAhkPlugin},
          {"930da950", "View AHK Plugin excluding script", UserPrivilegeType::ViewAhkPluginNoScript},
          {"586c25f3", "Modify AHK Plugin", UserPrivilegeType::ModifyAhkPlugin},
          {"67d5bafe", "Delete AHK Plugin for all Users", UserPrivilegeType::DeleteAhkPlugin},
          {"d3a72afb", "View AHK Plugin script", UserPrivilegeType::ViewAhkPlugin},
          {"90b92d38", "Get Plugin Catalog", UserPrivilegeType::GetPluginCatalog},
          {"fa12f208", "Terminate Account", UserPrivilegeType::TerminateAccount},
          {"b4a04bf8", "Create Widget", UserPrivilegeType::CreateWidget},
          {"fa17f986", "View Widget", UserPrivilegeType::ViewWidget},
          {"7be12abe", "Modify Widget", UserPrivilegeType::ModifyWidget},
          {"dfb4bdcb", "Delete Widget for all Users", UserPrivilegeType::DeleteWidget},
          {"6668816b", "Get Widget Metadata", UserPrivilegeType::GetWidgetMetadata},
          {"495689ed", "User signout", UserPrivilegeType::UserSignout},
          {"8dc7d76c", "Compile Layout", UserPrivilegeType::CompileLayout},
          {"daa1610d", "Share Layout", UserPrivilegeType::ShareWidget},
          {"5e75fe56", "Unsubscribe Widget", UserPrivilegeType::UnsubscribeFromWidget},
          {"2587a0ff", "Send screenshot to pvw for saving in RS", UserPrivilegeType::SendScreenshotToPvw},
      }}
{
}

const UserPrivilegeData& UserPrivilegeService::GetPrivilegeData(UserPrivilegeType type) const
{
    for (const UserPrivilegeData& privilege : privileges_) {
        if (privilege.Type == type) {
            return privilege;
        }
    }
    // A value without a name is reported by its number, so a type cast from 40 ends the message
    // with "40".
    const auto name = MerrowinLab::EnumUtils::GetName(type);
    throw UserPrivilegeException("No privilege was found with type: " +
                                 (name ? std::string(*name) : std::to_string(static_cast<int>(type))));
}

// Throws through GetPrivilegeData, so a type missing from the table cannot pass as an empty id.
const std::string& UserPrivilegeService::GetPrivilegeUid(UserPrivilegeType type) const
{
    return GetPrivilegeData(type).Id;
}

// Returns null for an unknown id, which lets callers choose: IsPrivilegeExist reports false,
// GetPrivilegeData throws.
const UserPrivilegeData* UserPrivilegeService::Find(const std::string& id) const
{
    for (const UserPrivilegeData& privilege : privileges_) {
        if (privilege.Id == id) {
            return &privilege;
        }
    }
    return nullptr;
}

const UserPrivilegeData& UserPrivilegeService::GetPrivilegeData(const std::string& id) const
{
    if (const UserPrivilegeData* privilege = Find(id)) {
        return *privilege;
    }
    throw UserPrivilegeException("No privilege was found with id: " + id);
}

// Call IsPrivilegeExist first for ids that come from the server, since an unknown id throws here.
UserPrivilegeType UserPrivilegeService::GetPrivilegeType(const std::string& id) const
{
    return GetPrivilegeData(id).Type;
}

bool UserPrivilegeService::IsPrivilegeExist(const std::string& id) const { return Find(id) != nullptr; }

} // namespace PVA::User
