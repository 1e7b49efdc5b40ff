/*
 * Records which privilege ids were granted to the account and to each widget, and answers whether
 * a right is held. Grants are stored as id texts, so a check by type first asks
 * UserPrivilegeService for the id and then searches the list. The two kinds of grant are kept
 * apart: the widget checks do not look at the global list, nor the global check at the widgets.
 */
#include "foundation/account/UserPrivileges.h"

#include "foundation/utils/EnumUtils.h"

#include <algorithm>

namespace PVA::User {
namespace {

// Ids may be sent more than once; keeping only the first leaves the arrival order intact and the
// names below free of repeats.
void AddOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

} // namespace

void UserPrivileges::SetGlobalPrivilege(const std::string& id) { AddOnce(globalPrivileges_, id); }

void UserPrivileges::ClearGlobal() { globalPrivileges_.clear(); }

// Throws UserPrivilegeException when the type has no row in the table, as do the widget checks by
// type.
bool UserPrivileges::IsGlobalPrivilegeValid(UserPrivilegeType type) const
{
    const std::string& wanted = pService_.GetPrivilegeUid(type);
    return std::find(globalPrivileges_.begin(), globalPrivileges_.end(), wanted) != globalPrivileges_.end();
}

// The id comes first and the widget second, the reverse of HavePrivilege. Both are strings, so
// swapped arguments would compile.
void UserPrivileges::SetWidgetPrivilege(const std::string& id, const std::string& widgetId)
{
    AddOnce(widgetPrevileges_[widgetId], id);
}

void UserPrivileges::SetWidgetPrivilege(UserPrivilegeType type, const std::string& widgetId)
{
    SetWidgetPrivilege(pService_.GetPrivilegeUid(type), widgetId);
}

bool UserPrivileges::HavePrivilege(const std::string& widgetId, const std::string& privilegeUid) const
{
    // An unknown widget has no rights. find is used because operator[] would add an empty entry
    // and is not available in a const method.
    const auto found = widgetPrevileges_.find(widgetId);
    return found != widgetPrevileges_.end() &&
           std::find(found->second.begin(), found->second.end(), privilegeUid) != found->second.end();
}

bool UserPrivileges::WidgetHas(const std::string& widgetId, UserPrivilegeType type) const
{
    return HavePrivilege(widgetId, pService_.GetPrivilegeUid(type));
}

bool UserPrivileges::CanViewWidget(const std::string& widgetId) const { return WidgetHas(widgetId, UserPrivilegeType::ViewWidget); }
bool UserPrivileges::CanEditWidget(const std::string& widgetId) const { return WidgetHas(widgetId, UserPrivilegeType::ModifyWidget); }
bool UserPrivileges::CanDeleteWidget(const std::string& widgetId) const { return WidgetHas(widgetId, UserPrivilegeType::DeleteWidget); }
bool UserPrivileges::CanShareWidget(const std::string& widgetId) const { return WidgetHas(widgetId, UserPrivilegeType::ShareWidget); }
bool UserPrivileges::CanUnsubscribeWidget(const std::string& widgetId) const
{
    return WidgetHas(widgetId, UserPrivilegeType::UnsubscribeFromWidget);
}
bool UserPrivileges::CanSendScreenshotToPvw(const std::string& widgetId) const
{
    return WidgetHas(widgetId, UserPrivilegeType::SendScreenshotToPvw);
}

void UserPrivileges::ClearWidgets()
{
    widgetPrevileges_.clear();
    // New grants do not reset this flag; it stays set until SetWidgetsPrivelegesDeprecated(false)
    // is called.
    widgetsPrivelegesDeprecated_ = true;
}

std::vector<std::string_view> UserPrivileges::GetWidgetPrivilegesNames(const std::string& widgetId) const
{
    std::vector<std::string_view> names;
    const auto found = widgetPrevileges_.find(widgetId);
    if (found == widgetPrevileges_.end()) {
        return names;
    }
    for (const std::string& id : found->second) {
        // The check must come first because GetPrivilegeType throws for an unknown id. With
        // "fa17f986" and an id not in the table, the result is just "ViewWidget".
        if (pService_.IsPrivilegeExist(id)) {
            names.push_back(*MerrowinLab::EnumUtils::GetName(pService_.GetPrivilegeType(id)));
        }
    }
    return names;
}

} // namespace PVA::User

